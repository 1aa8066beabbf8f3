// The floor through the headless driver: drops at the tables, a drag along a row of them collects
// one batch per table, a collect-all during the flight takes nothing twice, and litter comes and
// goes with the litter commands; the floor section shows it all.
#include <gtest/gtest.h>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

TEST(FloorDriver, ADragCollectsEachTableOnceAndACollectAllTakesNothingTwice) {
  ScratchDir dir("floor");
  const std::string user = " --user-dir " + quote(dir.file("user")) + " --set network_reachability=online";
  // Tables 3 and 4 stand in the middle row (y 0.2): their drops land on one line, y -0.4, which
  // the 1920-pixel-high screen shows at 883 pixels.
  dir.write("play.txt",
            "tutorial-done\nwait 2\nhide UI-Popup_Attendance\n"
            "drop apple 10400 3 120\ndrop apple 10400 3 120\ndrop apple 10300 2 50 1\ndrop churu 10400 3 1\n"
            "drop emperor_apple 0 0 30\ndrop offline_apple 0 0 70\nwait 1\n"
            "dump " + dir.file("lying.json") + "\n"
            "drag 0 883 1080 883 1\ncollect_all apple\n"
            "dump " + dir.file("flying.json") + "\nwait 1\n"
            "dump " + dir.file("landed.json") + "\n"
            "drop apple 99999 0 1\nquit\n");
  auto r = run_headless(user + " --clock \"6/15/2024 11:00:00 AM\" --until Main --script " + quote(dir.file("play.txt")));
  ASSERT_NE(r.status, 0);  // the last drop names a table that does not exist
  EXPECT_NE(r.output.find("no massage table has id 99999"), std::string::npos) << r.output;

  auto lying = testsupport::read_json(dir.file("lying.json"));
  ASSERT_EQ(lying["floor"]["pickups"].size(), 6u);
  const int before = lying["currencies"]["balances"]["apple"];
  const int churu_before = lying["currencies"]["balances"]["churu"];
  for (const auto& p : lying["floor"]["pickups"]) EXPECT_FALSE(p["flying"].get<bool>());
  EXPECT_EQ(lying["floor"]["pickups"][2]["sprite"], "Icon_Apple_Boost");

  auto flying = testsupport::read_json(dir.file("flying.json"));
  const auto& sums = flying["floor"]["sums"];
  EXPECT_EQ(sums["Massage_Apple_Value"][3], 240);
  // Table 3's apple, met first on the way, has landed already.
  EXPECT_EQ(sums["Massage_Apple_Value"][2], 0);
  // The collect-all found only the special apple lying; the offline-sale apple never joins one.
  EXPECT_EQ(sums["All_Apple_Value"], 30);
  EXPECT_EQ(sums["OfflineSaleWig_Apple_Value"], 0);

  auto landed = testsupport::read_json(dir.file("landed.json"));
  EXPECT_EQ(landed["currencies"]["balances"]["apple"], before + 240 + 50 + 30);
  EXPECT_EQ(landed["floor"]["sums"]["Massage_Apple_Value"][3], 0);
  EXPECT_EQ(landed["floor"]["sums"]["All_Apple_Value"], 0);
  // The churu on the line was swept too; the offline-sale apple still lies there.
  EXPECT_EQ(landed["currencies"]["balances"]["churu"], churu_before + 1);
  ASSERT_EQ(landed["floor"]["pickups"].size(), 1u);
  EXPECT_EQ(landed["floor"]["pickups"][0]["kind"], "offline_apple");
}

TEST(FloorDriver, LitterPilesComeWithTheCommandAndGoWhenCleaned) {
  ScratchDir dir("litter");
  const std::string user = " --user-dir " + quote(dir.file("user")) + " --set network_reachability=online";
  dir.write("play.txt", "tutorial-done\nwait 2\nlitter add\nlitter add\nlitter add\ndump " + dir.file("three.json") +
                            "\nlitter clean 1\nwait 1\ndump " + dir.file("two.json") + "\nquit\n");
  auto r = run_headless(user + " --clock \"6/15/2024 11:00:00 AM\" --until Main --script " + quote(dir.file("play.txt")));
  ASSERT_EQ(r.status, 0) << r.output;
  auto three = testsupport::read_json(dir.file("three.json"));
  EXPECT_EQ(three["floor"]["UserData_Trash_Count"], 3);
  EXPECT_EQ(three["floor"]["piles"].size(), 3u);
  EXPECT_TRUE(three["floor"]["Check_Trash"].get<bool>());
  auto two = testsupport::read_json(dir.file("two.json"));
  EXPECT_EQ(two["floor"]["UserData_Trash_Count"], 2);
  EXPECT_EQ(two["floor"]["piles"].size(), 2u);
  EXPECT_FALSE(two["floor"]["Check_Trash"].get<bool>());
}

}  // namespace
