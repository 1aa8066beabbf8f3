// Hiring through the headless driver: a new game with the tutorial done, the rest room's hire
// desk, a massage hire and the pick; the next start loads the hire from the save files.
#include <gtest/gtest.h>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

TEST(StaffDriver, DeskHireAndPickAreSaved) {
  ScratchDir dir("staff");
  const std::string user = " --user-dir " + quote(dir.file("user"));
  dir.write("first.txt", "tutorial-done\nwait 2\nquit\n");
  auto first = run_headless(user + " --until Main --script " + quote(dir.file("first.txt")));
  ASSERT_EQ(first.status, 0) << first.output;

  dir.write("hire.txt", "wait 2\nhide UI-Popup_Attendance\nswipe W\nwait 1\ndesk\nwait 0.5\n"
                        "press UI-Popup_Employee_Staff_Select/Panel/Btn_Massage\nwait 0.2\ndump " +
                            dir.file("result.json") + "\npress UI-Popup_Employee_Staff_Result/Panel/Btn_Pick\nwait 0.5\nquit\n");
  auto hire = run_headless(user + " --until Main --script " + quote(dir.file("hire.txt")));
  ASSERT_EQ(hire.status, 0) << hire.output;
  auto shown = testsupport::read_json(dir.file("result.json"));
  EXPECT_EQ(shown["staff"]["pending"], true);
  EXPECT_EQ(shown["staff"]["staff_class"], "Massage");

  dir.write("load.txt", "wait 1\ndump " + dir.file("loaded.json") + "\nquit\n");
  auto load = run_headless(user + " --until Main --script " + quote(dir.file("load.txt")));
  ASSERT_EQ(load.status, 0) << load.output;
  auto loaded = testsupport::read_json(dir.file("loaded.json"));
  EXPECT_EQ(loaded["staff"]["massage"][0]["Staff_Massage_get"], 1);
  EXPECT_EQ(loaded["staff"]["massage"][0]["Staff_Massage_lv"], 1);
  EXPECT_EQ(loaded["staff"]["massage_slots"][0]["Staff_Massage_inven_index"], 0);
  EXPECT_EQ(loaded["currencies"]["balances"]["churu"], 60 - 30);  // a hire of the starting 60
}

// The dump's massage and hair rows carry the stats the game derives from kind and level, as the
// row holds them after an edit: massage kind 2 at level 3, hair kind 1 at level 4.
TEST(StaffDriver, DumpShowsDerivedStats) {
  ScratchDir dir("staff-derived");
  dir.write("s.txt",
            "tutorial-done\nwait 1\nstaff_set massage 0 Staff_Massage_stat=2 Staff_Massage_lv=3\n"
            "staff_set hair 0 Staff_Hair_stat=1 Staff_Hair_lv=4\ndump " +
                dir.file("d.json") + "\nquit\n");
  auto run =
      run_headless(" --user-dir " + quote(dir.file("user")) + " --until Main --script " + quote(dir.file("s.txt")));
  ASSERT_EQ(run.status, 0) << run.output;
  const auto staff = testsupport::read_json(dir.file("d.json"))["staff"];
  const auto& massage = staff["massage"][0];
  EXPECT_DOUBLE_EQ(massage["Staff_Massage_speed"].get<double>(), 0.65);
  EXPECT_EQ(massage["Staff_Massage_tip"], 94);
  EXPECT_EQ(massage["Staff_Massage_hp"], 31);
  const auto& hair = staff["hair"][0];
  EXPECT_DOUBLE_EQ(hair["Staff_Hair_speed"].get<double>(), 0.7);
  EXPECT_EQ(hair["Staff_Hair_tip"], 130);
  EXPECT_EQ(hair["Staff_Hair_material"], 4);
  EXPECT_EQ(hair["Staff_Hair_hp"], 69);
  // The business rows keep theirs.
  EXPECT_TRUE(staff["business"][0].contains("upgrade_price"));
}

}  // namespace
