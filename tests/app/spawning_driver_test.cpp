// Guest arrivals, the promote button, boost mode and night through the headless driver: a seeded
// run in play past the 180 s that allow special guests.
#include <gtest/gtest.h>

#include <cmath>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

const std::string kArgs = " --seed 7 --set network_reachability=online --clock \"3/5/2024 10:00:00 AM\" --until Main";

// A saved game whose opening tutorial is done, then one run of `script` in play.
nlohmann::json play(ScratchDir& dir, const std::string& script) {
  const std::string user = " --user-dir " + quote(dir.file("user"));
  dir.write("first.txt", "tutorial-done\nquit\n");
  auto first = run_headless(user + kArgs + " --script " + quote(dir.file("first.txt")));
  EXPECT_EQ(first.status, 0) << first.output;
  dir.write("play.txt", script);
  auto r = run_headless(user + kArgs + " --script " + quote(dir.file("play.txt")) + " --dump " + quote(dir.file("out.json")));
  EXPECT_EQ(r.status, 0) << r.output;
  return testsupport::read_json(dir.file("out.json"));
}

TEST(SpawningDriver, DecisionsPromotesABoostAtNightInOneSeededRun) {
  ScratchDir dir("spawning");
  std::string script =
      "wait 200\n"
      "spawn 50\n"
      "spawn 95\n"  // the bird's row is still locked: an ordinary guest of type 0
      "spawn 98\n"  // no special row open yet: an ordinary guest
      "guest leave ordinary\n";
  for (int i = 0; i < 10; ++i) script += "promote\n";
  script +=
      "boost offer\n"
      "boost start\n"
      "wait 0.5\n"
      "night 0\n"
      "night switch\n"
      "wait 1\n";
  auto d = play(dir, script);
  const auto& s = d["spawning"];
  ASSERT_TRUE(s["present"].get<bool>()) << d.dump(1);
  EXPECT_TRUE(s["isSpecialGuest"].get<bool>());

  // The three fixed decisions, in order, before the tenth press's own decision.
  std::vector<nlohmann::json> fixed;
  for (const auto& r : s["records"])
    if (r["source"] == "decision" && r["draw"].get<int>() >= 0 && (r["draw"] == 50 || r["draw"] == 95 || r["draw"] == 98))
      fixed.push_back(r);
  ASSERT_GE(fixed.size(), 3u) << s["records"].dump(1);
  const auto n = fixed.size();
  EXPECT_EQ(fixed[n - 3]["branch"], "ordinary");
  EXPECT_EQ(fixed[n - 2]["branch"], "bird");
  EXPECT_EQ(fixed[n - 2]["guest"], "ordinary");
  EXPECT_EQ(fixed[n - 2]["promote_type"], 0);
  EXPECT_EQ(fixed[n - 1]["branch"], "special");
  EXPECT_EQ(fixed[n - 1]["guest"], "ordinary");
  EXPECT_EQ(fixed[n - 1]["place"][1], 4.0);

  // Ten presses: the panel emptied, the tenth called a guest in.
  EXPECT_EQ(s["Promote_Count"], 0);
  EXPECT_FALSE(s["promote_shown"].get<bool>());
  const auto& last = s["records"].back();
  EXPECT_EQ(last["source"], "decision");  // the tenth press's

  // A second into the boost, at night.
  const auto& b = s["boost"];
  EXPECT_NEAR(b["BoostTime"].get<double>(), 298.5, 0.05);
  EXPECT_EQ(b["label"], "4m 58s");
  EXPECT_EQ(b["fill"], 1.0);
  EXPECT_TRUE(b["offer_shown"].get<bool>());
  EXPECT_TRUE(b["pulsing"].get<bool>());
  EXPECT_TRUE(s["isNight"].get<bool>());
  EXPECT_TRUE(s["night_overlay_shown"].get<bool>());
  EXPECT_EQ(s["night_background_alpha"], 1.0);
  EXPECT_EQ(d["sound"]["current_BGM"], 2);
  EXPECT_GE(s["guests_shown"]["ordinary"].get<int>(), 3);
}

// The promotion hint's own bobbing, which nothing in the game starts: local y to 60 in 1 s, linear,
// and back, without end. Honor 200 keeps the main loop's hint away.
TEST(SpawningDriver, ThePromotionHintsOwnMovingGoesToSixtyAndBackEverySecond) {
  ScratchDir dir("spawning-promote-guide");
  play(dir, "currency honor +200\nwait 1\ndump " + dir.file("before.json") + "\npromote-guide moving\nwait 0.5\ndump " +
                dir.file("half.json") + "\nwait 0.5\ndump " + dir.file("top.json") + "\nwait 1\ndump " +
                dir.file("back.json") + "\n");
  const auto guide = [&](const char* name) {
    return testsupport::read_json(dir.file(name))["spawning"]["promote_guide"];
  };
  const auto before = guide("before.json");
  ASSERT_TRUE(before.is_object()) << before;
  EXPECT_EQ(before["shown"], false);
  const double start = before["y"];
  ASSERT_GT(std::abs(start - 60), 10) << "the hint starts away from the top";
  // One frame of 1/60 s moves the hint by at most about one unit.
  EXPECT_EQ(guide("half.json")["shown"], true);
  EXPECT_NEAR(guide("half.json")["y"].get<double>(), (start + 60) / 2, 1.5);
  EXPECT_NEAR(guide("top.json")["y"].get<double>(), 60, 1.5) << "the top at 1 s";
  EXPECT_NEAR(guide("back.json")["y"].get<double>(), start, 1.5) << "back at the start at 2 s";
  EXPECT_EQ(guide("back.json")["shown"], true);
}

TEST(SpawningDriver, BadArgumentsAreErrorsNamingTheLine) {
  ScratchDir dir("spawning-bad");
  for (const char* line :
       {"spawn 100", "boost later", "guest leave Dragon", "night dusk", "guest stay Cricket", "promote-guide stop"}) {
    dir.write("bad.txt", std::string(line) + "\n");
    auto r = run_headless(" --user-dir " + quote(dir.file("user")) + kArgs + " --script " + quote(dir.file("bad.txt")));
    EXPECT_EQ(r.status, 2) << line << "\n" << r.output;
    EXPECT_NE(r.output.find("line 1"), std::string::npos) << line << "\n" << r.output;
  }
}

}  // namespace
