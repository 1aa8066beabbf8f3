/*
 * Lets a driver script operate the water park and read its state back. The command calls the
 * room's switch or the manager's two buttons and answers with an error text, empty on success,
 * while the dump section only reads the room, camera, manager and decoration. Both look these up
 * on each call.
 */
#include "game/waterpark/waterpark_commands.h"

#include <nlohmann/json.hpp>

#include "game/core/screen_control.h"
#include "game/waterpark/test_waterpark_guest.h"
#include "game/waterpark/waterpark_decoration.h"
#include "game/waterpark/waterpark_manager.h"
#include "game/waterpark/waterpark_room.h"

namespace pawspa {

namespace {

using ojson = nlohmann::ordered_json;

std::string cmd_waterpark(engine::World& w, const engine::ScriptLine& l) {
  const std::string& what = l.args[0];
  // Handled before the manager check, since the switch needs only the room and the camera.
  if (what == "on") return Cheat_Open_Waterpark(w) ? std::string() : "the scene has no water park room";
  auto* manager = WaterparkManager::instance(w);
  if (what != "spawn" && what != "release") return "waterpark takes on, spawn or release";
  if (!manager) return "the scene has no water park manager";
  // Neither call reports back: with no guest to bring in or take out the command still succeeds,
  // and the dump's "guests" tells what happened.
  if (what == "spawn") manager->Spawn_TestGuest();
  else manager->Off_TestGuest();
  return {};
}

ojson waterpark_section(engine::World& w) {
  ojson d;
  auto* room = waterpark_room(w);
  auto* screen = ScreenControl::instance(w);
  d["shown"] = room && room->active_in_hierarchy();
  d["Cheat_Pool"] = screen && screen->Cheat_Pool;
  auto* manager = WaterparkManager::instance(w);
  d["pool_count"] = manager ? manager->pool_count : 0;
  ojson guests = ojson::array();
  if (manager)
    for (auto* o : manager->Test_Guest) {
      auto* g = o ? o->get_component<Test_Waterpark_Guest>() : nullptr;
      // An entry without the guest component is left out, so the array can be shorter than
      // Test_Guest.
      if (!g) continue;
      const auto p = o->position();
      guests.push_back({{"name", o->name()},
                        {"active", o->active_in_hierarchy()},
                        {"point", waterpark_position_name(g->cur_pos)},
                        {"SwimTime", g->SwimTime},
                        {"pool_bound", g->pool_bound},
                        {"x", p.x},
                        {"y", p.y}});
    }
  d["guests"] = std::move(guests);
  ojson busy = ojson::array();
  for (auto* t : w.find_components<Object_Waterpark_Tree>(true))
    if (t->isAction) busy.push_back(t->object().name());
  d["busy_trees"] = std::move(busy);
  const auto waves = w.find_components<Object_Waterpark_Wave>(true);
  // Null tells a missing wave from one at height 0; with several waves only the first is reported.
  d["wave_y"] = waves.empty() ? ojson(nullptr) : ojson(waves.front()->object().transform().local_position.y);
  return d;
}

}  // namespace

void register_waterpark_commands(engine::World& world) {
  world.dump_sections().add("waterpark", waterpark_section);
  world.script_commands().add("waterpark", "waterpark on|spawn|release (the developer menu's water park controls)", 1,
                              1, cmd_waterpark);
}

}  // namespace pawspa
