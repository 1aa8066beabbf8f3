// Business staff, training and dismissal through the headless driver: the wig staff unlocked by
// the stand, a hire and its countdown, a training through its popups and a dismissal with its
// farewell, read from the dump and from the next start.
#include <gtest/gtest.h>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

// Three runs share one user folder, and each depends on the save left by the one before: the first
// ends the tutorial, the second hires, trains and dismisses, the third only loads and dumps. A
// failed run stops the test, as the later checks would mean nothing.
TEST(BusinessDriver, HireTrainAndDismiss) {
  ScratchDir dir("business");
  const std::string user = " --user-dir " + quote(dir.file("user"));
  dir.write("first.txt", "tutorial-done\nwait 2\nquit\n");
  auto first = run_headless(user + " --until Main --script " + quote(dir.file("first.txt")));
  ASSERT_EQ(first.status, 0) << first.output;

  // The massage rows are set directly, and the slots then point at them by inventory index (slot 0
  // at row 0, slot 1 at row 1). The waits between presses give each popup time to open before the
  // next command needs it. After the hire the staff screen and detail are opened again, so
  // hired.json shows the detail of a row already hired.
  dir.write("flow.txt",
            "wait 2\nhide UI-Popup_Attendance\ncurrency apple +100000\ncurrency churu +100\nstand_built on\n"
            "staff_set massage 0 Staff_Massage_get=1 Staff_Massage_type=2 Staff_Massage_stat=2 Staff_Massage_lv=2\n"
            "staff_set massage 1 Staff_Massage_get=1 Staff_Massage_type=3 Staff_Massage_stat=0 Staff_Massage_lv=1\n"
            "slot_set massage 0 Staff_Massage_inven_index=0\nslot_set massage 1 Staff_Massage_inven_index=1\n"
            "press HUD/Btn_Staff\nwait 0.3\nstaff_tab 0\nwait 0.2\nbusiness_open 2\nwait 0.3\n"
            "press UI-Popup_Staff_Business_Detail/Panel/Field_Employee/Btn_Employee\nwait 0.5\n"
            "press HUD/Btn_Staff\nwait 0.3\nstaff_tab 0\nbusiness_open 2\nwait 0.7\ndump " + dir.file("hired.json") + "\n"
            "hide UI-Popup_Staff_Business_Detail\nstaff_open massage 0\nwait 0.3\ntrain\nwait 0.2\n"
            "press UI-Popup_Staff_Massage_Training/Panel/Btn_Confirm\nwait 0.3\ndump " + dir.file("trained.json") + "\n"
            "press UI-Popup_Staff_Massage_Training_Result/Panel/Btn_Confirm\nwait 0.3\n"
            "dismiss\nwait 0.2\npress UI-Popup_Staff_Massage_Confirm_Dismiss/Panel/Btn_Confirm\nwait 0.3\nquit\n");
  auto flow = run_headless(user + " --until Main --script " + quote(dir.file("flow.txt")));
  ASSERT_EQ(flow.status, 0) << flow.output;

  auto hired = testsupport::read_json(dir.file("hired.json"));
  const auto& rows = hired["business"]["rows"];
  // Row 2 is the one the script opened and hired. Across these checks 2 stands for hired and 1 for
  // unlocked but not hired.
  EXPECT_EQ(rows[2]["get"], 2);
  EXPECT_EQ(rows[4]["get"], 1);  // the wig staff, unlocked by the stand
  EXPECT_EQ(hired["currencies"]["balances"]["honor"], 8.0);
  const auto& detail = hired["business"]["detail"];
  EXPECT_EQ(detail["upgrade_group"], true);
  EXPECT_EQ(detail["price"], "12000");
  EXPECT_EQ(detail["ad"], true);
  // Only the minutes are compared. The script waits 0.5 + 0.3 + 0.7 = 1.5 s between the hire and
  // the dump, so the countdown has already moved on and its seconds would make the check brittle.
  EXPECT_EQ(detail["remain"].get<std::string>().substr(0, 4), "49m ");

  auto trained = testsupport::read_json(dir.file("trained.json"));
  // The script set this row to level 2, so one training gives 3. The dump is taken before the
  // result popup is confirmed, so the level is already raised by then.
  EXPECT_EQ(trained["staff"]["massage"][0]["Staff_Massage_lv"], 3);
  EXPECT_EQ(trained["staff"]["massage"][0]["Staff_Massage_training"], 1);
  // 60 + 100 - 80 leaves 80.
  EXPECT_EQ(trained["currencies"]["balances"]["churu"], 60 + 100 - 80);  // the starting 60, the 100 added

  // The dismissal comes after the last dump of the second run, so its effect is read here, from
  // the saved game.
  dir.write("load.txt", "wait 1\ndump " + dir.file("loaded.json") + "\nquit\n");
  auto load = run_headless(user + " --until Main --script " + quote(dir.file("load.txt")));
  ASSERT_EQ(load.status, 0) << load.output;
  auto loaded = testsupport::read_json(dir.file("loaded.json"));
  EXPECT_EQ(loaded["staff"]["massage"][0]["Staff_Massage_get"], 0);
  // Dismissal clears the get flag but leaves the training mark on the row, so a row with training
  // 1 need not be a current employee.
  EXPECT_EQ(loaded["staff"]["massage"][0]["Staff_Massage_training"], 1);
  // The slot held index 0 before; -1 marks it empty, since 0 is a valid row.
  EXPECT_EQ(loaded["staff"]["massage_slots"][0]["Staff_Massage_inven_index"], -1);
  EXPECT_EQ(loaded["business"]["rows"][2]["get"], 2);
}

}  // namespace
