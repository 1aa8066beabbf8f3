// The skill board through the headless driver: a tap opens the grid, a row the detail window,
// learning spends apples; the driver's flag and quest commands steer the tutorial and guide
// paths.
#include <gtest/gtest.h>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

// Plays the skill board by script in the headless program and judges it by the JSON dumps the
// script asks for. SetUp makes a first run that finishes the tutorial, and the tests start again
// on the same user folder, so they begin from that progress. Snapshots taken at several points of
// one run are then compared with each other.
struct SkillRun : ::testing::Test {
  ScratchDir dir{"skill-board"};
  // Members are initialised in the order they are declared, so this must stay below dir, which it
  // uses.
  std::string user = " --user-dir " + quote(dir.file("user"));
  void SetUp() override {
    dir.write("first.txt", "tutorial-done\nwait 2\nquit\n");
    auto first = run_headless(user + " --until Main --script " + quote(dir.file("first.txt")));
    // A fatal failure in SetUp keeps the test body from running without a saved game.
    ASSERT_EQ(first.status, 0) << first.output;
  }
  nlohmann::json skills(const std::string& name) {
    return testsupport::read_json(dir.file(name + ".json"))["massage_skills"];
  }
  std::string dump_line(const std::string& name) { return "dump " + dir.file(name + ".json") + "\n"; }
};

TEST_F(SkillRun, TheBoardOpensTheGridARowTheDetailAndLearningSpendsApples) {
  // The guide flag and quest are set before the tap, so the grid opens with the guide already on.
  // Each dump comes before the next press and so keeps the state that press changes.
  dir.write("s.txt", "wait 2\nhide UI-Popup_Attendance\nflag GuideQuestManager.isGuide 1\nquest guide 100\ntap MassageRoom/SkillBoard\nwait 0.5\n" +
                         dump_line("grid") + "press UI-Popup_Massage_Skill/Skill_00\nwait 0.1\n" + dump_line("info") +
                         "press UI-Popup_Massage_Skill_Info/Btn_Learn\nwait 0.1\n" + dump_line("learned") + "quit\n");
  auto r = run_headless(user + " --until Main --script " + quote(dir.file("s.txt")));
  ASSERT_EQ(r.status, 0) << r.output;
  const auto grid = skills("grid");
  EXPECT_EQ(grid.at("window_open"), true);
  ASSERT_EQ(grid.at("window_rows").size(), 40u);
  EXPECT_EQ(grid.at("window_rows").at(0).at("button"), true);
  EXPECT_EQ(grid.at("window_rows").at(1).at("lock"), true);
  EXPECT_EQ(grid.at("scroll"), false) << "the guide arrow holds the grid";
  EXPECT_EQ(grid.at("guide_arrow").at(0), 0.0);

  const auto info = skills("info");
  ASSERT_TRUE(info.contains("info")) << info;
  EXPECT_EQ(info.at("info").at("learning_view"), true) << info;
  EXPECT_EQ(info.at("info").at("price"), "100");
  EXPECT_EQ(grid.at("guide_arrow").is_array(), true);
  // The arrow may be absent or null; contains() goes first because at() throws on a missing key.
  EXPECT_TRUE(!info.contains("guide_arrow") || info.at("guide_arrow").is_null()) << "a row tap hides the arrow";

  const auto learned = testsupport::read_json(dir.file("learned.json"));
  EXPECT_EQ(learned.at("massage_skills").at("rows").at(0).at("get"), 1);
  EXPECT_FALSE(learned.at("massage_skills").contains("info")) << "the detail window hides";
  // The price is taken from the balance in the grid dump, so the starting sum does not matter: 500
  // there would require 400 here.
  EXPECT_EQ(learned.at("currencies").at("balances").at("apple"),
            testsupport::read_json(dir.file("grid.json"))["currencies"]["balances"]["apple"].get<int>() - 100);
}

TEST_F(SkillRun, BadFlagAndQuestCommandsAreRefused) {
  for (const char* line : {"flag TutorialManager.Nothing 1", "flag Tutorial_MassageSkill 1",
                           "flag GuideQuestManager.isGuide 2", "quest story 100", "quest guide x"}) {
    // One bad line per run, so each refusal is seen by itself.
    dir.write("s.txt", std::string("wait 1\n") + line + "\nquit\n");
    auto r = run_headless(user + " --until Main --script " + quote(dir.file("s.txt")));
    EXPECT_EQ(r.status, 2) << line << "\n" << r.output;
  }
}

}  // namespace
