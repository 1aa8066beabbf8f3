// The toy train and the business staff through the headless driver: a hired counter staff works,
// a tap sends the train away, seven hours closed bring it back with its reward kind, the reward
// popup shows the reward of that kind, and taking it credits it once and puts the train at rest.
#include <gtest/gtest.h>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

// Two starts on one user folder with fixed clocks stand for a trip that runs while the game is
// closed. The first start sends the train off and saves on quitting; the second, seven hours
// later, finds the reward, opens its popup and takes it. The reward kind is read from the dump
// rather than assumed, and it selects both the expected amount and the balance to compare.
TEST(ToyTrainDriver, ATripComesBackAfterTheGameWasClosedAndPaysOnce) {
  ScratchDir dir{"toy_train"};
  const std::string user = " --user-dir " + quote(dir.file("user"));
  dir.write("first.txt",
            "tutorial-done\nhair-open\ncheat hair-objects\ncurrency honor +1000\n"
            "staff_set business 0 Staff_Business_get=2 Staff_Business_lv=1 Staff_Business_work=1 "
            "Staff_Business_work_time=30\n"
            "wait 1\nhide UI-Popup_Attendance\ntoy-train tap\nwait 12\ndump " +
                dir.file("away.json") + "\nquit\n");
  auto first =
      run_headless(user + " --clock \"3/5/2024 10:00:00 AM\" --until Main --script " + quote(dir.file("first.txt")));
  ASSERT_EQ(first.status, 0) << first.output;
  const auto away = testsupport::read_json(dir.file("away.json"));
  EXPECT_EQ(away["train"]["state"], "away") << away["train"];
  EXPECT_EQ(away["train"]["tap_area"], false);
  // The start seven hours later is 25200 s on, enough to cover what is left of the trip.
  EXPECT_GT(away["train"]["UserData_TrainAdventure_Time"].get<double>(), 21500);
  const auto& counter = away["business"]["work"]["phases"][0];
  EXPECT_EQ(counter["hired"], true) << away["business"]["work"];
  EXPECT_EQ(counter["phase"], "work");
  // Seeded at 30, so a lower value shows the work time running down.
  EXPECT_LT(counter["work_time"].get<double>(), 30);
  EXPECT_EQ(away["business"]["work"]["figures"]["counter"]["shown"], true);

  // The same tap command that sent the train away now opens the reward popup. The popup is dumped
  // before the take, which gives the balance to measure the payment from.
  dir.write("back.txt", "wait 1\nhide UI-Popup_Attendance\nwait 11\ndump " + dir.file("back.json") +
                            "\ntoy-train tap\nwait 0.2\ndump " + dir.file("popup.json") +
                            "\ntoy-train take\nwait 3\ndump " + dir.file("paid.json") + "\nquit\n");
  auto back =
      run_headless(user + " --clock \"3/5/2024 5:00:00 PM\" --until Main --script " + quote(dir.file("back.txt")));
  ASSERT_EQ(back.status, 0) << back.output;
  const auto returned = testsupport::read_json(dir.file("back.json"));
  EXPECT_EQ(returned["train"]["state"], "reward waiting") << returned["train"];
  const int kind = returned["train"]["UserData_TrainAdventure_Reward"].get<int>();
  // The kind must be 1 to 3 before going on, because the choices below would treat any other value
  // as kind 1 or kind 3.
  ASSERT_GE(kind, 1);
  ASSERT_LE(kind, 3);
  const auto popup = testsupport::read_json(dir.file("popup.json"));
  const auto& shown = popup["train"]["popup"];
  ASSERT_TRUE(shown.is_object()) << popup["train"];
  EXPECT_EQ(shown["reward_kind"], kind);
  EXPECT_EQ(popup["train"]["state"], "popup");
  const int rows = 3;  // every train row owned
  // With three rows, kind 2 pays 600 and kind 3 pays 150; -1 marks kind 1, which has a lower bound
  // instead of a fixed amount.
  const int expected = kind == 2 ? 200 * rows : kind == 3 ? 50 * rows : -1;
  if (expected >= 0) {
    EXPECT_EQ(shown["reward_value"], expected);
  } else {
    // At least 1000 * 20 * 3 = 60000.
    EXPECT_GT(shown["reward_value"].get<int>(), 1000 * 20 * rows - 1);
  }
  const auto paid = testsupport::read_json(dir.file("paid.json"));
  EXPECT_EQ(paid["train"]["state"], "at rest") << paid["train"];
  EXPECT_EQ(paid["train"]["UserData_TrainAdventure_Reward"], 0);
  EXPECT_EQ(paid["train"]["tokens_in_flight"], 0);
  const char* balance = kind == 1 ? "apple" : kind == 2 ? "churu" : "wool";
  // The gain between the popup and paid dumps must equal the value shown, so a missing or a
  // doubled credit both fail.
  EXPECT_EQ(paid["currencies"]["balances"][balance].get<long long>() -
                popup["currencies"]["balances"][balance].get<long long>(),
            shown["reward_value"].get<long long>())
      << "credited once";
}

}  // namespace
