// The developer flavour: the developer tools installed into every world the program makes.
#include "common/game_setup.h"
#include "game/developer/developer_install.h"

namespace app {

bool developer_flavour() { return true; }

void install_flavour(engine::World& w) { pawspa::install_developer_tools(w); }

}  // namespace app
