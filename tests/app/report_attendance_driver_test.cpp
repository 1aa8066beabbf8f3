// The report book, the result popup and the attendance board through the headless driver: a
// claim at the start of play pays day 1 and its flyer closes the board; the book lists a
// completed report with its date and pays its honor once; the result picture's flight shows in
// the dump.
#include <gtest/gtest.h>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

const std::string kOnline = " --set network_reachability=online";

TEST(ReportAttendanceDriver, TheBoardPaysDayOneAndTheBookPaysItsHonorOnce) {
  ScratchDir dir("report-attendance");
  const std::string user = " --user-dir " + quote(dir.file("user")) + kOnline + " --clock \"6/15/2024 10:00:00 AM\"";
  dir.write("s.txt",
            "tutorial-done\nwait 1\nhide UI-Popup_Attendance\nreport 0\nwait 1.32\ndump " + dir.file("flying.json") +
                "\nwait 1\nreport-result confirm\nwait 1\n"
                "report-book open\nwait 0.2\nreport-book honor 0\nwait 1\ndump " + dir.file("book.json") +
                "\nreport-book zoom 0\ndump " + dir.file("zoom.json") + "\nquit\n");
  auto r = run_headless(user + " --until Main --script " + quote(dir.file("s.txt")));
  ASSERT_EQ(r.status, 0) << r.output;

  auto flying = testsupport::read_json(dir.file("flying.json"))["reports"]["Cur_Popup_Report"]["picture"];
  EXPECT_NEAR(flying["position"][0].get<double>(), 0, 1e-6);
  EXPECT_NEAR(flying["position"][1].get<double>(), 133, 1e-6);
  EXPECT_NEAR(flying["scale"].get<double>(), 1.1, 1e-6);
  EXPECT_NEAR(flying["rotation"].get<double>(), 375, 1e-6);

  auto book = testsupport::read_json(dir.file("book.json"))["report_book"];
  EXPECT_EQ(book["count"], "1 / 57");
  ASSERT_EQ(book["cards"].size(), 2u);
  EXPECT_EQ(book["cards"][0]["index"], 1000);
  EXPECT_EQ(book["cards"][0]["date"], "06/15/2024");
  EXPECT_EQ(book["cards"][0]["honor_value"], "+ 10");
  EXPECT_EQ(book["cards"][1]["empty"], true);
  auto zoom = testsupport::read_json(dir.file("zoom.json"))["report_book"]["zoom"];
  EXPECT_EQ(zoom["picture"], "Cut_Scene_00");
}

// A week on the device clock: each new day is seen by the minute's save, and the board is
// shown in claim mode as the start of play does.
TEST(ReportAttendanceDriver, AWeekPaysOnScheduleAndTheEighthDayStartsTheBoardAgain) {
  ScratchDir dir("attendance-week");
  const std::string user = " --user-dir " + quote(dir.file("user")) + kOnline + " --clock \"6/15/2024 10:00:00 AM\"";
  const auto dump = [&](const std::string& name) { return "dump " + dir.file(name + ".json") + "\n"; };
  std::string s = "tutorial-done\nwait 1\nguests-leave\n";
  for (int day = 1; day <= 8; ++day) {
    const std::string d = std::to_string(day);
    if (day > 1) s += "clock +86400\nwait 61\nguests-leave\nattendance claim\n";
    s += dump("shown" + d) + "attendance press\n" + dump("pressed" + d) + "wait 1\n" + dump("landed" + d);
  }
  // A second press after today's claim only closes; a new day in view mode takes the next day.
  s += "attendance claim\nattendance press\n" + dump("again") + "clock +86400\nwait 61\nguests-leave\n" +
       "attendance view\n" + dump("view") + "attendance press\n" + dump("view_pressed") + "quit\n";
  dir.write("s.txt", s);
  auto r = run_headless(user + " --until Main --script " + quote(dir.file("s.txt")));
  ASSERT_EQ(r.status, 0) << r.output;

  const auto read = [&](const std::string& name) { return testsupport::read_json(dir.file(name + ".json")); };
  const auto balance = [](const nlohmann::json& j, const char* kind) { return j["currencies"]["balances"][kind].get<double>(); };
  for (int day = 1; day <= 8; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    const std::string d = std::to_string(day);
    const auto shown = read("shown" + d), pressed = read("pressed" + d), landed = read("landed" + d);
    const int today = (day - 1) % 7;
    const auto& board = shown["attendance"];
    ASSERT_EQ(board["shown"], true) << board;
    EXPECT_EQ(board["curAttendNum"], today);
    EXPECT_EQ(board["days"][today]["today"], true);
    EXPECT_EQ(board["days"][today]["caption"], "Day " + std::to_string(today + 1));
    EXPECT_EQ(board["closers"]["back"], false);
    EXPECT_EQ(board["closers"]["tap_anywhere"], false);
    if (day == 8) {
      for (const auto& row : board["rows"]) EXPECT_EQ(row["get"], 0) << "the full board is cleared first";
    }
    // Saved before the flyers land; apples on days 1, 3, 5, 7, 50 churu on days 2, 4, 6, 7.
    EXPECT_EQ(pressed["attendance"]["rows"][today]["get"], 1);
    EXPECT_EQ(pressed["attendance"]["GetAttendance"], 1);
    const bool apples = today % 2 == 0, churu = today % 2 == 1 || today == 6;
    EXPECT_EQ(pressed["quest_lines"]["flyers"]["apple"], apples ? 1 : 0);
    EXPECT_EQ(pressed["quest_lines"]["flyers"]["churu"], churu ? 1 : 0);
    const int base = pressed["massage_room"]["Get_AttendApple"];  // the owned counter's capacity
    EXPECT_EQ(balance(landed, "apple") - balance(pressed, "apple"), apples ? base : 0);
    EXPECT_EQ(balance(landed, "churu") - balance(pressed, "churu"), churu ? 50 : 0);
    EXPECT_EQ(landed["attendance"]["shown"], false) << "the first flyer to land closes the board";
  }
  const auto again = read("again");
  EXPECT_EQ(again["attendance"]["shown"], false);
  EXPECT_EQ(again["quest_lines"]["flyers"]["apple"], 0);
  EXPECT_EQ(balance(again, "apple"), balance(read("landed8"), "apple"));

  const auto view = read("view")["attendance"];
  EXPECT_EQ(view["GetAttendance"], 0);
  EXPECT_EQ(view["closers"]["tap_anywhere"], true);
  for (const auto& day : view["days"]) EXPECT_EQ(day["today"], false);
  EXPECT_EQ(view["days"][0]["check"], true);
  const auto view_pressed = read("view_pressed");
  EXPECT_EQ(view_pressed["attendance"]["rows"][1]["get"], 1) << "the first unreceived day";
  EXPECT_EQ(view_pressed["quest_lines"]["flyers"]["churu"], 1);
}

}  // namespace
