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
  // Tables 3 and 4 stand in the middle row (y 0.8): their drops land on one line, y 0.2, which
  // the 1920-pixel-high screen (150 pixels a unit on the camera of size 6.4) shows at 990 pixels.
  dir.write("play.txt",
            "tutorial-done\nwait 2\nhide UI-Popup_Attendance\n"
            "drop apple 10400 3 120\ndrop apple 10400 3 120\ndrop apple 10300 2 50 1\ndrop churu 10400 3 1\n"
            "drop emperor_apple 0 0 30\ndrop offline_apple 0 0 70\nwait 1\n"
            "dump " + dir.file("lying.json") + "\n"
            "drag 0 990 1080 990 1\ncollect_all apple\n"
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

// What lies on the floor after a few drops, in the order they were dropped: kind, scale, sorting.
struct Lying {
  const char* kind;
  double scale;
  const char* layer;
  int order;
};

// Two apples of table 3 worth 120 each, a churu beside them, wool by a hair chair and a cushion's
// honor lie as their sources drop them; a tap on one apple sends both to the HUD with one floating
// text of their sum over the later one, and the collection's sound is asked for.
TEST(FloorDriver, DropsLieAsTheirSourcesPutThemAndATapShowsOneTextOfTheBatch) {
  ScratchDir dir("floor-tap");
  const std::string drops =
      "tutorial-done\nwait 2\nhide UI-Popup_Attendance\n"
      "drop apple 10400 3 120\ndrop apple 10400 3 120\ndrop churu 10400 3 1\n"
      "drop wool 20200 0 4 0 Hair_Cut\ndrop honor 1 1 2.5\nwait 1\n";
  auto run = [&](const std::string& name, const std::string& then) {
    dir.write(name + ".txt", drops + then + "dump " + dir.file(name + ".json") + "\nquit\n");
    auto r = run_headless(" --user-dir " + quote(dir.file(name)) + " --set network_reachability=online" +
                          " --clock \"6/15/2024 11:00:00 AM\" --until Main --script " + quote(dir.file(name + ".txt")));
    EXPECT_EQ(r.status, 0) << r.output;
    return testsupport::read_json(dir.file(name + ".json"));
  };
  const auto lying = run("lying", "");
  const auto& pickups = lying["floor"]["pickups"];
  // Listed by kind, in the pool order of each: apples, churu, wool, honor.
  const Lying kWanted[] = {{"apple", 0.8, "Room_Main", 2},
                           {"apple", 0.8, "Room_Main", 2},
                           {"churu", 0.8, "Room_Main", 2},
                           {"wool", 0.9, "Room_Main", 3},
                           {"honor", 0.8, "Room_Main", 2}};
  ASSERT_EQ(pickups.size(), std::size(kWanted)) << pickups;
  for (std::size_t i = 0; i < std::size(kWanted); ++i) {
    const auto& p = pickups[i];
    EXPECT_EQ(p["kind"], kWanted[i].kind) << i;
    EXPECT_NEAR(p["scale"].get<double>(), kWanted[i].scale, 1e-6) << i;
    EXPECT_EQ(p["sorting"], nlohmann::json::array({kWanted[i].layer, kWanted[i].order})) << i;
  }
  EXPECT_TRUE(lying["pools"]["floating_texts"].empty());

  // The same play again, and a tap on the first apple's place.
  const auto& at = pickups[0]["screen"];
  const auto tapped =
      run("tapped", "tap " + std::to_string(at[0].get<int>()) + " " + std::to_string(at[1].get<int>()) + "\n");
  const auto& texts = tapped["pools"]["floating_texts"];
  ASSERT_EQ(texts.size(), 1u) << texts;
  EXPECT_EQ(texts[0]["text"], "+ 240");
  // Over the later apple in pool order, which has only started its flight.
  const auto& later = lying["floor"]["pickups"][1]["screen"];
  EXPECT_NEAR(texts[0]["screen"][0].get<double>(), later[0].get<double>(), 3) << texts[0] << later;
  EXPECT_NEAR(texts[0]["screen"][1].get<double>(), later[1].get<double>(), 6) << texts[0] << later;
  EXPECT_EQ(tapped["pools"]["Text"]["shown"], 1);
  const auto& flying = tapped["floor"]["pickups"];
  ASSERT_GE(flying.size(), 2u);
  for (int i : {0, 1}) {
    EXPECT_TRUE(flying[i]["flying"].get<bool>()) << i;
    EXPECT_EQ(flying[i]["sorting"][0], "UI") << i;
  }
  EXPECT_EQ(flying[2]["kind"], "churu");
  EXPECT_FALSE(flying[2]["flying"].get<bool>());
  const auto& effects = tapped["sound"]["effects"];
  ASSERT_FALSE(effects.empty());
  auto last = effects.back();
  EXPECT_TRUE(last["time"].is_number()) << last;
  last.erase("time");
  EXPECT_EQ(last,
            nlohmann::json(
                {{"id", 0}, {"name", "Touch"}, {"clip", "Touch"}, {"file", "Sound/Touch.ogg"}, {"outcome", "played"}}))
      << effects;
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
