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

}  // namespace
