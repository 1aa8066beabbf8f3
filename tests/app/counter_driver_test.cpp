// The checkout counter through the headless driver, across restarts: once every massage-room
// object is owned the counter earns its rate after a minute of play; a click opens the reward
// popup; the ad doubles what is paid; what is stored survives a restart.
#include <gtest/gtest.h>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::read_json;
using testsupport::run_headless;
using testsupport::ScratchDir;

// Three runs of the driver share one user folder. The first finishes the tutorial, the second
// plays the whole flow and dumps the state at six points, and the third only loads what was saved.
// Each status is asserted before a dump is read, since a failed run may leave no dump to parse.
TEST(CounterDriver, EarnsOpensItsPopupPaysTwiceAfterTheAdAndKeepsItsApplesAcrossARestart) {
  ScratchDir dir("counter");
  const std::string user = " --user-dir " + quote(dir.file("user"));
  std::filesystem::create_directories(dir.path / "user");
  dir.write("user/prefs.json", R"({"TutorialFinish": 1})");  // rewarded ads are open
  dir.write("first.txt", "tutorial-done\nwait 2\nquit\n");
  auto first = run_headless(user + " --until Main --script " + quote(dir.file("first.txt")));
  ASSERT_EQ(first.status, 0) << first.output;

  const auto dump = [&](const std::string& name) { return "dump " + dir.file(name + ".json") + "\n"; };
  // The order of the dumps carries the test: "open" comes before the button press, "asked" after
  // the press but before the ad ends, "paid" once the popup has had four seconds to go. The 61
  // seconds put the first reading just past a full minute.
  dir.write("play.txt", "wait 1\nhide UI-Popup_Attendance\ncheat massage-objects\n" + dump("start") + "wait 61\n" + dump("minute") +
                            "tap MassageRoom/Counter\nwait 0.1\n" + dump("open") +
                            "press UI-Popup_Confirm_Counter_Apple/Btn_ADReward\n" + dump("asked") +
                            "ad watched\nwait 4\n" + dump("paid") + "wait 60\n" + dump("again") + "quit\n");
  auto play = run_headless(user + " --until Main --script " + quote(dir.file("play.txt")));
  ASSERT_EQ(play.status, 0) << play.output;

  const auto start = read_json(dir.file("start.json"));
  const auto& c0 = start["counter"];
  ASSERT_EQ(c0["present"], true) << c0;
  // Both numbers come from the dump, so the test follows the game data. They must be above zero:
  // with nothing earned, the later sums would hold even if nothing were paid.
  const int rate = c0["rate"], capacity = c0["capacity"];
  ASSERT_GT(rate, 0);
  ASSERT_GT(capacity, 0);
  EXPECT_EQ(c0["collider"], true);

  const auto c1 = read_json(dir.file("minute.json"))["counter"];
  // One minute earns the rate, but never more than fits: a rate of 30 with a capacity of 20 would
  // store 20, and the ad would then pay 40.
  const int earned = std::min(rate, capacity);
  EXPECT_EQ(c1["stored"], earned) << c1;
  EXPECT_EQ(c1["marker"], std::to_string(earned));

  const auto c2 = read_json(dir.file("open.json"))["counter"];
  ASSERT_TRUE(c2["popup"].is_object()) << c2;
  EXPECT_EQ(c2["popup"]["amount"], "<sprite name=\"Icon_Apple\">+ " + std::to_string(earned));
  EXPECT_EQ(c2["popup"]["Btn_Reward"], true);
  EXPECT_EQ(c2["popup"]["Btn_ADReward"], true);

  const auto c3 = read_json(dir.file("asked.json"))["counter"];
  // Once the ad has been asked for, neither button may be offered, or the same apples could be
  // claimed a second time.
  EXPECT_EQ(c3["popup"]["Btn_Reward"], false);
  EXPECT_EQ(c3["popup"]["Btn_ADReward"], false);

  const auto paid = read_json(dir.file("paid.json"));
  // The "asked" dump is the baseline because nothing has been paid yet at that point, so the
  // difference is the payout alone.
  const auto asked = read_json(dir.file("asked.json"));
  EXPECT_TRUE(paid["counter"]["popup"].is_null());
  EXPECT_EQ(paid["currencies"]["record"]["UserData_Apple"].get<int>(),
            asked["currencies"]["record"]["UserData_Apple"].get<int>() + 2 * earned);

  // About 64 seconds pass between the end of the ad and this dump, so one more minute is earned.
  // Holding exactly that amount shows that the payout emptied the store: at a rate of 10 and a
  // capacity of 100, a store left full would now hold 20.
  const auto c4 = read_json(dir.file("again.json"))["counter"];
  EXPECT_EQ(c4["stored"], earned);

  dir.write("back.txt", dump("back") + "quit\n");
  auto back = run_headless(user + " --until Main --script " + quote(dir.file("back.txt")));
  ASSERT_EQ(back.status, 0) << back.output;
  const auto c5 = read_json(dir.file("back.json"))["counter"];
  // A lower bound, since the start may add to the store but must not lose from it.
  EXPECT_GE(c5["stored"].get<int>(), earned) << c5;
  EXPECT_LT(c5["AppleTime"].get<double>(), 5.0) << "the play timer starts afresh";
}

}  // namespace
