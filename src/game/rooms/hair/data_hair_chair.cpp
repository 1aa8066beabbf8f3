// A hair chair's bought side: its start-of-play state, the equipped look, the first purchase, and
// the taps (a reaction with the perm report's count on a bought chair, the facility shop at the
// chair's category on an unbought one); and the perm hood's turning.
#include "game/rooms/hair/data_hair_chair.h"

#include "engine/ui/input.h"
#include "engine/ui/popup.h"
#include "engine/ui/render.h"
#include "game/core/core_popups.h"
#include "game/core/game_manager.h"
#include "game/tables/saved_tables_of.h"
#include "game/guests/waiting_manager.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/shared/room_taps.h"
#include "game/rooms/facility/ui_facility.h"
#include "game/tables/saved_tables.h"

namespace pawspa {

namespace {

constexpr int kHairTab = 1;

}  // namespace

// Scaling by dt makes the turn depend on time, not on the number of steps: at speed 40, a step of
// 0.02 s adds 0.8.
void Object_Perm_Machine::fixed_update(double dt) { object().transform().local_rotation_z += rotate_speed * dt; }

// A collider or seat that is already set is kept; only missing ones are filled in here.
void Data_Hair_Chair::start() {
  if (auto* salon = HairManager::instance(world())) Anim_HairStaff = salon->Anims_HairStaff;
  if (!Collider) Collider = object().get_component<engine::BoxCollider2D>();
  if (SitDown_Postion.empty()) SitDown_Postion.push_back(First_Seat());
}

// A listed seat wins; otherwise the seat is worked out from the chair's present position, so the
// call also works before start() has run.
engine::Vec3 Data_Hair_Chair::First_Seat() const {
  if (!SitDown_Postion.empty()) return SitDown_Postion.front();
  engine::Vec3 seat = object().position();
  seat.y += 0.1;  // the guest sits just above the chair's middle
  return seat;
}

void Data_Hair_Chair::set_tap_area(bool on) {
  if (Collider) Collider->set_enabled(on);
}

// A bought chair takes its equipped look and gives up its tap area. An unbought one shows its own
// picture, keeps the tap area so that a tap can open the shop, and has isEmpty cleared although
// nobody sits there; Buy_Chair sets it again.
void Data_Hair_Chair::Init_Hair_Chair() {
  if (isEnable) {
    Equip_HairChair();
    set_tap_area(false);
    return;
  }
  if (Chair_Picture) Chair_Picture->object().set_active(true);
  if (Cut_Table) Cut_Table->set_sprite("");
  isEmpty = false;
  set_tap_area(true);
}

// The id selects the list: 20200 gives list 1, 20300 list 2, up to 20500 for list 4. Ids outside
// that range or between the hundreds, such as 20350, give an empty result. The rows are returned
// as a copy, so changing them does not touch the table.
std::vector<Data_HairObject> Data_Hair_Chair::Get_CutData() const {
  auto* t = saved_tables_of(world());
  if (!t || id < 20200 || id > 20500 || id % 100 != 0) return {};
  return t->hair_object.*Json_Hair_Object::kLists[static_cast<std::size_t>((id - 20200) / 100 + 1)];
}

// The first row with Hair_set 1 decides the look. If there is none, p stays 0, so the first sprite
// is used and the chair's own picture is left as it was. The row's position also indexes
// Sprite_Hair_Chair, so both lists must keep the same order.
void Data_Hair_Chair::Equip_HairChair() {
  const auto rows = Get_CutData();
  std::size_t p = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].Hair_set != 1) continue;
    p = i;
    if (Chair_Picture) Chair_Picture->object().set_active(false);
    break;
  }
  auto* salon = HairManager::instance(world());
  if (!Cut_Table || !salon || p >= salon->Sprite_Hair_Chair.size()) return;
  Cut_Table->sprite_set = salon->Sprite_Hair_Chair[p].sprite_set;
  Cut_Table->set_sprite(salon->Sprite_Hair_Chair[p].sprite);
}

void Data_Hair_Chair::Buy_Chair() {
  isEnable = true;
  isEmpty = true;
  Equip_HairChair();
  set_tap_area(false);
  // The waiting line is called last, when the chair is already marked as bought and empty.
  auto* line = WaitingManager::instance(world());
  if (line && !line->List_Waiting.empty()) line->Next_Guest();
}

// --- Taps ------------------------------------------------------------------------------------

void Data_Hair_Chair::on_pointer_down(const engine::PointerEvent&) {
  auto* gm = GameManager::instance(world());
  if (gm && gm->isGameInitialize && !gm->isStory && !gm->isTutorial) room_taps::pressed(object());
}

void Data_Hair_Chair::on_pointer_up(const engine::PointerEvent& e) {
  engine::World& w = world();
  auto* gm = GameManager::instance(w);
  if (!gm) return;
  if (e.over && gm->Select_Guest == &object() && !any_popup_visible(w)) {
    // The flag is copied before Work_Reaction runs, so both tests below see the same value
    // whatever the reaction changes.
    const bool noted = isReport;
    if (isEnable || noted) {
      Work_Reaction();
      if (noted) Report_Count();
    } else {
      gm->Punch_Sacle(object());
      auto& popups = engine::popups(w);
      // Without the popup or its window, shop stays null and the tap ends after the punch.
      engine::Popup* popup = popups.exists(kFacilityPopup) ? popups.show(kFacilityPopup) : nullptr;
      if (auto* shop = popup ? popup->window<UI_Facility>() : nullptr) {
        shop->Select_Menu(kHairTab);
        shop->Go_Menu_Detail_Hair(id);
      }
    }
  }
  // The selection is dropped on every release, including one that ended off the chair or under a
  // popup.
  gm->UnSelect_Scale(object());
}

void Data_Hair_Chair::on_pointer_exit(const engine::PointerEvent&) { room_taps::left(object()); }

}  // namespace pawspa
