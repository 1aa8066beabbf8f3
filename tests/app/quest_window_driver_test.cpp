// The quest window through the headless driver: the rows and the bonus in the dump, an
// achievement claimed at once, and an ad-doubled one paid twice after the watched ad.
#include <gtest/gtest.h>

#include <filesystem>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

// One script runs the whole flow and dumps the state at five moments; the checks then compare
// those dumps, so the order of the script lines decides what each dump can show.
TEST(QuestWindowDriver, AchievementsPayOnceAndAWatchedAdDoublesTheBonusOffer) {
  ScratchDir dir("quest-window");
  const std::string user = " --user-dir " + quote(dir.file("user"));
  std::filesystem::create_directories(dir.path / "user");
  dir.write("user/prefs.json", R"({"TutorialFinish": 1})");  // rewarded ads are open
  // Returns a script line, not a dump: the file is written when the driver reaches that line.
  const auto dump = [&](const std::string& name) { return "dump " + dir.file(name + ".json") + "\n"; };
  // Row 0 counts days played (honor, no ad); row 54 counts ads asked for (wool, ad-doubled).
  dir.write("s.txt", "tutorial-done\nwait 1\nhide UI-Popup_Attendance\nguests-leave\ncount achievement 0 100\n"
                     "count achievement 18 100\nquest-window open\nwait 1\n" + dump("open") +
                     "quest-window tab 1\nquest-window claim achievement 0\nquest-window claim achievement 54\n" + dump("offer") +
                     "quest-window bonus ad\nad watched\nwait 1\n" + dump("paid") + "quest-window tab 0\n" +
                     dump("tab") + "quest-window close\n" + dump("closed") + "quit\n");
  auto r = run_headless(user + " --until Main --script " + quote(dir.file("s.txt")));
  ASSERT_EQ(r.status, 0) << r.output;

  const auto open = testsupport::read_json(dir.file("open.json"));
  const auto& win = open["quest_window"];
  ASSERT_EQ(win["open"], true) << win;
  EXPECT_EQ(win["tab"], 0);
  EXPECT_EQ(win["achievement_dot"], true);
  ASSERT_EQ(win["achievements"].size(), 55u);
  EXPECT_EQ(win["achievements"][0]["num"], 0);
  EXPECT_EQ(win["achievements"][0]["state"], "claimable");
  EXPECT_EQ(win["achievements"][0]["caption"], "Claim");
  EXPECT_EQ(win["achievements"][0]["reward_set"], "Sprites/Icons_Honor");
  EXPECT_EQ(win["achievements"][0]["icon"], "Quest/Icon_Achievement_00");
  // Row 54 is claimed right after this dump with no more counting, yet the last entry is still in
  // progress, so find a row by its num and not by its place in the list.
  EXPECT_EQ(win["achievements"].back()["state"], "in_progress");
  EXPECT_TRUE(win["bonus"].is_object());

  const auto offer = testsupport::read_json(dir.file("offer.json"))["quest_window"];
  ASSERT_TRUE(offer["bonus_offer"].is_object()) << offer;
  EXPECT_EQ(offer["bonus_offer"]["achievement"], 54);
  // Dumped straight after the claim with no wait between, so the scale is read at its start value.
  EXPECT_EQ(offer["bonus_offer"]["cancel_scale"], 0.0);

  const auto paid = testsupport::read_json(dir.file("paid.json"));
  // Taken before either claim, so the differences below cover both; nothing else in the script may
  // pay honor or wool between the two dumps.
  const auto& before = open["currencies"]["balances"];
  const auto& after = paid["currencies"]["balances"];
  EXPECT_EQ(after["honor"].get<double>() - before["honor"].get<double>(), 20);
  // Row 54 pays 150 wool, and the watched ad makes it 2 * 150 = 300.
  EXPECT_EQ(after["wool"].get<int>() - before["wool"].get<int>(), 300);
  EXPECT_TRUE(paid["quest_window"]["bonus_offer"].is_null());
  const auto tab = testsupport::read_json(dir.file("tab.json"))["quest_window"];
  // The window also opened on tab 0, but the claims were made on tab 1, so this shows the switch
  // back.
  EXPECT_EQ(tab["tab"], 0);
  EXPECT_EQ(tab["daily_shown"], true);
  EXPECT_EQ(testsupport::read_json(dir.file("closed.json"))["quest_window"]["open"], false);
}

}  // namespace
