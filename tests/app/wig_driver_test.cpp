// Wigs through the headless driver: a craft started by `wig-craft` pays and runs, a second kind is
// refused without the wig staff, and after two hours closed the craft is done on the first step
// and the stand has sold four wigs, their apples lying by it; a slot saved with a wig and no wigs
// is read as empty and sells nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

TEST(WigRun, ACraftRunsWhileClosedAndTheStandSellsEveryHalfHour) {
  ScratchDir dir{"wigs"};
  const std::string user = " --user-dir " + quote(dir.file("user"));
  dir.write("first.txt", "tutorial-done\nhair-open\ncurrency apple +5000\ncurrency wool +50\nwait 1\nwig-craft 100 2\nwig-craft 101 1\nslot 0 100 3\nslot 2 101 2\nwait 1\ndump " +
                             dir.file("before.json") + "\nquit\n");
  auto first = run_headless(user + " --clock \"3/5/2024 10:00:00 AM\" --until Main --script " + quote(dir.file("first.txt")));
  ASSERT_EQ(first.status, 0) << first.output;
  const auto before = testsupport::read_json(dir.file("before.json"));
  const auto& wigs = before["wigs"];
  EXPECT_EQ(wigs["multiple_craft"], 1) << wigs;
  EXPECT_EQ(wigs["limit"], 1);
  EXPECT_EQ(wigs["List_Hair_Wig"][0]["Hair_Wig_Expected_Value"], 2);
  EXPECT_GT(wigs["List_Hair_Wig"][0]["Hair_Wig_Craft_Time"].get<double>(), 100);
  EXPECT_EQ(wigs["List_Hair_Wig"][1]["Hair_Wig_Craft_Time"], 0.0) << "the second kind was refused";
  const auto& stand = before["hair"]["sale_stand"];
  EXPECT_EQ(stand["state"], 2);
  EXPECT_EQ(stand["displays"][0], true) << stand;
  EXPECT_EQ(stand["displays"][1], false);

  dir.write("later.txt", "wait 1\ndump " + dir.file("after.json") + "\nquit\n");
  auto later = run_headless(user + " --clock \"3/5/2024 12:00:00 PM\" --until Main --script " + quote(dir.file("later.txt")));
  ASSERT_EQ(later.status, 0) << later.output;
  const auto after = testsupport::read_json(dir.file("after.json"));
  EXPECT_EQ(after["wigs"]["List_Hair_Wig"][0]["Hair_Wig_Value"], 2) << "done on the first step";
  EXPECT_EQ(after["wigs"]["List_Hair_Wig"][0]["Hair_Wig_Craft_Time"], 0.0);
  int left = 0;
  for (const auto& s : after["salestand_slots"]) left += s["Salestand_Item_Value"].get<int>();
  EXPECT_EQ(left, 1) << after["salestand_slots"];
  EXPECT_NE(after["hair"]["sale_stand"]["sold_wig"], 0);
  int apples = 0;
  for (const auto& p : after["floor"]["pickups"])
    if (p["kind"] == "offline_apple") ++apples;
  EXPECT_EQ(apples, 4) << after["floor"]["pickups"];
}

}  // namespace

namespace {

// A stand slot saved with a wig and no wigs, (2, 106, 0), is read as empty at the load and the
// empty slot saved; an hour away then sells nothing from it: no apple by the stand, no wig sold.
TEST(WigRun, ASlotSavedWithAWigAndNoWigsIsReadAsEmptyAndSellsNothingWhileClosed) {
  ScratchDir dir{"wig-slot"};
  const std::string user = " --user-dir " + quote(dir.file("user"));
  dir.write("first.txt", "tutorial-done\nhair-open\nwait 1\nquit\n");
  auto first =
      run_headless(user + " --clock \"3/5/2024 10:00:00 AM\" --until Main --script " + quote(dir.file("first.txt")));
  ASSERT_EQ(first.status, 0) << first.output;
  const std::string tool = (std::filesystem::path(PAWSPA_HEADLESS_BIN).parent_path() / "pawspa-save").string();
  const std::string file = quote(dir.file("user/Save/JsonData_10_Salestand_Item.json"));
  std::string slots = "[";
  for (int k = 0; k < 6; ++k)
    slots += std::string(k ? "," : "") + "{\"index\":" + std::to_string(k) +
             ",\"Salestand_Item_Index\":" + (k == 2 ? "106" : "-1") + ",\"Salestand_Item_Value\":0}";
  slots += "]";
  auto sealed = testsupport::run_command("echo '" + slots + "' | " + tool + " seal " + file);
  ASSERT_EQ(sealed.status, 0) << sealed.output;

  dir.write("later.txt", "wait 1\ndump " + dir.file("after.json") + "\nquit\n");
  auto later =
      run_headless(user + " --clock \"3/5/2024 11:01:40 AM\" --until Main --script " + quote(dir.file("later.txt")));
  ASSERT_EQ(later.status, 0) << later.output;
  const auto after = testsupport::read_json(dir.file("after.json"));
  EXPECT_EQ(after["salestand_slots"][2]["Salestand_Item_Index"], -1) << after["salestand_slots"];
  EXPECT_EQ(after["salestand_slots"][2]["Salestand_Item_Value"], 0);
  EXPECT_EQ(after["hair"]["sale_stand"]["sold_wig"], 0);
  for (const auto& p : after["floor"]["pickups"]) EXPECT_NE(p["kind"], "offline_apple") << p;
  // On disk too: the load saved the empty slot.
  auto opened = testsupport::run_command("(" + tool + " open " + file + " 2>/dev/null)");
  ASSERT_EQ(opened.status, 0) << opened.output;
  const auto saved = nlohmann::json::parse(opened.output, nullptr, false);
  ASSERT_TRUE(saved.is_array()) << opened.output;
  EXPECT_EQ(saved[2]["Salestand_Item_Index"], -1) << opened.output;
  EXPECT_EQ(saved[2]["Salestand_Item_Value"], 0);
}

}  // namespace
