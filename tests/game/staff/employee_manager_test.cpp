// The hiring service on the shipped tables: draws, the pick's table, slot and book changes, the
// hire reports and the tutorial-skip hire.
#include <set>

#include "game/hud/ui_manager.h"
#include "game/guests/pooling_guest.h"
#include "game/progression/spa_fixture.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/staff/employee_manager.h"

namespace pawspa::testing {
namespace {

// A hire has two halves here: a draw fills a candidate held by the manager, and Pick_Employee
// writes it into the tables. The helpers set up the state that decides how those two behave.
class EmployeeManagerTest : public SpaFixture {
 protected:
  EmployeeManager& em() { return *EmployeeManager::instance(*world); }
  // 0 leaves the hire chapter open, which fixes the massage candidate; 1 closes it, so draws are
  // random.
  void chapter_done(int v) {
    for (auto& r : tables().tutorial.Tutorial_EmployeeStaff) r.Tutorial_Get = v;
  }
  int report(std::size_t position) { return tables().report.List_Report.at(position).Report_Check_num; }
  // Looks the row up by type rather than by position. If no row matches, it gives -1 before and
  // after, and a check for "one more" then fails instead of passing by accident.
  int achievement_staff_hired() {
    for (const auto& r : tables().achievement_quest.List_Achievement_Quest)
      if (r.Achievement_Quest_Type == EmployeeManager::kAchievementStaffHired) return r.Achievement_Quest_Count;
    return -1;
  }
  // The same number serves as staff row and as slot, so hired rows and slots pair up one to one.
  // The pick must follow the draw, because it stores the current candidate.
  void hire_massage(int row) {
    em().Employee_Staff_Massage("Massage", row, &tables().staff_massage_inven.List_Massage_Inven.at(row));
    em().Pick_Employee();
  }
  void hire_hair(int row) {
    em().Employee_Staff_Hair("Hair", row, &tables().staff_hair_inven.List_Hair_Inven.at(row));
    em().Pick_Employee();
  }
  // A guest waits in the massage reservation list, so a retry reaches it.
  void reserved_guest() {
    // State and list entry belong together: the guest is marked as reserved and also queued.
    // Whether the queue is empty later tells if a hire retried it.
    auto& g = world->create_object("Reserved guest").add_component<Guest_BehaviourTree>();
    g.GS = Guest_State::Massage_Reservation;
    MassageManager::instance(*world)->List_Massage_Waiting.push_back(&g.object());
  }
  // Business staff count towards the ten-staff report, so these rows are a quick way to raise the
  // total. The value must be 2, as 1 is merely hireable.
  void hire_business(int n) {
    for (int i = 0; i < n; ++i) tables().staff_business.List_Business_Staff.at(i).Staff_Business_get = 2;
  }
};

TEST_F(EmployeeManagerTest, TheHireChaptersCandidateIsFixedAndThePickFillsRowSlotAndBook) {
  chapter_done(0);
  reserved_guest();
  // Cleared first, so that finding it set after the pick proves the pick did it.
  UIManager::instance(*world)->Dictionary_Notice = false;
  const int hired_before = achievement_staff_hired();
  em().Employee_Staff_Massage("Massage", 2, &tables().staff_massage_inven.List_Massage_Inven.at(2));
  // A reference to the manager's candidate, not to a table row; the table is still untouched at
  // this point.
  const auto& c = em().Employee_Data_Massage;
  EXPECT_EQ(c.Staff_Massage_type, 7);
  EXPECT_EQ(c.Staff_Massage_stat, 0);
  EXPECT_EQ(c.Staff_Massage_lv, 1);
  EXPECT_EQ(c.Staff_Massage_inven, 2);
  EXPECT_EQ(c.Staff_Massage_get, 1);
  EXPECT_EQ(c.Staff_Massage_hp, 20);
  EXPECT_EQ(c.Staff_Massage_tip, 10);
  EXPECT_EQ(c.Staff_Massage_field_01, "Staff_Field_Speed");
  // Nothing in the tables changes before the pick.
  EXPECT_EQ(tables().staff_massage.List_Massage_Staff.at(2).Staff_Massage_get, 0);
  EXPECT_TRUE(em().pending);

  em().Pick_Employee();
  EXPECT_FALSE(em().pending);
  EXPECT_EQ(tables().staff_massage.List_Massage_Staff.at(2).Staff_Massage_type, 7);
  EXPECT_EQ(tables().staff_massage_inven.List_Massage_Inven.at(2).Staff_Massage_inven_index, 2);
  EXPECT_EQ(saved("JsonData_05_staff_massage").at(2).at("Staff_Massage_get"), 1);
  EXPECT_EQ(saved("JsonData_11_Staff_Massage_Inven").at(2).at("Staff_Massage_inven_index"), 2);
  // The book is indexed by look, not by staff row: look 7 was hired into row 2.
  EXPECT_EQ(tables().dictionary_staff_massage.List_Dictionary_Staff_Massage.at(7).Dictionary_Staff_Massage_Get, 1);
  EXPECT_TRUE(UIManager::instance(*world)->Dictionary_Notice);
  EXPECT_EQ(achievement_staff_hired(), hired_before + 1);
  // The retry of the reservation list shows after the world has run, not directly after the pick.
  run(0.1);
  EXPECT_TRUE(MassageManager::instance(*world)->List_Massage_Waiting.empty()) << "the hire retried the reservation list";

  // The same look again leaves the badge alone.
  UIManager::instance(*world)->Dictionary_Notice = false;
  // The chapter still counts as open in the tables, so this draw gives look 7 again, which the
  // book already holds.
  hire_massage(3);
  EXPECT_FALSE(UIManager::instance(*world)->Dictionary_Notice);
}

TEST_F(EmployeeManagerTest, DrawsAfterTheChapterCoverEveryLookAndKindAndRepickKeepsTheRow) {
  chapter_done(1);
  std::set<int> looks, kinds, hair_looks;
  em().Employee_Staff_Massage("Massage", 0, &tables().staff_massage_inven.List_Massage_Inven.at(0));
  // The last draw decides which kind is current. Calling hair second makes every Repick_Employee
  // below redraw hair, while massage is drawn by its own method.
  em().Employee_Staff_Hair("Hair", 4, &tables().staff_hair_inven.List_Hair_Inven.at(4));
  // With even draws, one given look is missed 400 times with a chance of 0.95^400, about one in a
  // billion, so the coverage checks hold in practice.
  for (int i = 0; i < 400; ++i) {
    em().EmployeeData_Staff_Massage();
    looks.insert(em().Employee_Data_Massage.Staff_Massage_type);
    kinds.insert(em().Employee_Data_Massage.Staff_Massage_stat);
    em().Repick_Employee();  // hair is current
    hair_looks.insert(em().Employee_Data_Hair.Staff_Hair_type);
    // A repick changes the person but must keep the slot chosen at the start; otherwise the later
    // pick would land in the wrong row.
    EXPECT_EQ(em().Employee_Data_Hair.Staff_Hair_inven, 4);
    EXPECT_EQ(em().Employee_Data_Hair.Staff_Hair_material, 1);
  }
  EXPECT_EQ(looks.size(), 20u);
  // Twenty different looks alone would also fit 1 to 20; the largest value pins the range.
  EXPECT_EQ(*looks.rbegin(), 19);
  EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(hair_looks.size(), 20u);
  EXPECT_EQ(tables().staff_hair.List_Staff_Hair.at(4).Staff_Hair_get, 0);  // a repick saves nothing
}

TEST_F(EmployeeManagerTest, TheTenStaffReportCountsAtTheTenthHireOnly) {
  chapter_done(1);
  hire_business(5);
  // Five business staff and four massage staff make nine, one short of the report.
  for (int row = 0; row < 4; ++row) hire_massage(row);
  EXPECT_EQ(report(EmployeeManager::kReportTenStaff), 0);  // nine
  hire_hair(0);
  EXPECT_EQ(report(EmployeeManager::kReportTenStaff), 1);  // ten

  // Set back to 0 so that a count at the eleventh hire would be visible. The report fires when the
  // total equals ten, not whenever it is at least ten.
  tables().report.List_Report.at(EmployeeManager::kReportTenStaff).Report_Check_num = 0;
  hire_hair(1);  // eleven
  EXPECT_EQ(report(EmployeeManager::kReportTenStaff), 0);
}

TEST_F(EmployeeManagerTest, TheTwinsReportCountsOnceBothRowElevensAreGotInEitherOrder) {
  chapter_done(1);
  auto& massage_book = tables().dictionary_staff_massage.List_Dictionary_Staff_Massage;
  auto& hair_book = tables().dictionary_staff_hair.List_Dictionary_Staff_Hair;
  // A copy, not a reference: the second pass restores the whole report row from it, including
  // whatever the first pass changed.
  const auto fresh_report = tables().report.List_Report.at(EmployeeManager::kReportTwins);
  for (bool hair_first : {false, true}) {
    SCOPED_TRACE(hair_first);
    massage_book.at(11).Dictionary_Staff_Massage_Get = 0;
    hair_book.at(11).Dictionary_Staff_Hair_Get = 0;
    tables().report.List_Report.at(EmployeeManager::kReportTwins) = fresh_report;
    // Both names refer straight into the books, so the assignments below set the real flags.
    // Swapping them lets one body test both orders.
    auto& first = hair_first ? hair_book.at(11).Dictionary_Staff_Hair_Get : massage_book.at(11).Dictionary_Staff_Massage_Get;
    auto& second = hair_first ? massage_book.at(11).Dictionary_Staff_Massage_Get : hair_book.at(11).Dictionary_Staff_Hair_Get;
    first = 1;
    // The books are set by hand; the hire is there to trigger the check of both flags.
    hire_massage(0);
    EXPECT_EQ(report(EmployeeManager::kReportTwins), 0);
    second = 1;
    hire_hair(0);
    EXPECT_EQ(report(EmployeeManager::kReportTwins), 1);
  }
}

TEST_F(EmployeeManagerTest, TheTutorialSkipHireFillsRowAndSlotZeroWithoutCounting) {
  chapter_done(0);
  reserved_guest();
  const int hired_before = achievement_staff_hired();
  hire_business(5);
  // Rows 1 to 4 and the five business staff make nine, so the skip hire is the tenth. An ordinary
  // hire would count the report here, and the skip must not.
  for (int row = 1; row < 5; ++row) tables().staff_massage.List_Massage_Staff.at(row).Staff_Massage_get = 1;  // nine
  em().TutorialSkip_Employee();
  EXPECT_EQ(tables().staff_massage.List_Massage_Staff.at(0).Staff_Massage_type, 7);
  EXPECT_EQ(tables().staff_massage.List_Massage_Staff.at(0).Staff_Massage_get, 1);
  EXPECT_EQ(saved("JsonData_11_Staff_Massage_Inven").at(0).at("Staff_Massage_inven_index"), 0);
  EXPECT_EQ(tables().dictionary_staff_massage.List_Dictionary_Staff_Massage.at(7).Dictionary_Staff_Massage_Get, 1);
  EXPECT_EQ(report(EmployeeManager::kReportTenStaff), 0);
  EXPECT_EQ(achievement_staff_hired(), hired_before);
  run(0.1);
  // The queued guest is still there after a run, in contrast to the ordinary pick, which empties
  // the list.
  EXPECT_EQ(MassageManager::instance(*world)->List_Massage_Waiting.size(), 1u) << "no retry";
}

}  // namespace
}  // namespace pawspa::testing
