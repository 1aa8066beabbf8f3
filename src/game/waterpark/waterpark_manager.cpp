/*
 * Names the room's points and picks which guest the two buttons act on, by scanning the list in
 * order and stopping at the first match.
 */
#include "game/waterpark/waterpark_manager.h"

#include "game/waterpark/test_waterpark_guest.h"

namespace pawspa {

const char* waterpark_position_name(Waterpark_Position p) {
  static constexpr const char* kNames[] = {"Base",   "Chair_01", "Chair_02",    "Deco_01",
                                           "Deco_02", "Bottom",  "Bottom_Tree", "WaterPool"};
  const auto i = static_cast<std::size_t>(p);
  // A value outside the enum gives "?" instead of reading past the table.
  return i < std::size(kNames) ? kNames[i] : "?";
}

void WaterparkManager::Spawn_TestGuest() {
  for (auto* o : Test_Guest) {
    if (!o || o->active_in_hierarchy()) continue;
    // The guest is set up while still hidden, then shown.
    if (auto* g = o->get_component<Test_Waterpark_Guest>()) g->Spawn_Guest();
    o->set_active(true);
    return;
  }
}

void WaterparkManager::Off_TestGuest() {
  for (auto* o : Test_Guest) {
    if (!o || !o->active_in_hierarchy()) continue;
    if (auto* g = o->get_component<Test_Waterpark_Guest>()) g->Off_Guest();
    o->set_active(false);
    return;
  }
}

}  // namespace pawspa
