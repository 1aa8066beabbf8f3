/*
 * Draws one business entry from its table row and handles a press on it. A refresh first looks up
 * the row by list position, then paints the entry from it, so Get_StaffData has to run before
 * Get_Status. The row is held as a pointer into the saved table, which means that a state change
 * made here lands in the table itself. Between refreshes, TimeCheck keeps the upgrade badge
 * current. Presses go through a static function that needs just a world and a position.
 */
#include "game/staff/ui_staff_business_info.h"

#include "engine/ui/popup.h"
#include "game/rooms/hair/business_manager.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/tables/saved_tables.h"
#include "game/staff/staff_gauge.h"
#include "game/staff/staff_kinds.h"
#include "game/staff/staff_window_helpers.h"
#include "game/staff/ui_staff.h"
#include "game/staff/ui_staff_business_detail.h"

namespace pawspa {

namespace {

using staff_ui::set_active;
using staff_ui::set_text;

constexpr int kClick = 0;
const engine::Color kGrey{0.5, 0.5, 0.5, 1};


// The scale is set on every call because the same image shows sprites at different scales; a
// half-size icon would otherwise stay half size after the next sprite swap.
void show_sprite(engine::Image* image, const std::string& sprite, double scale) {
  if (!image) return;
  image->set_sprite(sprite);
  image->set_native_size();
  image->object().transform().local_scale = {scale, scale, 1};
}

// A missing manager, stand object or stand component counts as not built, so the caller can ask at
// any time without checks of its own.
bool stand_built(engine::World& w) {
  auto* hair = HairManager::instance(w);
  auto* stand = hair && hair->Object_SaleStand ? hair->Object_SaleStand->get_component<Data_Hair_SaleStand>() : nullptr;
  return stand && stand->isEnable;
}

}  // namespace

void UI_Staff_Business_Info::awake() {
  staff_ui::on_click(&object(), [this] { Open_Staff_Detail(); });
}

void UI_Staff_Business_Info::Get_StaffData() {
  auto* t = staff_ui::tables(world());
  // The pointer is null when the tables are missing or the position has no row; Get_Status and
  // TimeCheck then leave the entry as it was last drawn.
  Staff_Business = t ? row_of(t->staff_business.List_Business_Staff, current_num) : nullptr;
  if (auto* b = BusinessManager::instance(world())) Staff_Sprites = b->Sprite_Popup_BusinessStaff;
}

void UI_Staff_Business_Info::Get_Status() {
  auto& w = world();
  if (!Staff_Business) return;
  auto& r = *Staff_Business;
  set_active(Staff_Info, true);
  set_active(Staff_Locked, false);
  if (Staff_Name) Staff_Name->set_text(staff_ui::text(w, r.Staff_Business_name));
  if (const std::string* s = row_of(Staff_Sprites, current_num); s && Staff_Icon) {
    Staff_Icon->set_sprite(*s);
    Staff_Icon->set_native_size();
  }
  // The wig staff member goes from locked (0) to hireable (1) once the sale stand is enabled. This
  // happens while drawing and is saved at once. It must come before the switch below, so that the
  // same refresh already shows the entry without its lock.
  if (r.index == kWigStaff && r.Staff_Business_get == 0 && stand_built(w)) {
    r.Staff_Business_get = 1;
    if (auto* t = staff_ui::tables(w)) t->staff_business.Save_Json_Staff_Business();
  }
  const std::string* work_sprite = row_of(Work_Sprites, current_num);
  if (Staff_Unique_Icon && work_sprite) Staff_Unique_Icon->set_sprite(*work_sprite);
  // States 0 and 1 share the grey portrait and hidden work icon, and differ in the lock alone.
  // State 2 is in full colour; its icon is the time sprite at half scale when work is 0, or the
  // member's own work sprite at full scale when work is 1.
  switch (r.Staff_Business_get) {
    case 0:
    case 1:
      if (Staff_Icon) Staff_Icon->set_color(kGrey);
      set_active(Staff_Locked, r.Staff_Business_get == 0);
      set_active(Work_Icon ? &Work_Icon->object() : nullptr, false);
      break;
    case 2:
      if (Staff_Icon) Staff_Icon->set_color(engine::Color::white());
      set_active(Staff_Locked, false);
      set_active(Work_Icon ? &Work_Icon->object() : nullptr, true);
      if (r.Staff_Business_work == 0) show_sprite(Work_Icon, Work_time_sprite, 0.5);
      else if (r.Staff_Business_work == 1 && work_sprite) show_sprite(Work_Icon, *work_sprite, 1);
      break;
    default: break;
  }
}

void UI_Staff_Business_Info::TimeCheck() {
  if (Staff_Business) set_active(Staff_Upgrade, upgrade_ratio(*Staff_Business) >= 1.0f);
}

void UI_Staff_Business_Info::Open_Staff_Detail() { Open_Detail(world(), current_num); }

// The row is looked up afresh by position, so this works without an entry component. Hireable and
// hired members open the window. A locked one gets a toast unless its index is 10 to 13: index 9
// or 14 shows the message, index 12 gives just the click sound.
void UI_Staff_Business_Info::Open_Detail(engine::World& w, int position) {
  staff_ui::sound(w, kClick);
  auto* t = staff_ui::tables(w);
  const Data_Staff_Business* r = t ? row_of(t->staff_business.List_Business_Staff, position) : nullptr;
  if (!r) return;
  if (r->Staff_Business_get == 1 || r->Staff_Business_get == 2) {
    engine::Popup* popup = engine::popups(w).show(UI_Staff_Business_Detail::kPopup);
    auto* detail = popup ? popup->window<UI_Staff_Business_Detail>() : nullptr;
    if (!detail) return;
    // The position is handed over after show has returned, so code that runs inside show cannot
    // read it yet.
    detail->staff_num = position;
    if (auto* staff = UI_Staff::instance(w)) staff->UnActive_GuideQuest();
  } else if (r->Staff_Business_get == 0 && (r->index < 10 || r->index > 13)) {
    staff_ui::toast(w, "Popup_Business_Lock_Message_00");
  }
}

void UI_Staff_Business_Info::Insert_To_Json_Staff_Business() {
  auto* t = staff_ui::tables(world());
  if (!t || !Staff_Business) return;
  for (auto& r : t->staff_business.List_Business_Staff)
    if (r.index == Staff_Business->index) r = *Staff_Business;
  t->staff_business.Save_Json_Staff_Business();
}

}  // namespace pawspa
