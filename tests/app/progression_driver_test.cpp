// Quests, reports and the store through the headless driver: the start-of-play report after
// ten at night shows its result popup and confirm closes it; the count, draw and report commands
// reach the tables; the dump sections show them.
#include <gtest/gtest.h>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

const std::string kOnline = " --set network_reachability=online";
// A seed whose one-in-twenty roll at the start of play hits (the late-night report, position 47),
// after the litter piles of the half hour away have drawn their spots.
const std::string kLuckySeed = " --seed 9";

TEST(ProgressionDriver, TheLateNightReportShowsItsResultAndConfirmClosesIt) {
  ScratchDir dir("progression-night");
  const std::string user = " --user-dir " + quote(dir.file("user")) + kOnline;
  dir.write("first.txt", "tutorial-done\nwait 2\nquit\n");
  auto first = run_headless(user + " --clock \"6/15/2024 11:00:00 PM\" --until Main --script " + quote(dir.file("first.txt")));
  ASSERT_EQ(first.status, 0) << first.output;

  dir.write("night.txt",
            "wait 2\nhide UI-Popup_Attendance\ndump " + dir.file("shown.json") +
                "\nreport-result confirm\nwait 1\n"
                "count achievement 1 250\ncount daily 2 40\ndaily-draw 0\nreport -1\nreport 57\nreport 2\n"
                "dump " + dir.file("after.json") + "\nquit\n");
  auto r = run_headless(user + " --clock \"6/15/2024 11:30:00 PM\"" + kLuckySeed + " --until Main --script " +
                        quote(dir.file("night.txt")));
  ASSERT_EQ(r.status, 0) << r.output;

  auto shown = testsupport::read_json(dir.file("shown.json"));
  const auto& night = shown["reports"]["rows"][47];
  EXPECT_EQ(night["get"], 1);
  EXPECT_EQ(night["count"], night["max"]);
  EXPECT_EQ(night["day"].get<std::string>().rfind("6/15/2024 11:30:", 0), 0u) << night["day"];
  ASSERT_TRUE(shown["reports"]["Cur_Popup_Report"].is_object());
  EXPECT_EQ(shown["reports"]["Cur_Popup_Report"]["index"], 1047);
  ASSERT_EQ(shown["popups"].size(), 1u);
  EXPECT_EQ(shown["popups"][0]["name"], "UI-Popup_Report_Result");

  auto after = testsupport::read_json(dir.file("after.json"));
  EXPECT_TRUE(after["popups"].empty());
  EXPECT_TRUE(after["reports"]["Cur_Popup_Report"].is_null());
  EXPECT_EQ(after["reports"]["rows"][2]["count"], 1);
  int reports_done = 0;
  for (const auto& row : after["reports"]["rows"]) reports_done += row["get"].get<int>();
  EXPECT_EQ(reports_done, 1);  // positions -1 and 57 counted nothing
  // Achievement 17 counted the report; the apples went to every code-1 row.
  for (const auto& row : after["quests"]["achievements"]["rows"]) {
    if (row["type"] == 17) {
      EXPECT_EQ(row["count"], 1);
    }
    if (row["type"] == 1) {
      EXPECT_EQ(row["count"], 250);
    }
  }
  EXPECT_EQ(after["quests"]["milestones"].size(), 9u);
  EXPECT_TRUE(after["store"]["present"]);
  EXPECT_EQ(after["store"]["Check_BoosterPack"], false);
  EXPECT_EQ(after["store"]["apple"].size(), 5u);
}

TEST(ProgressionDriver, BadArgumentsAreErrorsNamingTheLine) {
  ScratchDir dir("progression-bad");
  for (const char* line : {"count gold 1 2", "count daily x 2", "daily-draw 2", "report two", "report-result spin"}) {
    dir.write("s.txt", std::string(line) + "\n");
    auto r = run_headless(" --user-dir " + quote(dir.file("user")) + kOnline + " --until Main --script " + quote(dir.file("s.txt")));
    EXPECT_EQ(r.status, 2) << line << "\n" << r.output;
    EXPECT_NE(r.output.find("line 1"), std::string::npos) << r.output;
  }
}

}  // namespace
