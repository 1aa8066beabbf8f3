/*
 * Shows the candidate drawn by `EmployeeManager` and turns the player's answer into a pick, a new
 * draw or a share. `Show_StaffData` uses `staff_class` to read either the massage or the hair
 * candidate, fills the portrait and texts, then lets `Get_NewStaff` decide on the badge. A repick
 * only requests an ad; `Employee_AD_Complete` later draws again and refills the window. The
 * candidate lives in the manager, not here, which is why `Pick_Pending` can keep it even after the
 * window is gone.
 */
#include "game/staff/ui_staff_employee_result.h"

#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "engine/ui/popup.h"
#include "game/core/resources_manager.h"
#include "game/core/share_picture.h"
#include "game/progression/json_tutorial.h"
#include "game/progression/tutorial_manager.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/tables/saved_tables.h"
#include "game/services/ad_manager.h"
#include "game/staff/employee_manager.h"
#include "game/staff/staff_kinds.h"
#include "game/staff/staff_window_helpers.h"

namespace pawspa {

namespace {

constexpr int kClick = 0;

// A look outside the list gives an empty picture instead of reading past the end.
RoomPicture portrait(const std::vector<RoomPicture>& list, int look) {
  return look >= 0 && static_cast<std::size_t>(look) < list.size() ? list[static_cast<std::size_t>(look)]
                                                                     : RoomPicture{};
}

// The greeting key of book row `look` (the look used as a row position), one of three at random.
template <class BookRow>
std::string greeting(engine::World& w, const std::vector<BookRow>& book, int look, std::string BookRow::*e0,
                     std::string BookRow::*e1, std::string BookRow::*e2) {
  // Drawn before the range test, so a look without a book row still uses up one random number and
  // then gives an empty key. 0 takes the first greeting, 1 the second, anything else the third.
  const int r = w.random().range(0, 3);
  if (look < 0 || static_cast<std::size_t>(look) >= book.size()) return {};
  const auto& row = book[static_cast<std::size_t>(look)];
  return row.*(r == 0 ? e0 : r == 1 ? e1 : e2);
}

// Finds the row by its type field, where `greeting` takes the look as a position. A look that has
// no row in the book counts as seen, so it gets no badge.
template <class BookRow>
bool unseen(const std::vector<BookRow>& book, int BookRow::*type, int BookRow::*get, int look) {
  for (const auto& row : book)
    if (row.*type == look && row.*get == 0) return true;
  return false;
}

}  // namespace

std::string UI_Staff_Employee_Result::Name_Key(const std::string& prefix, int look) {
  // Looks count from 0 and keys from 1: with the prefix "Staff_Hair_", look 0 gives
  // "Staff_Hair_01_Name" and look 9 gives "Staff_Hair_10_Name".
  const int n = look + 1;
  return prefix + (n <= 9 && n >= 0 ? "0" : "") + std::to_string(n) + "_Name";
}

void UI_Staff_Employee_Result::on_awake() {
  staff_ui::on_click(Btn_Pick, [this] { Employee_Pick(); });
  staff_ui::on_click(UI_Repick, [this] { Employee_Repick(); });
  staff_ui::on_click(UI_Share, [this] { Share(); });
}

void UI_Staff_Employee_Result::fixed_update(double) {
  // Repeated on every fixed step, so a repick button disabled elsewhere is usable again at the
  // next step.
  if (auto* b = UI_Repick ? UI_Repick->get_component<engine::Button>() : nullptr) b->interactable = true;
}

std::string UI_Staff_Employee_Result::Get_TypeText(int type) {
  // Only kinds 0 to 3 have a text, kind 2 for instance under "Restroom_Type_Kind_02". For others
  // the label shows just its heading.
  if (type < 0 || type > 3) return {};
  return staff_ui::text(world(), "Restroom_Type_Kind_0" + std::to_string(type));
}

std::string UI_Staff_Employee_Result::Get_Massage_Content() {
  auto* t = staff_ui::tables(world());
  auto* em = EmployeeManager::instance(world());
  if (!t || !em) return {};
  using B = Data_Dictionary_Staff_Massage;
  return greeting(world(), t->dictionary_staff_massage.List_Dictionary_Staff_Massage, em->Employee_Data_Massage.Staff_Massage_type,
                  &B::Dictionary_Staff_Massage_Employ_00, &B::Dictionary_Staff_Massage_Employ_01,
                  &B::Dictionary_Staff_Massage_Employ_02);
}

std::string UI_Staff_Employee_Result::Get_Hair_Content() {
  auto* t = staff_ui::tables(world());
  auto* em = EmployeeManager::instance(world());
  if (!t || !em) return {};
  using B = Data_Dictionary_Staff_Hair;
  return greeting(world(), t->dictionary_staff_hair.List_Dictionary_Staff_Hair, em->Employee_Data_Hair.Staff_Hair_type,
                  &B::Dictionary_Staff_Hair_Employ_00, &B::Dictionary_Staff_Hair_Employ_01, &B::Dictionary_Staff_Hair_Employ_02);
}

void UI_Staff_Employee_Result::Show_StaffData() {
  auto& w = world();
  // The repick button is hidden until the game is initialised; `Employee_Repick` tests the same
  // condition again before it asks for an ad.
  if (UI_Repick) UI_Repick->set_active(staff_ui::game_initialised(w));
  // This method runs again after a repick, so the badge of the previous candidate has to go before
  // the new one is judged.
  if (UI_New) UI_New->set_active(false);
  staff_ui::sound(w, kShowSound);
  auto* em = EmployeeManager::instance(w);
  if (!em) return;
  // Shared by both kinds. `content` is a text key, not finished text, and is translated here;
  // `kind` comes from the candidate's stat field, while `look` selects portrait and name.
  auto fill = [&](const RoomPicture& picture, const std::string& prefix, int look, int kind, const std::string& content) {
    if (Employee_Staff) {
      Employee_Staff->sprite_set = picture.sprite_set;
      Employee_Staff->set_sprite(picture.sprite);
    }
    if (T_Name) T_Name->set_text(staff_ui::text(w, "Restroom_Name") + " " + staff_ui::text(w, Name_Key(prefix, look)));
    if (T_Type) T_Type->set_text(staff_ui::text(w, "Restroom_Type") + " " + Get_TypeText(kind));
    if (T_Content) T_Content->set_text(staff_ui::text(w, content));
  };
  if (em->staff_class == "Massage") {
    const auto& c = em->Employee_Data_Massage;
    fill(portrait(MassageStaffKind::portraits(w), c.Staff_Massage_type), "Staff_Massage_", c.Staff_Massage_type,
         c.Staff_Massage_stat, Get_Massage_Content());
  } else if (em->staff_class == "Hair") {
    const auto& c = em->Employee_Data_Hair;
    fill(portrait(HairStaffKind::portraits(w), c.Staff_Hair_type), "Staff_Hair_", c.Staff_Hair_type, c.Staff_Hair_stat,
         Get_Hair_Content());
  }
  Get_NewStaff();
}

void UI_Staff_Employee_Result::Get_NewStaff() {
  auto* t = staff_ui::tables(world());
  auto* em = EmployeeManager::instance(world());
  if (!t || !em || !UI_New) return;
  bool show = false;
  if (em->staff_class == "Massage") {
    using B = Data_Dictionary_Staff_Massage;
    show = unseen(t->dictionary_staff_massage.List_Dictionary_Staff_Massage, &B::Dictionary_Staff_Massage_Type,
                  &B::Dictionary_Staff_Massage_Get, em->Employee_Data_Massage.Staff_Massage_type);
  } else if (em->staff_class == "Hair") {
    using B = Data_Dictionary_Staff_Hair;
    show = unseen(t->dictionary_staff_hair.List_Dictionary_Staff_Hair, &B::Dictionary_Staff_Hair_Type,
                  &B::Dictionary_Staff_Hair_Get, em->Employee_Data_Hair.Staff_Hair_type);
  }
  if (!show) return;
  // Scaled to zero before it is activated, so the badge doesn't flash at full size during the 0.5
  // s wait. It then grows to 1.1 in 0.25 s and settles at 1 in 0.15 s.
  UI_New->transform().local_scale = {0, 0, 0};
  UI_New->set_active(true);
  auto seq = engine::TweenManager::of(world()).sequence();
  seq.append_interval(0.5)
      .append(engine::scale(*UI_New, 1.1, 0.25).set_ease(engine::Ease::out_quad))
      .append(engine::scale(*UI_New, 1, 0.15).set_ease(engine::Ease::linear));
  seq.set_target(UI_New);
}

void UI_Staff_Employee_Result::Employee_Pick() {
  auto& w = world();
  staff_ui::sound(w, kClick);
  if (auto* res = ResourcesManager::instance(w)) res->SortLayer_Resources(2);
  auto* em = EmployeeManager::instance(w);
  // Read before the pick, so that nothing the pick changes can affect the tutorial branch below. A
  // missing manager counts as a chapter not done.
  const bool chapter_done = em && em->hire_chapter_done();
  if (em) em->Pick_Employee();
  engine::popups(w).hide(kPopup);
  if (!chapter_done) {
    if (auto* tm = TutorialManager::instance(w)) tm->Tutorial_Employee_Step4();
    Json_Tutorial::Complete_Tutorial_EmployeeStaff(w);
  }
}

void UI_Staff_Employee_Result::Pick_Pending(engine::World& world) {
  auto* em = EmployeeManager::instance(world);
  if (!em || !em->pending) return;
  // With a window the whole button path runs, including the closing of the popup and the tutorial
  // steps. Without one, only the manager's pick is made.
  if (auto* window = instance(world)) {
    window->Employee_Pick();
    return;
  }
  em->Pick_Employee();  // the window is gone already: the paid candidate is kept all the same
}

// Draws nothing itself: the candidate stays the same until the ad has finished and
// `Employee_AD_Complete` is called.
void UI_Staff_Employee_Result::Employee_Repick() {
  auto& w = world();
  staff_ui::sound(w, kClick);
  if (staff_ui::game_initialised(w)) {
    if (auto* ads = ADManager::instance(w)) ads->ViewAD(ADType::Repick_Employee, 0);
  } else {
    staff_ui::toast(w, "Popup_Tutorial_Return_00");
  }
}

void UI_Staff_Employee_Result::Employee_AD_Complete() {
  // The new draw must come first, since `Show_StaffData` reads whatever candidate the manager
  // holds at that moment.
  if (auto* em = EmployeeManager::instance(world())) em->Repick_Employee();
  Show_StaffData();
}

void UI_Staff_Employee_Result::Share() { start_routine(share_routine(), "Share"); }

engine::Routine UI_Staff_Employee_Result::share_routine() {
  // Waits for the frame to be finished, so that the capture gets a complete picture of the window.
  co_await engine::end_of_frame();
  auto& w = world();
  auto picture = capture_screen(w);
  // A failed capture doesn't stop the share: the sheet is then opened with an empty path, a blank
  // picture and the link from the settings.
  const auto file = picture ? write_share_picture(w, *picture) : std::filesystem::path();
  open_share_sheet(w, file, picture ? *picture : platform::ScreenPicture{}, w.settings().get_string("share_link"));
  const bool opened = last_share(w).opened;
  w.log().info(std::string("Share result: ") + (opened ? "Completed" : "Failed") + ", selected app: ");
}

}  // namespace pawspa
