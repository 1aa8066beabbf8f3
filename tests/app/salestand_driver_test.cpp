// The sales stand window through the headless driver: the stand tap opens the window, a wig is
// learned in its detail window and crafted at the slider's value, and once crafted a slot and
// the wig put it on the stand, which closes the window and shows the wig in the room; a slider
// set past its range stops at its end.
#include <gtest/gtest.h>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

TEST(SalestandRun, AWigIsLearnedCraftedAndPutOnTheStand) {
  ScratchDir dir{"salestand"};
  const std::string user = " --user-dir " + quote(dir.file("user"));
  dir.write("play.txt", "tutorial-done\nhair-open\ncheat hair-objects\ncurrency apple +20000\ncurrency honor +1000\nwait 1\nhide UI-Popup_Attendance\n"
                        "salestand open\nwait 0.1\nsalestand wig 100\nwig learn\ndump " + dir.file("learned.json") +
                        "\nwig craft 2\nwait 300\nhide UI-Popup_Salestand\nsalestand open\nwait 0.1\ndump " + dir.file("crafted.json") +
                        "\nsalestand slot 0\nsalestand wig 100\nwait 0.1\ndump " + dir.file("placed.json") +
                        "\nsalestand open\nwait 0.1\nsalestand wig 101\nwig learn\npress UI-Popup_Sale_Item_Detail/Craft_Btn\nwait 0.1\n"
                        "slide UI-Popup_Sale_Craft_Item/Craft_Slider 9\nwait 0.1\ndump " + dir.file("slid.json") + "\nquit\n");
  auto run = run_headless(user + " --clock \"3/5/2024 10:00:00 AM\" --until Main --script " + quote(dir.file("play.txt")));
  ASSERT_EQ(run.status, 0) << run.output;

  const auto learned = testsupport::read_json(dir.file("learned.json"));
  const auto& detail = learned["salestand"]["detail"];
  EXPECT_EQ(detail["open"], true) << learned["salestand"];
  EXPECT_EQ(detail["panel"], "learned");
  EXPECT_EQ(detail["values"][2], "<sprite=0>350") << "the next level's price";
  EXPECT_EQ(learned["wigs"]["List_Hair_Wig"][0]["Hair_Wig_Get"], 1);

  const auto crafted = testsupport::read_json(dir.file("crafted.json"));
  const auto& window = crafted["salestand"]["window"];
  EXPECT_EQ(window["open"], true);
  EXPECT_EQ(window["capacity"], 75) << "every stand look owned";
  EXPECT_EQ(window["wigs"][0]["stock"], "2") << window["wigs"][0];
  EXPECT_EQ(window["wigs"][0]["grey"], false);
  EXPECT_EQ(window["wigs"][1]["locked"], false) << "the stand chapter is done";

  const auto placed = testsupport::read_json(dir.file("placed.json"));
  EXPECT_EQ(placed["salestand"]["window"]["open"], false) << "the window closed";
  EXPECT_EQ(placed["salestand_slots"][0]["Salestand_Item_Index"], 100) << placed["salestand_slots"];
  EXPECT_EQ(placed["salestand_slots"][0]["Salestand_Item_Value"], 2);
  EXPECT_EQ(placed["wigs"]["List_Hair_Wig"][0]["Hair_Wig_Value"], 0);
  EXPECT_EQ(placed["hair"]["sale_stand"]["displays"][0], true);

  // The slider keeps to its range: 1 to 3 without the wig staff.
  const auto slid = testsupport::read_json(dir.file("slid.json"));
  const auto& craft = slid["salestand"]["craft"];
  EXPECT_EQ(craft["open"], true) << slid["salestand"];
  EXPECT_EQ(craft["value"], 3.0);
  EXPECT_EQ(craft["craft_count"], 3);
  EXPECT_EQ(craft["time_text"], "<sprite=0>7m") << "3 x 140 s";
}

}  // namespace
