// The balances, a counter burst and a toast through the headless driver on the shipped data.
#include <gtest/gtest.h>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

// One script on a fresh user folder, dumped twice: half a second into the counter burst, and again
// three seconds later when it must be over. The first dump proves that the reward is still on its
// way, the second that it arrived once and left nothing on screen.
TEST(CurrencyDriver, BalancesBurstAndToastOnANewGame) {
  ScratchDir dir("currency-flow");
  const std::string user = " --user-dir " + quote(dir.file("user")) + " --set network_reachability=online";
  dir.write("play.txt",
            "wait 1\n"
            "currency apple -200\n"
            "currency honor +60.25 1\n"
            "currency churu +5\n"
            "reward counter 5000\n"
            "wait 0.5\n"
            "toast Waterpark Developed Scheduled\n"
            "dump " + dir.file("burst.json") + "\n"
            "wait 3\n"
            "dump " + dir.file("after.json") + "\n");
  auto r = run_headless(user + " --clock \"3/5/2024 10:00:00 AM\" --until Main --script " + quote(dir.file("play.txt")));
  ASSERT_EQ(r.status, 0) << r.output;

  auto burst = testsupport::read_json(dir.file("burst.json"));
  const auto& c = burst["currencies"];
  // A new game has 1000 apples, so taking 200 leaves 800. The 5000 of the burst are not in the
  // balance yet.
  EXPECT_EQ(c["balances"]["apple"], 800);
  EXPECT_EQ(c["record"]["UserData_Apple"], 800);
  EXPECT_EQ(c["record"]["UserData_Counter_Apple"], 0);  // moved out as the burst began
  // The label keeps one decimal and rounds a half up: 60.25 shows as 60.3, where rounding half to
  // even would give 60.2.
  EXPECT_EQ(c["labels"]["honor"], "60.3");
  EXPECT_EQ(c["labels"]["churu"], "65");
  EXPECT_EQ(c["milestones"]["honor_50"], 1);
  EXPECT_EQ(c["sequences"]["counter"]["pending"], true);
  // The number of flyers is checked as a range, both ends included. The pool's total of 30 is
  // above the largest count allowed here.
  const int flyers = c["sequences"]["counter"]["flyers"];
  EXPECT_GE(flyers, 20);
  EXPECT_LE(flyers, 24);
  EXPECT_GT(burst["pools"]["CounterReward_Apple"]["shown"].get<int>(), 0);
  EXPECT_EQ(burst["pools"]["CounterReward_Apple"]["total"], 30);
  EXPECT_EQ(burst["toast"]["canvas"], true);
  EXPECT_EQ(burst["toast"]["text"], "The water park is planned for a later stage!");

  auto after = testsupport::read_json(dir.file("after.json"));
  // 800 + 5000: the reward is credited once, between the two dumps. The label must have caught up
  // with the balance, and every flyer must be back in the pool.
  EXPECT_EQ(after["currencies"]["balances"]["apple"], 5800);
  EXPECT_EQ(after["currencies"]["labels"]["apple"], "5800");
  EXPECT_EQ(after["currencies"]["sequences"]["counter"]["pending"], false);
  EXPECT_EQ(after["pools"]["CounterReward_Apple"]["shown"], 0);
  EXPECT_EQ(after["toast"]["canvas"], false);
}

// A currency name the command does not know ends the run with status 2, and the message must
// repeat the offending word so that the script's writer can find it.
TEST(CurrencyDriver, BadArgumentsNameTheLine) {
  ScratchDir dir("currency-bad");
  dir.write("bad.txt", "currency gold +5\n");
  auto r = run_headless(" --user-dir " + quote(dir.file("user")) +
                        " --set network_reachability=online --until Main --script " + quote(dir.file("bad.txt")));
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_NE(r.output.find("gold"), std::string::npos) << r.output;
}

}  // namespace
