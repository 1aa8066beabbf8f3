// The facility shop through the headless driver: the HUD button opens it on the room's tab with
// the quest arrow, tabs switch, a tile opens its strip on the next variant to buy, a slot tap
// selects, and the salon grant owns the whole salon.
#include <gtest/gtest.h>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

struct FacilityRun : ::testing::Test {
  ScratchDir dir{"facility"};
  std::string user = " --user-dir " + quote(dir.file("user"));
  void SetUp() override {
    dir.write("first.txt", "tutorial-done\nwait 2\nquit\n");
    auto first = run_headless(user + " --until Main --script " + quote(dir.file("first.txt")));
    ASSERT_EQ(first.status, 0) << first.output;
  }
  nlohmann::json facility(const std::string& name) { return testsupport::read_json(dir.file(name + ".json"))["facility"]; }
  std::string dump_line(const std::string& name) { return "dump " + dir.file(name + ".json") + "\n"; }
};

TEST_F(FacilityRun, TheShopOpensOnTheRoomTabAndATileOpensItsStrip) {
  dir.write("s.txt", "wait 2\nflag GuideQuestManager.isLuna 1\nquest luna 102\npress HUD/Btn_Facility\nwait 0.2\n" +
                         dump_line("opened") + "press UI-Popup_Facility/Btn_Restroom\nwait 0.1\n" + dump_line("rest") +
                         "press UI-Popup_Facility/Tile_30800\nwait 0.1\n" + dump_line("strip") +
                         "press UI-Popup_Facility_Info_Restroom/Slot_2\nwait 0.1\n" + dump_line("slot") + "quit\n");
  auto r = run_headless(user + " --until Main --script " + quote(dir.file("s.txt")));
  ASSERT_EQ(r.status, 0) << r.output;
  const auto opened = facility("opened");
  EXPECT_EQ(opened["open"], true) << opened;
  EXPECT_EQ(opened["tab"], 0) << "the camera shows the massage room";
  EXPECT_EQ(opened["arrow"]["shown"], true);
  EXPECT_EQ(opened["arrow"]["x"], -165.0);
  ASSERT_EQ(opened["tiles"]["massage"].size(), 12u);
  EXPECT_EQ(opened["tiles"]["massage"][0]["Enable"], 0) << "nothing bought yet";
  EXPECT_EQ(opened["tiles"]["massage"][0]["empty"], true);
  EXPECT_EQ(opened["tiles"]["restroom"][3]["id"], 30800);

  EXPECT_EQ(facility("rest")["tab"], 2);
  const auto strip = facility("strip");
  ASSERT_TRUE(strip["panel"].is_object()) << strip;
  EXPECT_EQ(strip["panel"]["Detail_Menu"], "Cushion_04");
  EXPECT_EQ(strip["panel"]["cur_Index"], 30800) << "nothing owned: the first variant";
  EXPECT_EQ(strip["panel"]["cur_number"], 0);
  ASSERT_EQ(strip["panel"]["slots"].size(), 4u);
  EXPECT_EQ(strip["panel"]["slots"][0]["selected"], true);
  EXPECT_EQ(strip["arrow"]["shown"], false) << "the panel hides the window arrow";
  EXPECT_EQ(strip["panel"]["arrow"]["shown"], false) << "Luna 102 points at the first cushion only";

  const auto slot = facility("slot");
  EXPECT_EQ(slot["panel"]["cur_Index"], 30802);
  EXPECT_EQ(slot["panel"]["cur_number"], 2);
  EXPECT_EQ(slot["panel"]["slots"][2]["selected"], true);
  EXPECT_EQ(slot["panel"]["slots"][0]["selected"], false);
}

TEST_F(FacilityRun, TheSalonGrantOwnsEveryObjectAndTheMassageGrantShowsOnTheTiles) {
  dir.write("s.txt", "wait 2\ncheat hair-objects\ncheat massage-objects\nshow UI-Popup_Facility\nwait 0.1\n"
                     "press UI-Popup_Facility/Btn_Hair\nwait 0.1\n" + dump_line("granted") + "quit\n");
  auto r = run_headless(user + " --until Main --script " + quote(dir.file("s.txt")));
  ASSERT_EQ(r.status, 0) << r.output;
  const auto all = testsupport::read_json(dir.file("granted.json"));
  const auto granted = all["facility"];
  EXPECT_EQ(granted["tab"], 1);
  EXPECT_EQ(granted["hair_require"], true) << "the salon itself is not open";
  EXPECT_EQ(granted["hair_open"], false);
  ASSERT_EQ(granted["tiles"]["massage"].size(), 12u);
  for (const auto& t : granted["tiles"]["massage"]) {
    EXPECT_EQ(t["Enable"], 1) << t;
    EXPECT_EQ(t["shown"], 0) << t;
    EXPECT_EQ(t["empty"], false) << t;
  }
  const auto& calls = all["stand_in_calls"];
  EXPECT_EQ(calls["Data_Hair_SaleStand.Buy_SaleStand"], 1);
  EXPECT_EQ(calls["Json_Tutorial.Complete_Tutorial_Sale_Wig"], 1);
  const auto& hair = all["hair"];
  EXPECT_EQ(hair["rail"], true) << "the train's row owned and equipped";
  ASSERT_EQ(hair["chairs"].size(), 4u);
  for (const auto& c : hair["chairs"]) EXPECT_EQ(c["bought"], true) << c;
}

}  // namespace
