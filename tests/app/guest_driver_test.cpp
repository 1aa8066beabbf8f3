// The guest kinds, the pool and the waiting line through the headless driver: three guests join
// the line at the door, the head leaves for the free table when a seat frees, a kind is collected, and bad counts
// are refused.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

TEST(GuestDriver, TheLineFormsAtTheDoorAndMovesUpWhenTheHeadLeaves) {
  ScratchDir dir("guest-line");
  const std::string user = " --user-dir " + quote(dir.file("user"));
  dir.write("first.txt", "tutorial-done\nwait 2\nquit\n");
  auto first = run_headless(user + " --until Main --script " + quote(dir.file("first.txt")));
  ASSERT_EQ(first.status, 0) << first.output;
  dir.write("s.txt", "wait 2\nguests-leave\nguest-line 3\nwait 4\ndump " + dir.file("line.json") +
                         "\nmassage buy 0\nline-next\nwait 2\nguest-collect 1000\nguest-unlock\ndump " + dir.file("after.json") +
                         "\nguest-line 0\nquit\n");
  auto r = run_headless(user + " --until Main --script " + quote(dir.file("s.txt")));
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_NE(r.output.find("not a count of 1 to 50"), std::string::npos) << r.output;

  auto line = testsupport::read_json(dir.file("line.json"))["guests"];
  ASSERT_EQ(line["pool"].size(), 50u) << line;
  ASSERT_EQ(line["line"].size(), 3u) << line;
  // Along the line's path from the head at the door, 0.35 apart (each a little to either side).
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(line["line"][k]["distance"].get<double>(), 0.35 * k, 0.05 + 1e-6) << line["line"][k];
    EXPECT_EQ(line["line"][k]["order"], line["line"][0]["order"].get<int>() - k);
  }
  // Each waiting guest shows on the screen (1080 x 1920 here) at its line place, on its feet.
  std::set<std::pair<double, double>> line_points;
  for (const auto& e : line["line"]) {
    ASSERT_TRUE(e["screen"].is_array()) << e;
    const double x = e["screen"][0].get<double>(), y = e["screen"][1].get<double>();
    EXPECT_TRUE(x >= 0 && x <= 1080 && y >= 0 && y <= 1920) << e;
    EXPECT_TRUE(e["pose"] == "standing" || e["pose"] == "walking") << e;
    line_points.insert({x, y});
  }
  int waiting = 0;
  for (const auto& g : line["pool"]) {
    if (g["GS"] != 1 || g["on"] != true) continue;
    ++waiting;
    EXPECT_EQ(line_points.count({g["screen"][0].get<double>(), g["screen"][1].get<double>()}), 1u) << g;
  }
  EXPECT_EQ(waiting, 3);
  EXPECT_EQ(line["opened"][0], 1000);
  EXPECT_EQ(line["opened"][1], 1001);

  auto after = testsupport::read_json(dir.file("after.json"));
  const auto& moved = after["guests"]["line"];
  ASSERT_EQ(moved.size(), 2u) << moved;
  EXPECT_NEAR(moved[0]["distance"].get<double>(), 0.1, 1e-6);
  EXPECT_NEAR(moved[1]["distance"].get<double>(), 0.45, 1e-6);
  int seated = 0;
  for (const auto& g : after["guests"]["pool"]) seated += g["on"] == true && g["seat"] != nullptr;
  EXPECT_EQ(seated, 1) << "the head took the free table";
  EXPECT_EQ(after["guests"]["collected"][0], 1000);
}

}  // namespace
