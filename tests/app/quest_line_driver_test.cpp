// The quest lines through the headless driver: the guide button opens its window, the go button
// closes it with an arrow over the skill board, and the promotion quest's button waits; the Luna
// button pops in at the end of its chapter.
#include <gtest/gtest.h>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

TEST(QuestLineDriver, TheGuideWindowOpensGoesAndWaits) {
  ScratchDir dir{"quest_lines"};
  const std::string user = " --user-dir " + quote(dir.file("user"));
  dir.write("first.txt", "tutorial-done\nwait 2\nquit\n");
  auto first = run_headless(user + " --until Main --script " + quote(dir.file("first.txt")));
  ASSERT_EQ(first.status, 0) << first.output;
  const auto dump = [&](const std::string& name) { return "dump " + dir.file(name + ".json") + "\n"; };
  dir.write("s.txt", "wait 2\n" + dump("start") + "quest open guide\nwait 0.1\n" + dump("open") +
                         "quest press\nwait 0.1\n" + dump("go") + "quest guide 104\nquest open guide\nwait 0.1\n" +
                         dump("wait") + "quit\n");
  auto r = run_headless(user + " --until Main --script " + quote(dir.file("s.txt")));
  ASSERT_EQ(r.status, 0) << r.output;
  const auto lines = [&](const std::string& name) { return testsupport::read_json(dir.file(name + ".json"))["quest_lines"]; };
  const auto start = lines("start");
  EXPECT_EQ(start["guide"]["current"], 100) << start;
  EXPECT_EQ(start["guide"]["button"], true);
  EXPECT_EQ(start["guide"]["light"], false);
  const auto open = lines("open");
  ASSERT_TRUE(open["window"].is_object()) << open;
  EXPECT_EQ(open["window"]["popup"], "UI-Popup_GuideQuest");
  EXPECT_EQ(open["window"]["quest"], 100);
  EXPECT_EQ(open["window"]["progress"], "( 0 / 1 )");
  EXPECT_EQ(open["window"]["label"], "Go");
  const auto go = lines("go");
  EXPECT_TRUE(go["window"].is_null()) << go;
  EXPECT_EQ(go["isGuide"], true);
  EXPECT_EQ(go["arrows"]["GuideArrow_Massage_Skill"], true);
  const auto waits = lines("wait");
  EXPECT_EQ(waits["window"]["quest"], 104) << waits;
  EXPECT_EQ(waits["window"]["progress"], "<sprite=0> ( 0 / 20 )");
  EXPECT_EQ(waits["window"]["pressable"], false);
  EXPECT_EQ(waits["window"]["label"], "Not yet");
}

// The Luna chapter's end pops the Luna button in: from nothing it grows to twice its size in
// 1.1 s, waits, and settles at 0.9 over 0.75 s from 1.75 s on.
TEST(QuestLineDriver, TheLunaButtonPopsInWhenItsChapterEnds) {
  ScratchDir dir{"quest_lines_luna"};
  const std::string user = " --user-dir " + quote(dir.file("user"));
  dir.write("first.txt", "tutorial-done\nwait 2\nquit\n");
  ASSERT_EQ(run_headless(user + " --until Main --script " + quote(dir.file("first.txt"))).status, 0);
  struct Moment {
    const char* wait;  // after the previous moment
    double scale;
  };
  const Moment kMoments[] = {{"0.05", 0.0}, {"1.15", 2.0}, {"1.05", 2.0 - 1.1 * 2 / 3}, {"0.5", 0.9}};
  std::string s = "wait 2\nhide UI-Popup_Attendance\ntutorial show 250\ntutorial skip\n";
  for (std::size_t i = 0; i < std::size(kMoments); ++i)
    s += std::string("wait ") + kMoments[i].wait + "\ndump " + dir.file("m" + std::to_string(i) + ".json") + "\n";
  dir.write("s.txt", s + "quit\n");
  auto r = run_headless(user + " --until Main --script " + quote(dir.file("s.txt")));
  ASSERT_EQ(r.status, 0) << r.output;
  for (std::size_t i = 0; i < std::size(kMoments); ++i) {
    const auto luna = testsupport::read_json(dir.file("m" + std::to_string(i) + ".json"))["quest_lines"]["luna"];
    EXPECT_EQ(luna["button"], true) << i;
    EXPECT_NEAR(luna["scale"].get<double>(), kMoments[i].scale, 0.05) << i << " " << luna;
  }
}

}  // namespace
