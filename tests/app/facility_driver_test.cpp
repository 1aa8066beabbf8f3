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
  EXPECT_EQ(all["hair"]["sale_stand"]["isEnable"], true);
  for (const char* chapter : {"180", "190", "200"}) EXPECT_EQ(all["tutorial"]["done"][chapter], true) << chapter;
  const auto& hair = all["hair"];
  EXPECT_EQ(hair["rail"], true) << "the train's row owned and equipped";
  ASSERT_EQ(hair["chairs"].size(), 4u);
  for (const auto& c : hair["chairs"]) EXPECT_EQ(c["bought"], true) << c;
}

// A purchase through the buy button, then a variant short of apples: the top-up offer shows half a
// second after the check, its ad pays exactly the missing apples, and the buy button spends them.
TEST_F(FacilityRun, ABuyThenATopUpByAdThenTheBuy) {
  dir.write("s.txt", "wait 2\ncurrency honor +40\ncurrency apple +200\npress HUD/Btn_Facility\nwait 0.2\n"
                     "press UI-Popup_Facility/Tile_10100\nwait 0.1\n" + dump_line("opened") +
                     "press UI-Popup_Facility_Info_Massage/Button_Buy\nwait 0.1\n" + dump_line("bought") +
                     "press HUD/Btn_Facility\nwait 0.2\npress UI-Popup_Facility/Tile_10100\nwait 0.1\n"
                     "press UI-Popup_Facility_Info_Massage/Slot_2\n" + dump_line("pending") + "wait 0.6\n" +
                     dump_line("offered") + "press UI-Popup_Facility_Info_Massage/AD_Object\nwait 0.1\nad watched\n"
                     "wait 0.1\n" + dump_line("topped") + "press UI-Popup_Facility_Info_Massage/Button_Buy\nwait 0.1\n" +
                     dump_line("final") + "quit\n");
  auto r = run_headless(user + " --until Main --script " + quote(dir.file("s.txt")));
  ASSERT_EQ(r.status, 0) << r.output;
  const auto opened = testsupport::read_json(dir.file("opened.json"));
  ASSERT_EQ(opened["currencies"]["balances"]["apple"], 1200) << opened["currencies"];
  const auto& v = opened["facility"]["panel"]["variant"];
  ASSERT_TRUE(v.is_object()) << opened["facility"];
  EXPECT_EQ(v["control"], "buy");
  EXPECT_EQ(v["price"], 0);
  EXPECT_EQ(v["offer"], "hidden");
  EXPECT_EQ(v["need_honor_hint"], false);

  const auto bought = testsupport::read_json(dir.file("bought.json"));
  EXPECT_EQ(bought["facility"]["open"], false) << "a purchase closes the shop";
  EXPECT_EQ(bought["tutorial"]["last_step"], "Tutorial_Facility_Step4");
  EXPECT_EQ(bought["massage_room"]["tables"][0]["isEnable"], true) << bought["massage_room"]["tables"][0];

  const auto pending = facility("pending")["panel"];
  EXPECT_EQ(pending["cur_number"], 2);
  EXPECT_EQ(pending["variant"]["price"], 3000);
  EXPECT_EQ(pending["variant"]["field_03"]["value"], 30);
  EXPECT_EQ(pending["variant"]["offer"], "pending") << "short 1,800 with 43 honor: in the 1,500 to 4,000 band";
  EXPECT_EQ(facility("offered")["panel"]["variant"]["offer"], "shown");

  const auto topped = testsupport::read_json(dir.file("topped.json"));
  EXPECT_EQ(topped["currencies"]["balances"]["apple"], 3000);
  EXPECT_EQ(topped["facility"]["panel"]["variant"]["offer"], "hidden");
  EXPECT_EQ(topped["toast"]["sent"].back(), "apple 1800") << topped["toast"];

  const auto final_dump = testsupport::read_json(dir.file("final.json"));
  EXPECT_EQ(final_dump["currencies"]["balances"]["apple"], 0);
  EXPECT_EQ(final_dump["facility"]["open"], false);
  std::ifstream in(dir.file("user") + "/pawspa.log");
  const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(log.find("analytics event \"buy_facility\" Facility_Honor=\"30\" Facility_Name=\"10102\" "
                     "Facility_Price=\"3000\" Facility_User_Apple=0 Facility_User_Honor=70"),
            std::string::npos);
}

}  // namespace
