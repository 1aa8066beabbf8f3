// The business staff on the shipped tables and designs: the upgrade timers, the entries' badge
// and lock, the detail window's countdown, hire, upgrade and the timer ad.
#include "engine/ui/popup.h"
#include "game/core/resources_manager.h"
#include "game/core/screen_control.h"
#include "game/progression/spa_fixture.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/services/ad_manager.h"
#include "game/staff/calcuration_business_staff.h"
#include "game/staff/staff_gauge.h"
#include "game/staff/staff_time_manager.h"
#include "game/staff/ui_staff.h"
#include "game/staff/ui_staff_business_detail.h"
#include "game/staff/ui_staff_business_info.h"

namespace pawspa::testing {
namespace {

using Calc = CalcurationBusinessStaff;

// Helpers take a position in the table, 0 to 4, while the formulas take the row's own index:
// position 2 holds index 12. Mixing the two up sends a formula into its fallback column, because 0
// to 4 lie outside the staff indices 10 to 14.
class BusinessStaff : public SpaFixture {
 protected:
  Data_Staff_Business& row(int position) {
    return tables().staff_business.List_Business_Staff.at(static_cast<std::size_t>(position));
  }
  // Reads the level at the time of the call, so the result goes stale once a test changes
  // Staff_Business_lv. For index 10 at level 1 it is 600.
  double U(const Data_Staff_Business& r) { return Calc::CalcurationBusinessUpgradeTime(r.index, r.Staff_Business_lv); }
  // Select_Menu(0) brings up the tab with the business entries, and the short run lets the window
  // update before a test reads them.
  UI_Staff& staff_window() {
    auto* p = engine::popups(*world).show(UI_Staff::kPopup);
    EXPECT_NE(p, nullptr);
    p->window<UI_Staff>()->Select_Menu(0);
    run(0.05);
    return *p->window<UI_Staff>();
  }
  UI_Staff_Business_Info& entry(UI_Staff& w, int k) {
    return *w.List_Business_Staff.at(static_cast<std::size_t>(k))->get_component<UI_Staff_Business_Info>();
  }
  // Goes through the same static opener for a table position, then fetches the live window. The
  // reference follows later updates, so a test can change the row, run a moment and read the new
  // text from it.
  UI_Staff_Business_Detail& detail(int position) {
    UI_Staff_Business_Info::Open_Detail(*world, position);
    run(0.05);
    auto* d = UI_Staff_Business_Detail::instance(*world);
    EXPECT_NE(d, nullptr);
    return *d;
  }
  ResourcesManager& res() { return *ResourcesManager::instance(*world); }
  std::string text(const std::string& key) { return Json_TextData::instance(*world)->GetTextData(key); }
  // A null object counts as off. The check looks at the object's own flag; where a hidden parent
  // matters, a test asks active_in_hierarchy itself.
  static bool on(engine::GameObject* o) { return o && o->active_self(); }
  int report(int position) { return tables().report.List_Report.at(static_cast<std::size_t>(position)).Report_Check_num; }
};

TEST(BusinessCountdown, PartsEachEndWithABlank) {
  // 3725 is 3600 + 2 * 60 + 5.
  EXPECT_EQ(upgrade_countdown_text(3725), "1h 2m 5s ");
  // Parts that are zero are left out, so there is no "0s" here, and a zero countdown gives an
  // empty string.
  EXPECT_EQ(upgrade_countdown_text(60), "1m ");
  // 90061 is 86400 + 3600 + 60 + 1, one of each unit.
  EXPECT_EQ(upgrade_countdown_text(90061), "1d 1h 1m 1s ");
  EXPECT_EQ(upgrade_countdown_text(0), "");
}

TEST_F(BusinessStaff, TimersStopWithinOneStepAboveTheUpgradeTime) {
  auto& r = row(0);
  // 2 means hired; 1 means the row can be hired but is not. The timer is expected to move for the
  // hired row.
  r.Staff_Business_get = 2;
  // Starting just below the limit makes the timer cross it early in the run, which leaves nearly
  // half a second in which a timer that failed to stop would show.
  r.Staff_Business_time = U(r) - 0.01;
  auto& unhired = row(1);
  // The control: row 1 is not hired, so its 5 must survive the same run.
  unhired.Staff_Business_time = 5;
  run(0.5);
  EXPECT_GT(r.Staff_Business_time, U(r));
  // The timer may pass the limit by one step, allowed here as 0.02, plus a little for rounding.
  // Without the stop it would end near U + 0.49.
  EXPECT_LE(r.Staff_Business_time, U(r) + 0.02 + 1e-9);
  EXPECT_EQ(unhired.Staff_Business_time, 5);
  // The entry's badge, the detail's "MAX" and the full gauge come together.
  auto& w = staff_window();
  run(0.05);
  EXPECT_TRUE(on(entry(w, 0).Staff_Upgrade));
  EXPECT_FALSE(on(entry(w, 1).Staff_Upgrade));
  auto& d = detail(0);
  run(0.05);
  EXPECT_EQ(d.Field_Upgrade_RemainTime->text(), "MAX");
  EXPECT_EQ(d.Field_Upgrade_Gauge->fill_amount(), 1);
  // With the timer full there is nothing left for the ad to shorten, so its button gives way to
  // the upgrade button.
  EXPECT_FALSE(on(d.AD_Object));
  EXPECT_TRUE(on(d.Field_Upgrade));

  // Level 20: the timer runs on to U(i, 20); the badge shows, the detail says MAX, no upgrade.
  engine::popups(*world).hide_all();
  // The level has to change before the next line, because U depends on it; the other way round the
  // timer would be set against the level 1 limit.
  r.Staff_Business_lv = 20;
  r.Staff_Business_time = U(r) - 0.01;
  run(0.5);
  EXPECT_LE(r.Staff_Business_time, U(r) + 0.02 + 1e-9);
  auto& w20 = staff_window();
  run(0.05);
  EXPECT_TRUE(on(entry(w20, 0).Staff_Upgrade));
  auto& d20 = detail(0);
  run(0.05);
  EXPECT_EQ(d20.Field_Upgrade_RemainTime->text(), "MAX");
  EXPECT_TRUE(d20.Field_Upgrade_RemainTime->object().active_in_hierarchy()) << "in sight while the group hides";
  EXPECT_FALSE(on(d20.Field_Upgrade));
  // There is no level 21, so the preview of the next level's values is hidden too.
  EXPECT_FALSE(on(d20.Next_Field_02));
}

TEST_F(BusinessStaff, TheAdAddsTwoHoursAndTheCountdownTurnsToMax) {
  auto& r = row(2);
  r.Staff_Business_get = 2;
  // Leaves one hour to go. At level 1 the upgrade time of index 12 is 3000, so the stored time
  // starts at -600, which the countdown takes like any other value.
  r.Staff_Business_time = U(r) - 3600;
  auto& d = detail(2);
  run(0.6);
  EXPECT_TRUE(on(d.AD_Object));
  // After 0.6 seconds slightly less than an hour remains, so the hour part is gone. Comparing
  // three characters keeps the check independent of the seconds.
  EXPECT_EQ(d.Field_Upgrade_RemainTime->text().substr(0, 3), "59m");
  auto* ads = ADManager::instance(*world);
  ASSERT_NE(ads, nullptr);
  ads->ViewAD(ADType::Increase_BusinessStaff_UpgradeTime, 0);
  // ViewAD names the reward and this call completes it, standing in for an ad watched to its end.
  ads->List_Reward_Complete();
  // The ad adds 7200 without capping at the upgrade time: U - 3600 + 7200 = U + 3600. The
  // tolerance of 1 covers the 0.6 seconds that ran before.
  EXPECT_NEAR(r.Staff_Business_time, U(r) + 3600, 1);
  // The button goes at once with the reward, while the countdown text needs the short run that
  // follows.
  EXPECT_FALSE(on(d.AD_Object));
  run(0.05);
  EXPECT_EQ(d.Field_Upgrade_RemainTime->text(), "MAX");
  // Watched after the window closed: the dispatcher drops it with a log line.
  engine::popups(*world).hide_all();
  run(0.05);
  // The timer is already past its limit and stands still, so any change after this point would
  // have to come from the ad.
  const double before = r.Staff_Business_time;
  ads->ViewAD(ADType::Increase_BusinessStaff_UpgradeTime, 0);
  ads->List_Reward_Complete();
  EXPECT_NEAR(r.Staff_Business_time, before, 0.1);
  EXPECT_TRUE(world->log().contains("is dropped"));
}

TEST_F(BusinessStaff, HireByIndex) {
  // honor is the expected gain, report the position of the report that counts the hire (-1 for
  // none), and room the room the player should end up in.
  struct Case {
    int position, honor, report, room;
  };
  const Case cases[] = {{0, 3, -1, 0}, {1, 5, 19, 0}, {2, 8, -1, 1}, {3, 12, 6, 1}, {4, 13, -1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    engine::popups(*world).hide_all();
    auto& r = row(c.position);
    // Set by hand for every case, since the last position is otherwise locked until the sale stand
    // is built.
    r.Staff_Business_get = 1;
    // Starts in a room other than the expected one, so that the final Room_Num check proves a
    // move: cases for room 0 start in 2, the others in 0.
    ScreenControl::instance(*world)->Room_Num = c.room == 0 ? 2 : 0;
    // Exactly the price, so a successful hire must leave 0.
    res().Value_Apple = r.Staff_Business_buy;
    const double honor = res().Value_Honor;
    const int reported = c.report >= 0 ? report(c.report) : 0;
    auto& d = detail(c.position);
    EXPECT_TRUE(on(d.Field_Employee));
    EXPECT_EQ(d.Field_Employee_Price->text(), std::to_string(r.Staff_Business_buy));
    d.Buy_BusinessStaff();
    run(1.0);
    EXPECT_EQ(r.Staff_Business_get, 2);
    EXPECT_EQ(res().Value_Apple, 0);
    // The gain equals the level 1 honor of the same staff member in the formulas, for example 3
    // for index 10 and 13 for index 14.
    EXPECT_DOUBLE_EQ(res().Value_Honor - honor, c.honor);
    EXPECT_EQ(r.Staff_Business_work_time, Calc::CalcurationBusinessWorkTime(r.index, 1));
    if (c.report >= 0) { EXPECT_EQ(report(c.report), reported + 1); }
    EXPECT_EQ(ScreenControl::instance(*world)->Room_Num, c.room);
    EXPECT_FALSE(engine::popups(*world).is_visible(UI_Staff_Business_Detail::kPopup));
  }
}

TEST_F(BusinessStaff, OneAppleShortOpensTheApplesPopupAndChangesNothing) {
  auto& r = row(0);
  // One below the price marks the boundary; the hire test covers the exact price.
  res().Value_Apple = r.Staff_Business_buy - 1;
  auto& d = detail(0);
  d.Buy_BusinessStaff();
  EXPECT_TRUE(engine::popups(*world).is_visible("UI-Popup_EnoughApple"));
  EXPECT_EQ(r.Staff_Business_get, 1);
  EXPECT_EQ(res().Value_Apple, r.Staff_Business_buy - 1);
}

TEST_F(BusinessStaff, UpgradeNeedsAFullTimerApplesAndALevelBelowTwenty) {
  auto& r = row(2);  // index 12
  r.Staff_Business_get = 2;
  // 12000 is the level 1 price of index 12. With the apples in place, the first refusal can only
  // be about the timer.
  res().Value_Apple = 12000;
  auto& d = detail(2);
  d.Upgrade_BusiniessStaff();
  EXPECT_EQ(gm().last_system_message(), text("Popup_Business_Message_01"));
  r.Staff_Business_time = U(r);
  // Now the timer is full and one apple is missing, which isolates the price check.
  res().Value_Apple = 11999;
  d.Upgrade_BusiniessStaff();
  EXPECT_EQ(gm().last_system_message(), text("Popup_Apple_Message_00"));
  EXPECT_EQ(r.Staff_Business_lv, 1);
  res().Value_Apple = 12000;
  const double honor = res().Value_Honor;
  d.Upgrade_BusiniessStaff();
  EXPECT_EQ(r.Staff_Business_lv, 2);
  EXPECT_EQ(r.Staff_Business_time, 0);
  EXPECT_EQ(res().Value_Apple, 0);
  // This matches the growth of the honor formula per level for index 12: (141 - 8) / 19 = 7.
  EXPECT_DOUBLE_EQ(res().Value_Honor - honor, 7);
  EXPECT_EQ(gm().last_system_message(), text("Popup_Business_Message_00"));
  // The open window shows the price of the following upgrade without being reopened. By the price
  // rule that is 12000 + 3000 * 3 * 2 * 1 = 30000.
  EXPECT_EQ(d.Field_Upgrade_Price->text(), std::to_string(Calc::CalcurationBusinessUpgradePrice(12, 2)));
  // Apples and timer are both 0 here, yet the level message is expected, so the level check has to
  // come before the other two.
  r.Staff_Business_lv = 20;
  d.Upgrade_BusiniessStaff();
  EXPECT_EQ(gm().last_system_message(), text("Button_Training_01"));
  EXPECT_EQ(r.Staff_Business_lv, 20);
}

TEST_F(BusinessStaff, StatLinesByKind) {
  for (int p = 0; p < 5; ++p) row(p).Staff_Business_get = 2;
  auto& promo = detail(1);  // index 11: honor on line 3 with the honor icons, line 4 hidden
  EXPECT_EQ(promo.TMP_Field_03->text(), text("Staff_Business_Field_Honor") + "<sprite name=\"Icon_Honor\">5");
  EXPECT_EQ(promo.TMP_Field_03->sprite_set, promo.TMP_Icons.at(5));
  EXPECT_FALSE(on(promo.Field_04));
  // The preview shows level 2. Promote time falls by 4 a level, from 120 at level 1, hence 116.
  EXPECT_EQ(promo.Next_Field_02_Value_Text->text(), "<sprite=0>116s");
  engine::popups(*world).hide_all();
  auto& wig = detail(4);  // index 14: craft maximum and parallel crafts
  EXPECT_EQ(wig.TMP_Field_02->text(), text("Staff_Business_Field_WorkTime") + "<sprite=0>3");
  // Parallel crafts at level 2 are 1 + 2 / 5 in integer division, still 1.
  EXPECT_EQ(wig.Next_Field_03_Value_Text->text(), "<sprite=0>1");
  EXPECT_TRUE(on(wig.Field_04));
}

TEST_F(BusinessStaff, TheWigStaffIsLockedUntilTheStandIsBuilt) {
  auto& w = staff_window();
  EXPECT_TRUE(on(entry(w, 4).Staff_Locked));
  entry(w, 4).Open_Staff_Detail();
  EXPECT_EQ(gm().last_system_message(), text("Popup_Business_Lock_Message_00"));
  // Clears the previous message; otherwise the check for silence below would read the old one.
  gm().Send_System_Message("");
  row(0).Staff_Business_get = 0;  // a locked row of 10 to 13 says nothing
  entry(w, 0).Open_Staff_Detail();
  EXPECT_EQ(gm().last_system_message(), "");
  HairManager::instance(*world)->Object_SaleStand->get_component<Data_Hair_SaleStand>()->isEnable = true;
  // The refresh looks at the stand, turns the locked row from 0 to 1 and writes the table, which
  // is why the save file is checked as well.
  w.Refresh_Staff_Business();
  EXPECT_EQ(row(4).Staff_Business_get, 1);
  EXPECT_FALSE(on(entry(w, 4).Staff_Locked));
  EXPECT_EQ(saved("JsonData_04_staff_business")[4]["Staff_Business_get"], 1);
}

}  // namespace
}  // namespace pawspa::testing
