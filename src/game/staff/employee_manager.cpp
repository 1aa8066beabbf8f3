/*
 * Draws a new staff member for a massage or hair row, holds it as a candidate and writes it into
 * the saved tables once it is picked. Employee_Staff_Massage or Employee_Staff_Hair must come
 * first: it sets staff_class, inven_num and the slot pointer that the later steps use.
 * Repick_Employee replaces the candidate for the same row; Pick_Employee stores it, unlocks its
 * look in the book and checks the reports. The draw itself only reads the tables, so a redraw has
 * no row to undo.
 */
#include "game/staff/employee_manager.h"

#include "game/hud/ui_manager.h"
#include "game/core/game_events.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/save/json_manager.h"
#include "game/tables/saved_tables.h"
#include "game/staff/ui_staff_employee_result.h"

namespace pawspa {

namespace {

// A look drawn over the class's portraits (look first, then kind, from the world's source).
template <class Row>
void draw_look_and_kind(engine::World& w, Row& c, int Row::*look, int Row::*kind, std::size_t portraits) {
  // The member pointers let one function serve both row types. The kind is one of 0 to 3, the
  // range the staff formulas cover.
  c.*look = w.random().range(0, static_cast<int>(portraits));
  c.*kind = w.random().range_inclusive(0, 3);
}

// Every still unseen book row of the look becomes got; each such change lights the book badge.
template <class BookRow>
void unlock_book(engine::World& w, std::vector<BookRow>& book, int BookRow::*type, int BookRow::*get, int look) {
  for (auto& row : book) {
    // A row already got is skipped, so hiring the same look again does not light the badge.
    if (row.*type != look || row.*get != 0) continue;
    row.*get = 1;
    if (auto* ui = UIManager::instance(w)) ui->Dictionary_Notice = true;
  }
}

template <class Rows>
bool in_range(const Rows& rows, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < rows.size();
}

}  // namespace

SavedTables* EmployeeManager::tables() {
  auto* jm = JsonManager::instance(world());
  return jm ? jm->tables() : nullptr;
}

bool EmployeeManager::hire_chapter_done() {
  auto* t = tables();
  // Missing tables or an empty list count as not done, which makes the massage draw use the fixed
  // tutorial candidate.
  return t && !t->tutorial.Tutorial_EmployeeStaff.empty() && t->tutorial.Tutorial_EmployeeStaff.front().Tutorial_Get == 1;
}

void EmployeeManager::Employee_Staff_Massage(const std::string& Class, int inven, pawspa::Data_Massage_Inven* inven_massage) {
  staff_class = Class;
  inven_num = inven;
  // The slot is kept as a pointer, not copied, so it must stay valid until the pick writes through
  // it. inven_num has to be set before the draw below, which finds its row by it.
  Data_Massage_Inven = inven_massage;
  pending = true;
  EmployeeData_Staff_Massage();
  Keep_Pending();
}

void EmployeeManager::Employee_Staff_Hair(const std::string& Class, int inven, pawspa::Data_Hair_Inven* inven_hair) {
  staff_class = Class;
  inven_num = inven;
  Data_Hair_Inven = inven_hair;
  pending = true;
  EmployeeData_Staff_Hair();
  Keep_Pending();
}

void EmployeeManager::EmployeeData_Staff_Massage() {
  auto* t = tables();
  if (!t || !in_range(t->staff_massage.List_Massage_Staff, inven_num)) {
    world().log().warning("EmployeeManager: no massage staff row " + std::to_string(inven_num) + " to draw for");
    return;
  }
  const auto& row = t->staff_massage.List_Massage_Staff[static_cast<std::size_t>(inven_num)];
  pawspa::Data_Staff_Massage c;
  c.index = row.index;
  // The random draw starts once the tutorial chapter is done; before that the look and kind are
  // fixed. The hair draw has no such case.
  if (hire_chapter_done()) {
    auto* room = MassageManager::instance(world());
    draw_look_and_kind(world(), c, &Data_Staff_Massage::Staff_Massage_type, &Data_Staff_Massage::Staff_Massage_stat,
                       room ? room->Sprite_Popup_MassageStaff.size() : kStaffLooks);
  } else {
    c.Staff_Massage_type = kTutorialLook;
    c.Staff_Massage_stat = kTutorialKind;
  }
  c.Staff_Massage_lv = 1;
  c.Staff_Massage_inven = inven_num;
  c.Staff_Massage_get = 1;
  // The four field values, like index above, are carried over from the row, because picking
  // overwrites the whole row with the candidate.
  c.Staff_Massage_field_01 = row.Staff_Massage_field_01;
  c.Staff_Massage_field_02 = row.Staff_Massage_field_02;
  c.Staff_Massage_field_03 = row.Staff_Massage_field_03;
  c.Staff_Massage_field_04 = row.Staff_Massage_field_04;
  Json_Staff_Massage::derive(c);
  Employee_Data_Massage = c;
}

void EmployeeManager::EmployeeData_Staff_Hair() {
  auto* t = tables();
  if (!t || !in_range(t->staff_hair.List_Staff_Hair, inven_num)) {
    world().log().warning("EmployeeManager: no hair staff row " + std::to_string(inven_num) + " to draw for");
    return;
  }
  const auto& row = t->staff_hair.List_Staff_Hair[static_cast<std::size_t>(inven_num)];
  pawspa::Data_Staff_Hair c;
  c.index = row.index;
  // Without a room the number of looks falls back to kStaffLooks, as in the massage draw.
  auto* room = HairManager::instance(world());
  draw_look_and_kind(world(), c, &Data_Staff_Hair::Staff_Hair_type, &Data_Staff_Hair::Staff_Hair_stat,
                     room ? room->Sprite_Popup_HairStaff.size() : kStaffLooks);
  c.Staff_Hair_lv = 1;
  c.Staff_Hair_inven = inven_num;
  c.Staff_Hair_get = 1;
  c.Staff_Hair_field_01 = row.Staff_Hair_field_01;
  c.Staff_Hair_field_02 = row.Staff_Hair_field_02;
  c.Staff_Hair_field_03 = row.Staff_Hair_field_03;
  c.Staff_Hair_field_04 = row.Staff_Hair_field_04;
  Json_Staff_Hair::derive(c);
  Employee_Data_Hair = c;
}

void EmployeeManager::Pick_Employee() {
  if (staff_class == "Massage") Pick_Staff_Massage();
  else if (staff_class == "Hair") Pick_Staff_Hair();
  Count_Achievement(world(), kAchievementStaffHired, 1);
}

// The candidate into its row, the slot pointed at it, the look into the book; all saved.
void EmployeeManager::store_massage() {
  auto* t = tables();
  if (!t || !in_range(t->staff_massage.List_Massage_Staff, inven_num)) return;
  t->staff_massage.List_Massage_Staff[static_cast<std::size_t>(inven_num)] = Employee_Data_Massage;
  t->staff_massage.Save_Json_Staff_Massage();
  if (Data_Massage_Inven) {
    Data_Massage_Inven->Staff_Massage_inven_index = inven_num;
    for (auto& slot : t->staff_massage_inven.List_Massage_Inven) {
      if (slot.index != Data_Massage_Inven->index) continue;
      // The pointer may be the table's own slot or a copy held elsewhere. A copy is written back
      // to the slot with the same index; the table's own slot needs nothing more.
      if (&slot != Data_Massage_Inven) slot = *Data_Massage_Inven;
      break;
    }
  }
  t->staff_massage_inven.Save_Json_Massage_Inven();
  auto& book = t->dictionary_staff_massage;
  unlock_book(world(), book.List_Dictionary_Staff_Massage, &Data_Dictionary_Staff_Massage::Dictionary_Staff_Massage_Type,
              &Data_Dictionary_Staff_Massage::Dictionary_Staff_Massage_Get, Employee_Data_Massage.Staff_Massage_type);
  book.Save_Json_Dictionary_Staff_Massage();
  // pending is cleared only after the row, the slot and the book are saved; the early return above
  // leaves it set.
  if (pending) Drop_Pending();
  pending = false;
}

void EmployeeManager::store_hair() {
  // Mirrors store_massage step for step on the hair tables, so a change to the order there belongs
  // here as well.
  auto* t = tables();
  if (!t || !in_range(t->staff_hair.List_Staff_Hair, inven_num)) return;
  t->staff_hair.List_Staff_Hair[static_cast<std::size_t>(inven_num)] = Employee_Data_Hair;
  t->staff_hair.Save_Json_Staff_Hair();
  if (Data_Hair_Inven) {
    Data_Hair_Inven->Staff_Hair_inven_index = inven_num;
    for (auto& slot : t->staff_hair_inven.List_Hair_Inven) {
      if (slot.index != Data_Hair_Inven->index) continue;
      if (&slot != Data_Hair_Inven) slot = *Data_Hair_Inven;
      break;
    }
  }
  t->staff_hair_inven.Save_Json_Hair_Inven();
  auto& book = t->dictionary_staff_hair;
  unlock_book(world(), book.List_Dictionary_Staff_Hair, &Data_Dictionary_Staff_Hair::Dictionary_Staff_Hair_Type,
              &Data_Dictionary_Staff_Hair::Dictionary_Staff_Hair_Get, Employee_Data_Hair.Staff_Hair_type);
  book.Save_Json_Dictionary_Staff_Hair();
  if (pending) Drop_Pending();
  pending = false;
}

void EmployeeManager::Pick_Staff_Massage() {
  // Stored first, because both report checks read the tables and would otherwise miss the new
  // member.
  store_massage();
  if (auto* room = MassageManager::instance(world())) room->Check_Massage_Reservation();
  GetReport_StaffCount_10();
  GetReport_Staff_Arariyo_Twin();
}

void EmployeeManager::Pick_Staff_Hair() {
  store_hair();
  if (auto* room = HairManager::instance(world())) room->Check_Hair_Reservation();
  GetReport_StaffCount_10();
  GetReport_Staff_Arariyo_Twin();
}

void EmployeeManager::Repick_Employee() {
  if (staff_class == "Massage") EmployeeData_Staff_Massage();
  else if (staff_class == "Hair") EmployeeData_Staff_Hair();
  Keep_Pending();
}

void EmployeeManager::GetReport_StaffCount_10() {
  auto* t = tables();
  if (!t) return;
  const int n = t->staff_massage.Count_Staff_Massage() + t->staff_hair.Count_Staff_Hair() +
                t->staff_business.Count_Dictionary_Business();
  // Tests for exactly 10 over massage, hair and business staff together, so the pick that goes
  // from 9 to 10 reports and one that reaches 11 does not.
  if (n == 10) Get_Report(world(), kReportTenStaff);
}

void EmployeeManager::GetReport_Staff_Arariyo_Twin() {
  auto* t = tables();
  if (!t) return;
  const auto& massage = t->dictionary_staff_massage.List_Dictionary_Staff_Massage;
  const auto& hair = t->dictionary_staff_hair.List_Dictionary_Staff_Hair;
  if (massage.size() <= kTwinsBookRow || hair.size() <= kTwinsBookRow) return;
  // Both books must have their row got, so the later of the two hires is the one that completes
  // the pair.
  if (massage[kTwinsBookRow].Dictionary_Staff_Massage_Get == 1 && hair[kTwinsBookRow].Dictionary_Staff_Hair_Get == 1)
    Get_Report(world(), kReportTwins);
}

// A paid candidate is never lost: quitting picks it as the pick button would.
void EmployeeManager::TutorialSkip_Employee() {
  // Hires straight into the first massage slot and row 0. It draws and stores without
  // Pick_Employee, so the achievement, the reservation check and the reports do not run. The draw
  // still follows hire_chapter_done.
  auto* t = tables();
  if (!t || t->staff_massage_inven.List_Massage_Inven.empty()) return;
  staff_class = "Massage";
  inven_num = 0;
  Data_Massage_Inven = &t->staff_massage_inven.List_Massage_Inven.front();
  EmployeeData_Staff_Massage();
  store_massage();
}

}  // namespace pawspa
