#pragma once
// The start-up road as the table manager sees it: the login time from the guest login, the
// network clock, the loading scene's bar and hand-over, the asset manager's preload and the
// "UI-Popup_NeedInternet" popup.
#include "engine/core/world.h"

namespace pawspa {

// Installs the road as the world's table-load road (done with the scenes).
void install_boot_load_road(engine::World& world);

}  // namespace pawspa
