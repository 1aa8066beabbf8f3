// The staff window, a detail window with its instant rest and the send-to-rest window through
// the headless driver: a resting entry's countdown, the ad reward on the resting member's cushion
// and a seat from the send-to-rest window, read from the dump.
#include <gtest/gtest.h>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

TEST(StaffWindowsDriver, RestingEntryInstantRestAndSendToRest) {
  ScratchDir dir("staff-windows");
  const std::string user = " --user-dir " + quote(dir.file("user"));
  dir.write("first.txt", "tutorial-done\nwait 2\nquit\n");
  auto first = run_headless(user + " --until Main --script " + quote(dir.file("first.txt")));
  ASSERT_EQ(first.status, 0) << first.output;
  auto prefs = testsupport::read_json(dir.file("user/prefs.json"));
  prefs["TutorialFinish"] = 1;  // the SDK bridge shows ads once the tutorial is over
  // Written between the two starts, once the first has exited and before the second loads the same
  // folder.
  dir.write("user/prefs.json", prefs.dump());

  // Row 0 is hired and free to be sent to rest, while row 1 is already resting (work 2) on cushion
  // 2 with the same 3725 s in both records. Cushion 1 is bought but left empty, so that
  // rest_window 1 has a seat to fill.
  dir.write("flow.txt",
            "wait 2\nhide UI-Popup_Attendance\n"
            "staff_set massage 0 Staff_Massage_get=1 Staff_Massage_type=2 Staff_Massage_stat=1 Staff_Massage_lv=2 "
            "Staff_Massage_tired=10\n"
            "staff_set massage 1 Staff_Massage_get=1 Staff_Massage_type=4 Staff_Massage_stat=0 Staff_Massage_lv=1 "
            "Staff_Massage_work=2 Staff_Massage_time=3725 Staff_Massage_tired=20\n"
            "slot_set massage 0 Staff_Massage_inven_index=0\nslot_set massage 1 Staff_Massage_inven_index=1\n"
            "rest buy 1\nrest buy 2\ncushion_set 2 staff=1 position=0 time=3725\n"
            "press HUD/Btn_Staff\nwait 0.5\ndump " + dir.file("list.json") + "\n"
            "staff_open massage 1\nwait 0.7\ndump " + dir.file("detail.json") + "\n"
            "press UI-Popup_Staff_Massage_Detail/Panel/Field_Rest/Btn_Rest_Decrease\nad watched\nwait 0.2\n"
            "dump " + dir.file("reward.json") + "\n"
            "rest_window 1\nwait 0.5\ndump " + dir.file("rest.json") + "\n"
            "press UI-Popup_Rest_Staff/Panel/Menu_Massage/panel_Massage_RestStaff/Template_Massage\nwait 0.2\n"
            "dump " + dir.file("seated.json") + "\nquit\n");
  auto flow = run_headless(user + " --until Main --script " + quote(dir.file("flow.txt")));
  ASSERT_EQ(flow.status, 0) << flow.output;

  auto list = testsupport::read_json(dir.file("list.json"))["staff_window"];
  EXPECT_EQ(list["tab"], 1);
  EXPECT_EQ(list["massage"][0]["row"], 0);
  EXPECT_EQ(list["massage"][1]["row"], 1);
  EXPECT_EQ(list["massage"][1]["resting"], true);
  EXPECT_EQ(list["massage"][1]["band"], 2);
  // 3725 s is 1 h 2 min 5 s; the seconds are not shown, so the short waits before this dump do not
  // change the text.
  EXPECT_EQ(list["massage"][1]["countdown"], "<sprite name=\"Icon_Time\">1h 2m");
  EXPECT_EQ(list["massage"][1]["countdown_alpha"], 1.0);
  EXPECT_EQ(list["massage"][2]["hired"], 0);

  auto detail = testsupport::read_json(dir.file("detail.json"))["staff_detail"]["massage"];
  EXPECT_EQ(detail["cushion_num"], 2);
  EXPECT_EQ(detail["resting_panel"], true);
  EXPECT_EQ(detail["rest_button"], false);
  EXPECT_EQ(detail["ad"], true);

  auto reward = testsupport::read_json(dir.file("reward.json"));
  // 3725 - 3600 leaves 125 s, and the scripted waits take under two seconds more.
  const double left = reward["rest_room"]["cushions"][2]["row"]["Cushion_time"].get<double>();
  EXPECT_GT(left, 100);  // an hour off 3725 s, less the seconds the flow took
  EXPECT_LT(left, 126);
  EXPECT_TRUE(reward["staff_detail"].is_null());  // the window closed

  auto rest = testsupport::read_json(dir.file("rest.json"))["rest_window"];
  EXPECT_EQ(rest["cushion_num"], 1);
  // The two hired rows are listed. Row 1 is still resting, as the ad took off just one hour.
  ASSERT_EQ(rest["massage"].size(), 2u);
  EXPECT_EQ(rest["massage"][0]["row"], 0);
  EXPECT_EQ(rest["massage"][1]["resting"], true);
  EXPECT_EQ(rest["massage_null_text"], false);

  auto seated = testsupport::read_json(dir.file("seated.json"));
  // Here 0 is the seated staff member's row, not an empty cushion.
  EXPECT_EQ(seated["rest_room"]["cushions"][1]["row"]["Cushion_staff"], 0);
  EXPECT_EQ(seated["rest_room"]["cushions"][1]["staff"]["work"], 2);
  EXPECT_TRUE(seated["rest_window"].is_null());
}

}  // namespace
