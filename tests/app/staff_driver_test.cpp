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
  EXPECT_EQ(loaded["currencies"]["balances"]["churu"], 0);
}

}  // namespace
