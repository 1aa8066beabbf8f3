// The ordinary flavour: no developer tools; their driver commands say where they are.
#include "common/game_setup.h"

#include <array>

namespace app {

namespace {

// Registers a command that leaves the world alone and only returns a refusal text. The lambda
// copies the pointer, not the characters, so name must outlive the world's command table; the
// callers pass string literals, which do.
void refuse(engine::World& w, const char* name, const char* usage) {
  w.script_commands().add(name, usage, 0, 8, [name](engine::World&, const engine::ScriptLine&) -> std::string {
    return std::string("'") + name + "' belongs to the developer flavour of the programs (pawspa-headless-dev, pawspa-dev)";
  });
}

}  // namespace

// The developer flavour defines the same two functions, so a program links exactly one of the two;
// linking both would define them twice.
bool developer_flavour() { return false; }

void install_flavour(engine::World& w) {
  refuse(w, "waterpark", "waterpark on|spawn|release (developer flavour only)");
  // The driver's room cheats stay; the developer menu's uses of `cheat` are refused.
  w.script_commands().wrap("cheat", "cheat open|page|money|special|business|back|field|press (developer flavour only)", 1, -1,
                           [](engine::World& world, const engine::ScriptLine& l, const engine::ScriptHandler& previous) {
                             static constexpr std::array kMenu = {"open", "page", "money", "special", "business",
                                                                  "back", "field", "press"};
                             // Compares the whole first word: "money" is refused, while a word not
                             // in kMenu goes on to the previous handler with the line unchanged.
                             for (const char* use : kMenu)
                               if (l.args[0] == use)
                                 return "'cheat " + l.args[0] + "' belongs to the developer flavour of the programs "
                                        "(pawspa-headless-dev, pawspa-dev)";
                             return previous(world, l);
                           });
  refuse(w, "dev-panel", "dev-panel ... (developer flavour only)");
}

}  // namespace app
