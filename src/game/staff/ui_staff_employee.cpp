/*
 * Takes a hire from the button press to the result popup, and hands out the churu gift. Pressing a
 * hire button stores it in `selectBtn`; the click handler then runs the shared checks, picks a
 * slot and an unhired row, charges the price and passes both to `EmployeeManager`, whose candidate
 * the result window shows. The gift can start from the free button or from a finished ad; both go
 * through `give_gift` and set the same saved flag. `isDelay` blocks the hire buttons from `start`
 * until `OnDelay` clears it.
 */
#include "game/staff/ui_staff_employee.h"

#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "engine/ui/popup.h"
#include "game/core/object_pools.h"
#include "game/core/quest_flyer.h"
#include "game/core/resources_manager.h"
#include "game/progression/tutorial_manager.h"
#include "game/tables/saved_tables.h"
#include "game/services/ad_manager.h"
#include "game/staff/employee_manager.h"
#include "game/staff/staff_window_helpers.h"
#include "game/staff/ui_staff_employee_result.h"

namespace pawspa {

namespace {

constexpr int kClick = 0;

// The window pointer is used again after the wait, so the window has to exist until then; the
// routine is started through the window's own `start_routine`.
engine::Routine delay_then(UI_Staff_Employee* window, double seconds) {
  co_await engine::wait_seconds(seconds);
  window->OnDelay();
}

// The first slot that can take a hire: no cool-down left and no staff row held.
template <class Slots, class Cool, class Held>
int first_free_slot(Slots& slots, Cool cool, Held held) {
  // Both conditions must hold in the same slot: with cool-downs 5, 0, 0 and held rows -1, 3, -1
  // the result is 2.
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (slots[i].*cool <= 0 && slots[i].*held == -1) return static_cast<int>(i);
  return -1;
}

// Gives the position in the list, not the row's own index field; -1 when the list is empty or no
// row has a `get` of 0.
template <class Rows, class Get>
int first_unhired(const Rows& rows, Get get) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].*get == 0) return static_cast<int>(i);
  return -1;
}

// The slot of a hire: the preselected one, else the first free one (remembered); else what the
// window already holds.
template <class Slots, class Slot, class Cool, class Held>
Slot* choose_slot(Slots& slots, int& preselected, Slot* held_before, Cool cool, Held held) {
  if (preselected != -1) {
    // A preselected number outside the list falls back to the slot held before, which may be null;
    // the hire methods test for that before they charge.
    if (preselected >= 0 && static_cast<std::size_t>(preselected) < slots.size())
      return &slots[static_cast<std::size_t>(preselected)];
    return held_before;
  }
  const int free = first_free_slot(slots, cool, held);
  if (free == -1) return held_before;
  preselected = free;
  // This is the address of the table's own element, not of a copy, so the hire works on the entry
  // that gets saved.
  return &slots[static_cast<std::size_t>(free)];
}

}  // namespace

void UI_Staff_Employee::on_awake() {
  // Each hire button has two handlers: the press stores the button and the click passes the same
  // button on, so that `hire_checks_pass` can compare the two.
  staff_ui::on_press(Btn_Massage, [this] { _SelectButton(Btn_Massage); });
  staff_ui::on_press(Btn_Hair, [this] { _SelectButton(Btn_Hair); });
  staff_ui::on_click(Btn_Massage, [this] { Employee_Staff_Massage(Btn_Massage); });
  staff_ui::on_click(Btn_Hair, [this] { Employee_Staff_Hair(Btn_Hair); });
  staff_ui::on_click(Get_Churu, [this] { Get_FreeChuru(); });
  staff_ui::on_click(Video_Churu, [this] { GetYuPiao_Video(); });
  staff_ui::on_click(Btn_Close, [this] {
    staff_ui::sound(world(), kClick);
    engine::popups(world()).hide(kPopup);
  });
}

void UI_Staff_Employee::start() {
  Show_Price();
  Check_FreeChuru();
  // Set before the routine starts, so that hire clicks are ignored for the first 0.3 seconds. The
  // gift and close buttons don't look at this flag.
  isDelay = true;
  start_routine(delay_then(this, kDelaySeconds), "OnDelay");
}

// The massage hire is free until the hire chapter is done, then costs 30; the hair hire costs 30
// in either case. The price fields set here are the amounts the hires later compare and charge, so
// label and charge must change together. A missing `EmployeeManager` also takes the free branch,
// but `hire_checks_pass` refuses the hire then.
void UI_Staff_Employee::Show_Price() {
  auto* em = EmployeeManager::instance(world());
  if (em && em->hire_chapter_done()) {
    massage_employee_price = kHirePrice;
    if (massage_price_txt) massage_price_txt->set_text(std::to_string(kHirePrice));
  } else {
    massage_employee_price = 0;
    if (massage_price_txt) massage_price_txt->set_text(staff_ui::text(world(), "Restroom_Free"));
  }
  hair_employee_price = kHirePrice;
  if (hair_price_txt) hair_price_txt->set_text(std::to_string(kHirePrice));
}

void UI_Staff_Employee::Check_FreeChuru() {
  auto* t = staff_ui::tables(world());
  if (!t || t->user_data.UserData.UserData_Free_Employee != 0 || !Churu_Icon) return;
  // One pulse jumps to 0.6, shrinks to 0.5 in 0.3 s, springs to 0.7 in 0.6 s and returns to 0.6 in
  // 0.2 s. It ends at the scale it began with, so the restart after 1.1 s shows no jump.
  auto seq = engine::TweenManager::of(world()).sequence();
  seq.append(engine::scale(*Churu_Icon, 0.6, 0).set_ease(engine::Ease::linear))
      .append(engine::scale(*Churu_Icon, 0.5, 0.3).set_ease(engine::Ease::linear))
      .append(engine::scale(*Churu_Icon, 0.7, 0.6).set_ease(engine::Ease::out_elastic))
      .append(engine::scale(*Churu_Icon, 0.6, 0.2).set_ease(engine::Ease::linear));
  seq.set_loops(engine::kEndless, engine::LoopType::restart).set_target(Churu_Icon);
}

// The three service pointers are filled only once the button tests have passed, so callers may use
// them only after a true result. A click during the delay returns before the sound and leaves the
// guide arrow alone; a later click hides the arrow even if the hire is then refused.
bool UI_Staff_Employee::hire_checks_pass(engine::GameObject* obj, SavedTables*& t, ResourcesManager*& res,
                                         EmployeeManager*& em) {
  if (isDelay) return false;
  staff_ui::sound(world(), kClick);
  UnActive_GuideQuest();
  // The click counts only if the last press was on the same button. The null test is needed
  // because two null pointers would compare as equal.
  if (selectBtn != obj || !obj) return false;
  t = staff_ui::tables(world());
  res = ResourcesManager::instance(world());
  em = EmployeeManager::instance(world());
  return t && res && em;
}

void UI_Staff_Employee::Employee_Staff_Massage(engine::GameObject* obj) {
  SavedTables* t = nullptr;
  ResourcesManager* res = nullptr;
  EmployeeManager* em = nullptr;
  if (!hire_checks_pass(obj, t, res, em)) return;
  auto& w = world();
  // Tested before a slot is chosen, so a refusal here leaves the slot fields unchanged. With a
  // price of 0 a balance of 0 passes; with a price of 30 a balance of 29 doesn't.
  if (res->Value_Churu < massage_employee_price) return staff_ui::toast(w, "Popup_Churu_Message_00");
  data_massage_inven = choose_slot(t->staff_massage_inven.List_Massage_Inven, staff_massage_inven, data_massage_inven,
                                   &Data_Massage_Inven::Staff_Massage_inven_cooltime,
                                   &Data_Massage_Inven::Staff_Massage_inven_index);
  // The row is looked up before the charge: a free slot without a free row takes nothing.
  const int row = first_unhired(t->staff_massage.List_Massage_Staff, &Data_Staff_Massage::Staff_Massage_get);
  if (!data_massage_inven || row == -1) return staff_ui::toast(w, "Popup_Employ_Message_00");
  res->Update_Churu("-", massage_employee_price, 0);
  em->Employee_Staff_Massage("Massage", row, data_massage_inven);
  show_result();
  if (!em->hire_chapter_done()) {
    if (auto* tm = TutorialManager::instance(w)) {
      if (tm->Tutorial_Alpha) tm->Tutorial_Alpha->set_active(false);
      if (tm->Tutorial_Guide) tm->Tutorial_Guide->set_active(false);
    }
  }
}

void UI_Staff_Employee::Employee_Staff_Hair(engine::GameObject* obj) {
  SavedTables* t = nullptr;
  ResourcesManager* res = nullptr;
  EmployeeManager* em = nullptr;
  if (!hire_checks_pass(obj, t, res, em)) return;
  auto& w = world();
  // Tested before the balance, so a closed salon gives its own message even when the churu would
  // not be enough.
  if (t->user_data.UserData.UserData_Hair_Open != 1) return staff_ui::toast(w, "Popup_Hairshop_Message_01");
  if (res->Value_Churu < hair_employee_price) return staff_ui::toast(w, "Popup_Churu_Message_00");
  data_hair_inven = choose_slot(t->staff_hair_inven.List_Hair_Inven, staff_hair_inven, data_hair_inven,
                                &Data_Hair_Inven::Staff_Hair_inven_cooltime, &Data_Hair_Inven::Staff_Hair_inven_index);
  const int row = first_unhired(t->staff_hair.List_Staff_Hair, &Data_Staff_Hair::Staff_Hair_get);
  if (!data_hair_inven || row == -1) return staff_ui::toast(w, "Popup_Employ_Message_00");
  res->Update_Churu("-", hair_employee_price, 0);
  em->Employee_Staff_Hair("Hair", row, data_hair_inven);
  show_result();
}

// Must run after the `EmployeeManager` call, because `Show_StaffData` reads the candidate from
// there. The hire popup is hidden last, once the result is already up.
void UI_Staff_Employee::show_result() {
  auto& w = world();
  if (auto* res = ResourcesManager::instance(w)) res->SortLayer_Resources(0);
  if (auto* popup = engine::popups(w).show(kResultPopup))
    if (auto* result = popup->window<UI_Staff_Employee_Result>()) result->Show_StaffData();
  engine::popups(w).hide(kPopup);
}

bool UI_Staff_Employee::give_gift() {
  auto& w = world();
  staff_ui::sound(w, kClick);
  auto* pool = Pooling_Item::instance(w);
  auto* flyer_object = pool ? pool->GetPooled_Item_Quest_Churu() : nullptr;
  auto* flyer = flyer_object ? flyer_object->get_component<Quest_Churu>() : nullptr;
  // Nothing has been granted or saved at this point, so false lets the caller try again or pay the
  // gift another way.
  if (!flyer) return false;
  flyer_object->set_active(true);
  flyer->quest_value = kGiftChuru;
  const engine::Vec3 from = Churu_Icon ? Churu_Icon->position() : object().position();
  flyer->Get_Quest_Reward(static_cast<float>(from.x), static_cast<float>(from.y));
  if (auto* t = staff_ui::tables(w)) {
    t->user_data.UserData.UserData_Free_Employee = 1;
    t->user_data.Save_Json_UserData();
  }
  Check_FreeChuru();
  // An arrow still showing is moved on to the hire position once the gift is taken.
  if (GuideArrow && GuideArrow->active_self()) GuideQuest_EmployeeStaff();
  return true;
}

void UI_Staff_Employee::Get_FreeChuru() {
  auto* t = staff_ui::tables(world());
  if (!t || t->user_data.UserData.UserData_Free_Employee != 0) return;
  // The result can be ignored: without a free flyer the saved flag stays 0 and the button can be
  // pressed again.
  give_gift();
}

void UI_Staff_Employee::GetYuPiao_Video() {
  staff_ui::sound(world(), kClick);
  if (auto* ads = ADManager::instance(world())) ads->ViewAD(ADType::InstantRest_Yupiao, 0);
}

void UI_Staff_Employee::GetYuPiao_success() {
  // A watched ad is never lost: with no flyer free the churu go straight to the balance.
  if (!give_gift()) GetYuPiao_windowless(world());
}

// Static, so it works without a window: it adds the same 30 churu directly and saves the same flag
// as `give_gift`.
void UI_Staff_Employee::GetYuPiao_windowless(engine::World& world) {
  if (auto* res = ResourcesManager::instance(world)) res->Update_Churu("+", kGiftChuru, 1);
  if (auto* t = staff_ui::tables(world)) {
    t->user_data.UserData.UserData_Free_Employee = 1;
    t->user_data.Save_Json_UserData();
  }
}

void UI_Staff_Employee::guide_arrow(double x, double y, double end_y) {
  if (!GuideArrow) return;
  // The endless move of an earlier call is ended first; otherwise two tweens would set the same y.
  // The arrow then swings between `y` and `end_y`, for instance 275 to 245 and back, 0.7 s each
  // way.
  engine::kill_tweens(*GuideArrow);
  GuideArrow->set_active(true);
  GuideArrow->transform().local_position = {x, y, 0};
  engine::move_local_y(*GuideArrow, end_y, 0.7)
      .set_ease(engine::Ease::linear)
      .set_loops(engine::kEndless, engine::LoopType::yoyo);
}

void UI_Staff_Employee::GuideQuest_EmployeeStaff() { guide_arrow(0, 275, 245); }
void UI_Staff_Employee::GuideQuest_FreeChuru() { guide_arrow(0, -100, -70); }

void UI_Staff_Employee::UnActive_GuideQuest() {
  if (GuideArrow) GuideArrow->set_active(false);
}

}  // namespace pawspa
