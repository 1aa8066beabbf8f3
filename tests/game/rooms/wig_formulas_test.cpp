// The wig formulas on worked recipes and the fallbacks, the wool steps of the half-step recipes,
// the experience thresholds; the wig table's running-craft check and its whole-game restore.
#include <gtest/gtest.h>

#include "game/rooms/hair/calcuration_wig.h"
#include "game/rooms/hair/json_hair_wig.h"
#include "game/save/table_fixture.h"

namespace pawspa::test {
namespace {

using json = nlohmann::json;

// Price, seconds and wool are totals for the whole batch, while the sale price takes no count:
// recipe 104 at level 3 costs 1480 for one and 5920 for four, yet sells at 3740 in both rows. Ids
// 99, 116 and 0 share the fallback, whose rows fit 50 + 150 * lv for the price, 0.5 + 0.5 * lv for
// the seconds and 200 + 200 * lv for the sale, with no wool.
TEST(WigFormulas, RecipesAndTheFallbackGiveTheirPricesTimesWoolAndSales) {
  struct Case {
    int id, lv, count;
    int price;
    double seconds;
    int wool, sale;
  };
  const Case cases[] = {
      {100, 1, 1, 200, 120, 0, 400},     {104, 3, 1, 1480, 410, 3, 3740},
      {115, 1, 1, 3450, 600, 5, 15000},  {104, 3, 4, 5920, 1640, 12, 3740},
      {101, 9, 2, 4000, 1240, 0, 4900},  {102, 3, 1, 980, 320, 2, 2700},
      {111, 6, 1, 3500, 540, 8, 8400},   {99, 1, 1, 200, 1, 0, 400},
      {99, 3, 2, 1000, 4, 0, 800},       {116, 0, 4, 200, 2, 0, 200},
      {0, 0, 1, 50, 0.5, 0, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " lv " << c.lv << " x" << c.count);
    EXPECT_EQ(CalcurationCraftWig::CalcurationCraftWigPrice(c.id, c.lv, c.count), c.price);
    EXPECT_DOUBLE_EQ(CalcurationCraftWig::CalcurationCraftWigTime(c.id, c.lv, c.count), c.seconds);
    EXPECT_EQ(CalcurationCraftWig::CalcurationCraftWigMaterial(c.id, c.lv, c.count), c.wool);
    EXPECT_EQ(CalcurationWig::CalcurationWigSellPrice(c.id, c.lv), c.sale);
  }
}

TEST(WigFormulas, HalfStepWoolTruncatesAndThresholdsGrowWithTheLevel) {
  // Wool starts at 2 and gains 1.5 every three levels, cut to a whole number: 2, 3.5 to 3, 5, 6.5
  // to 6. The cut comes before the count multiplies, so four wigs at level 3 take 12, not 14.
  const int wool[] = {2, 2, 2, 3, 3, 3, 5, 5, 5, 6};
  for (int lv = 0; lv < 10; ++lv) {
    EXPECT_EQ(CalcurationCraftWig::CalcurationCraftWigMaterial(104, lv, 1), wool[lv]) << lv;
    EXPECT_EQ(CalcurationCraftWig::CalcurationCraftWigMaterial(105, lv, 1), wool[lv]) << lv;
  }
  // These fit 50 * lv * lv - 25 * lv + 25, so level 3 gives 450 - 75 + 25 = 400; the fallback id
  // 99 shares the curve.
  const std::pair<int, int> exp[] = {{0, 25}, {1, 50}, {2, 175}, {3, 400}, {6, 1675}};
  for (int id : {100, 107, 99}) {
    for (auto [lv, threshold] : exp) EXPECT_EQ(CalcurationWig::CalcurationWigMaxExp(id, lv), threshold) << id << " " << lv;
  }
  EXPECT_EQ(CalcurationWig::CalcurationWigUpgradePrice(110, 3), 15000);
  EXPECT_EQ(CalcurationWig::CalcurationWigUpgradePrice(99, 3), 0);
}

class WigTable : public TableFixture {
 protected:
  WigTable() {
    json rows = json::array();
    for (int id : {100, 101, 102})
      rows.push_back({{"index", std::to_string(id)}, {"Hair_Wig_Lv", "0"}, {"Hair_Wig_Craft_Time", "0"}, {"Hair_Wig_Stand", "-1"}});
    resources["00_Json/JsonData_09_Hair_Wig"] = rows.dump();
  }
  // Built before the constructor body fills the resource, so a test must call Parsing() itself.
  Json_Hair_Wig table{env};
};

TEST_F(WigTable, ARunningCraftShowsAndARestoreMergesTheCopyAndSaves) {
  table.Parsing();
  EXPECT_FALSE(table.Check_Wig_Crafting());
  table.List_Hair_Wig[2].Hair_Wig_Craft_Time = 0.1;
  EXPECT_TRUE(table.Check_Wig_Crafting());

  // The copy's index is a number while the shipped rows hold strings; 101 must still find row 1.
  table.Load_From_Cloud(json::parse(R"({"Cloud_Hair_Wig": [{"index": 101, "Hair_Wig_Lv": 4, "Hair_Wig_Craft_Time": 30.5}]})"));
  EXPECT_EQ(manager.loadCount, 1);
  EXPECT_EQ(table.List_Hair_Wig[1].Hair_Wig_Lv, 4);
  EXPECT_TRUE(table.Check_Wig_Crafting());
  EXPECT_EQ(saved("JsonData_09_Hair_Wig")[1].value("Hair_Wig_Craft_Time", 0.0), 30.5);
  EXPECT_TRUE(table.localJson.is_null());

  table.Load_From_Cloud(json::object());  // no wig rows in the copy: as shipped
  EXPECT_EQ(table.List_Hair_Wig[1].Hair_Wig_Lv, 0);
  // Also shows that the 0.1 set on row 2 is gone.
  EXPECT_FALSE(table.Check_Wig_Crafting());
  EXPECT_EQ(manager.loadCount, 2);
}

}  // namespace
}  // namespace pawspa::test
