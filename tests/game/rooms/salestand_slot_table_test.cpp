// The stand's slot table on six shipped slots: the position merge of a saved file (fewer rows, a
// row with one key, a row with its own index), the fresh start and the whole-game restore.
#include "game/rooms/hair/json_salestand_item.h"
#include "game/save/table_fixture.h"

namespace pawspa::test {
namespace {

using json = nlohmann::json;

class SlotTable : public TableFixture {
 protected:
  SlotTable() {
    json slots = json::array();
    for (int i = 0; i < 6; ++i)
      slots.push_back({{"index", std::to_string(i)}, {"Salestand_Item_Index", "-1"}, {"Salestand_Item_Value", i == 5 ? "3" : "0"}});
    resources["00_Json/JsonData_10_Salestand_Item"] = slots.dump();
  }
  const Data_Salestand& slot(std::size_t k) const { return table.List_Salestand_Item.at(k); }
  Json_Salestand_Item table{env};
};

TEST_F(SlotTable, SavedRowsReplaceTheShippedOnesByPositionOnly) {
  table.localJson = json::array({json::object(),
                                 {{"index", 40}, {"Salestand_Item_Index", 101}, {"Salestand_Item_Value", 2}},
                                 json::object(),
                                 json::object(),
                                 json::object(),
                                 {{"Salestand_Item_Index", 104}}});
  table.Load_Json_Salestand_Item();
  ASSERT_EQ(table.List_Salestand_Item.size(), 6u) << "the six displays keep their slots";
  // Another index replaces the row at that place and is kept.
  EXPECT_EQ(slot(1).index, 40);
  EXPECT_EQ(slot(1).Salestand_Item_Index, 101);
  EXPECT_EQ(slot(1).Salestand_Item_Value, 2);
  // Only the wig id saved: the shipped index and count stay.
  EXPECT_EQ(slot(5).index, 5);
  EXPECT_EQ(slot(5).Salestand_Item_Index, 104);
  EXPECT_EQ(slot(5).Salestand_Item_Value, 3);
  // Rows saved without a key: as shipped.
  for (std::size_t k : {0u, 2u, 3u, 4u}) {
    EXPECT_EQ(slot(k).index, static_cast<int>(k));
    EXPECT_EQ(slot(k).Salestand_Item_Index, -1);
  }
  EXPECT_EQ(manager.loadCount, 1);
  EXPECT_TRUE(saved("JsonData_10_Salestand_Item").is_null()) << "a merge writes nothing";
}

// A slot with a wig holds one at least: a slot saved with a wig and no wigs (or fewer) is read as
// the empty slot, logged, and the table saved at once. Slots beyond the saved rows stay as shipped.
TEST_F(SlotTable, ASlotSavedWithAWigAndNoWigsIsReadAsEmptyAndSaved) {
  table.localJson = json::array({{{"index", 0}, {"Salestand_Item_Index", 103}, {"Salestand_Item_Value", 1}},
                                 {{"index", 1}, {"Salestand_Item_Index", 104}, {"Salestand_Item_Value", -3}},
                                 {{"index", 2}, {"Salestand_Item_Index", 106}, {"Salestand_Item_Value", 0}}});
  table.Load_Json_Salestand_Item();
  EXPECT_EQ(slot(0).Salestand_Item_Index, 103);
  EXPECT_EQ(slot(0).Salestand_Item_Value, 1);
  for (std::size_t k : {1u, 2u}) {
    EXPECT_EQ(slot(k).index, static_cast<int>(k));
    EXPECT_EQ(slot(k).Salestand_Item_Index, -1) << k;
    EXPECT_EQ(slot(k).Salestand_Item_Value, 0) << k;
  }
  EXPECT_TRUE(logged("stand slot 2 was saved as (106, 0); read as empty"));
  EXPECT_EQ(slot(5).Salestand_Item_Value, 3) << "beyond the saved rows: as shipped";
  EXPECT_EQ(manager.loadCount, 1);
  const json file = saved("JsonData_10_Salestand_Item");
  ASSERT_EQ(file.size(), 6u);
  EXPECT_EQ(file[2], json({{"index", 2}, {"Salestand_Item_Index", -1}, {"Salestand_Item_Value", 0}}));
  EXPECT_EQ(file[0], json({{"index", 0}, {"Salestand_Item_Index", 103}, {"Salestand_Item_Value", 1}}));

  // The restore reads the copy's slots the same way.
  table.Load_From_Cloud(json::parse(
      R"({"Cloud_Salestand_Item": [{"index": 0, "Salestand_Item_Index": 106, "Salestand_Item_Value": 0}]})"));
  EXPECT_EQ(slot(0).Salestand_Item_Index, -1);
  EXPECT_EQ(saved("JsonData_10_Salestand_Item")[0].value("Salestand_Item_Index", 0), -1);
}

TEST_F(SlotTable, AFreshStartWritesExactlyTheShippedRows) {
  table.Parsing_Json_Salestand_Item();
  EXPECT_EQ(manager.loadCount, 1);
  const json file = saved("JsonData_10_Salestand_Item");
  ASSERT_EQ(file.size(), 6u);
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(file[k], json({{"index", k}, {"Salestand_Item_Index", -1}, {"Salestand_Item_Value", k == 5 ? 3 : 0}})) << k;
  }
}

TEST_F(SlotTable, ARestoreMergesTheCopysSlotsOrTakesTheShippedOnesAndAlwaysCountsAndSaves) {
  table.Load_From_Cloud(json::parse(R"({"Cloud_Salestand_Item": [{"index": 0, "Salestand_Item_Index": 108, "Salestand_Item_Value": 4}]})"));
  EXPECT_EQ(manager.loadCount, 1);
  EXPECT_EQ(slot(0).Salestand_Item_Index, 108);
  EXPECT_EQ(slot(0).Salestand_Item_Value, 4);
  EXPECT_EQ(saved("JsonData_10_Salestand_Item")[0].value("Salestand_Item_Index", 0), 108);
  EXPECT_TRUE(table.localJson.is_null()) << "the copy is not kept";

  for (const json& copy : {json::object(), json::array(), json(nullptr)}) {
    table.Load_From_Cloud(copy);
    EXPECT_EQ(slot(0).Salestand_Item_Index, -1) << copy;
    EXPECT_EQ(saved("JsonData_10_Salestand_Item")[0].value("Salestand_Item_Index", 0), -1) << copy;
  }
  EXPECT_EQ(manager.loadCount, 4);
}

}  // namespace
}  // namespace pawspa::test
