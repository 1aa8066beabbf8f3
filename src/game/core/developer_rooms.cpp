/*
 * Offers the same four functions in two versions, chosen at compile time by
 * PAWSPA_DEVELOPER_BUILD, so callers need no conditional code of their own. A function added to
 * one branch has to be added to the other.
 */
#include "game/core/developer_rooms.h"

#ifdef PAWSPA_DEVELOPER_BUILD
#include "engine/storage/settings.h"
#include "game/waterpark/waterpark_commands.h"
#include "game/waterpark/waterpark_room.h"
#endif

namespace pawspa {

#ifdef PAWSPA_DEVELOPER_BUILD

bool developer_rooms_built() { return true; }

void build_developer_rooms(engine::World& w) {
  build_waterpark_room(w);
  // The room must be built before it can be opened. The && opens it only when the setting is on,
  // and the warning follows only if that opening fails.
  if (w.settings().get_bool(kWaterparkSetting, false) && !Cheat_Open_Waterpark(w))
    w.log().warning(std::string("the setting ") + kWaterparkSetting + " found no water park to open");
}

void register_developer_room_components(engine::ComponentFactory& f) { register_waterpark_components(f); }

void register_developer_room_commands(engine::World& w) { register_waterpark_commands(w); }

#else

bool developer_rooms_built() { return false; }

void build_developer_rooms(engine::World&) {}

void register_developer_room_components(engine::ComponentFactory&) {}

void register_developer_room_commands(engine::World& w) {
  // Registered here too, so a script that uses it gets this explanation.
  w.script_commands().add("waterpark", "waterpark on|spawn|release (developer builds only)", 0, 1,
                          [](engine::World&, const engine::ScriptLine&) -> std::string {
                            return "the water park is built only into a developer build (PAWSPA_DEVELOPER_BUILD)";
                          });
}

#endif

}  // namespace pawspa
