/*
 * Keeps one massage table's state, picture and tap behaviour in step with whether it has been
 * bought. An unbought table shows its placeholder and has its collider on, so a tap can open the
 * facility window at this table. Buying it marks it free, draws the mat, turns the collider off
 * and calls in a waiting guest. The mat is chosen from the saved variant rows found through the
 * table's id.
 */
#include "game/rooms/massage/data_massage_table.h"

#include "engine/ui/input.h"
#include "engine/ui/popup.h"
#include "engine/ui/render.h"
#include "game/core/core_popups.h"
#include "game/core/game_manager.h"
#include "game/tables/saved_tables_of.h"
#include "game/guests/special_guest_manager.h"
#include "game/guests/waiting_manager.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/rooms/shared/room_taps.h"
#include "game/rooms/facility/ui_facility.h"
#include "game/tables/saved_tables.h"

namespace pawspa {

namespace {

constexpr const char* kFacilityPopup = "UI-Popup_Facility";

}  // namespace

void Data_MassageTable::start() {
  if (auto* room = MassageManager::instance(world())) Massage_Anims = room->Anims_MassageStaff;
}

void Data_MassageTable::set_collider(bool on) {
  if (Collider) Collider->set_enabled(on);
}

// A table without a collider counts as off.
bool Data_MassageTable::collider_on() const { return Collider && Collider->enabled(); }

// A table bought again (the tutorial's skip-all after the player's own purchase) is only redrawn:
// a guest holding it keeps it and the line is not offered a seat twice.
void Data_MassageTable::Buy_Table() {
  if (isEnable) {
    Equip_Mat();
    return;
  }
  // Both flags are set before Next_Guest, so that the table is already bought and free when the
  // line looks for a seat.
  isEnable = true;
  isEmpty = true;
  Equip_Mat();
  set_collider(false);
  auto* line = WaitingManager::instance(world());
  // The line is asked only when somebody is waiting.
  if (line && !line->List_Waiting.empty()) line->Next_Guest();
}

// Draws the table from its current state. A bought one keeps isEmpty as it is, while an unbought
// one is marked not empty so that it does not pass for a free seat.
void Data_MassageTable::Init_Table() {
  if (isEnable) {
    Equip_Mat();
    set_collider(false);
    return;
  }
  if (Mat) Mat->clear_sprite();
  if (Placeholder) Placeholder->object().set_active(true);
  isEmpty = false;
  set_collider(true);
}

// Shows the first variant whose Massage_set is 1. If none is set, the picture at position 0 is
// used and the placeholder stays as it was.
void Data_MassageTable::Equip_Mat() {
  auto* room = MassageManager::instance(world());
  if (!room || !Mat) return;
  const auto rows = Get_TableData();
  std::size_t shown = 0;
  bool found = false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].Massage_set != 1) continue;
    shown = i;
    found = true;
    break;
  }
  // Rows and pictures are matched by position, so a list of pictures shorter than the variants
  // ends here with a warning and the old mat remains.
  if (shown >= room->Sprite_Mat.size()) {
    world().log().warning(object().name() + ": no mat picture for variant position " + std::to_string(shown));
    return;
  }
  if (found && Placeholder) Placeholder->object().set_active(false);
  Mat->sprite_set = room->Sprite_Mat[shown].sprite_set;
  Mat->set_sprite(room->Sprite_Mat[shown].sprite);
}

std::vector<Data_MassageObject> Data_MassageTable::Get_TableData() const {
  auto* t = saved_tables_of(world());
  // Valid ids run from 10100 to 10600 in steps of 100 and map to lists 0 to 5: 10300 gives (10300
  // - 10100) / 100 = 2. Other ids give an empty list. The rows are returned as a copy, so changing
  // them does not alter the saved table.
  if (!t || id < 10100 || id > 10600 || id % 100 != 0) return {};
  return t->massage_object.*Json_MassageObject::kLists[static_cast<std::size_t>((id - 10100) / 100)];
}

void Data_MassageTable::Open_Facility_Massage() {
  engine::World& w = world();
  if (auto* gm = GameManager::instance(w)) gm->Punch_Sacle(object());
  auto& popups = engine::popups(w);
  if (!popups.exists(kFacilityPopup)) return;
  engine::Popup* popup = popups.show(kFacilityPopup);
  if (!popup) return;
  if (auto* shop = popup->window<UI_Facility>()) {
    // Menu 0 is selected first, then the detail page for this table's id.
    shop->Select_Menu(0);
    shop->Go_Menu_Detail_Massage(id);
  }
}

void Data_MassageTable::on_pointer_down(const engine::PointerEvent&) { room_taps::pressed(object()); }

void Data_MassageTable::on_pointer_up(const engine::PointerEvent& e) {
  engine::World& w = world();
  auto* gm = GameManager::instance(w);
  if (!gm) return;
  // Taps are ignored until the game has finished initializing, but the selection below is ended on
  // every release, so the table does not stay selected.
  if (room_taps::release_acts(object(), e) && gm->isGameInitialize) Open_Facility_Massage();
  gm->UnSelect_Scale(object());
}

void Data_MassageTable::on_pointer_exit(const engine::PointerEvent&) { room_taps::left(object()); }

}  // namespace pawspa
