// What each table adds to the pattern: list routing by index, fix-ups and derived values,
// the total lists of the facility tables, the store's booster row and the player's record.
#include "engine/storage/prefs.h"
#include "game/tables/saved_tables.h"
#include "game/save/table_fixture.h"

namespace pawspa::test {
namespace {

using nlohmann::json;

// Feeds small hand-made tables through the real parsing, merging and saving code and checks the
// rules that differ from table to table. Shipped rows go into the fixture's resources as JSON text
// with their values as strings, while saved rows use numbers and arrive through localJson or a
// sealed save file. A Parsing call builds the lists from the shipped rows alone; a Load call lays
// the saved rows over them. The resource has to be set before either call, and localJson before a
// Load. The tests then inspect the routed lists, the derived values and the order of the saved
// rows.
json rows(std::initializer_list<json> list) { return json(list); }

class TableRulesTest : public TableFixture {};

TEST_F(TableRulesTest, StaffRowsResetWorkOnLoadAndDeriveTheirStats) {
  resources["00_Json/JsonData_05_staff_massage"] = rows({
      {{"index", "0"}, {"Staff_Massage_type", "1"}, {"Staff_Massage_stat", "0"}, {"Staff_Massage_inven", "-1"},
       {"Staff_Massage_lv", "1"}, {"Staff_Massage_get", "0"}, {"Staff_Massage_work", "1"}, {"Staff_Massage_tired", "5"},
       {"Staff_Massage_time", "0"}, {"Staff_Massage_training", "0"}},
      {{"index", "1"}, {"Staff_Massage_stat", "1"}, {"Staff_Massage_lv", "1"}, {"Staff_Massage_work", "2"}},
      {{"index", "2"}, {"Staff_Massage_stat", "1"}, {"Staff_Massage_lv", "1"}},
  }).dump();
  Json_Staff_Massage table(env);
  table.Parsing();
  EXPECT_EQ(table.List_Massage_Staff[0].Staff_Massage_work, 0);  // shipped 1 -> idle
  // Parsing clears work 1 but keeps work 2, even though this row ships without a time.
  EXPECT_EQ(table.List_Massage_Staff[1].Staff_Massage_work, 2);
  EXPECT_DOUBLE_EQ(table.List_Massage_Staff[0].Staff_Massage_tired, 5.0);  // integer text held as a real

  // These rows carry no index, so they are matched to the staff by position.
  table.localJson = rows({
      {{"Staff_Massage_work", 1}, {"Staff_Massage_time", 0}, {"Staff_Massage_tired", 37.5}},
      {{"Staff_Massage_work", 2}, {"Staff_Massage_time", 120.25}, {"Staff_Massage_stat", 2}, {"Staff_Massage_lv", 3},
       {"Staff_Massage_tip", 1}},
      {{"Staff_Massage_work", 2}, {"Staff_Massage_time", 0}},
  });
  table.Load_Json_Staff_Massage();
  const auto& s = table.List_Massage_Staff;
  EXPECT_EQ(s[0].Staff_Massage_work, 0);
  EXPECT_DOUBLE_EQ(s[0].Staff_Massage_tired, 37.5);
  // Work 2 survives a load while time is left, here 120.25; the third row has work 2 with time 0
  // and falls back to idle.
  EXPECT_EQ(s[1].Staff_Massage_work, 2);
  EXPECT_DOUBLE_EQ(s[1].Staff_Massage_time, 120.25);
  EXPECT_DOUBLE_EQ(s[1].Staff_Massage_speed, 0.65);  // kind 2, level 3, whatever the file held
  EXPECT_EQ(s[1].Staff_Massage_hp, 31);
  // The file said 1. Speed, hp and tip are worked out again from kind and level, so saved values
  // for them have no effect.
  EXPECT_EQ(s[1].Staff_Massage_tip, 94);
  EXPECT_EQ(s[2].Staff_Massage_work, 0);
  EXPECT_DOUBLE_EQ(s[2].Staff_Massage_time, 0.0);
}

TEST_F(TableRulesTest, BusinessStaffMergeByIndexKeepsDesignValues) {
  json shipped = json::array();
  // Ids start at 10 so that id and position differ: id 14 sits at position 4, and a merge by
  // position would put its values on the wrong row.
  for (int i = 10; i <= 14; ++i) {
    shipped.push_back({{"index", std::to_string(i)}, {"Staff_Business_lv", "1"}, {"Staff_Business_buy", std::to_string(i * 100)},
                       {"Staff_Business_name", "Staff_Business_Name_" + std::to_string(i)}});
  }
  resources["00_Json/JsonData_04_staff_business"] = shipped.dump();
  Json_Staff_Business table(env);
  // The saved rows are out of order, three hold nothing but their index, and 99 matches no shipped
  // row. The result must still be the five shipped rows in shipped order.
  table.localJson = rows({{{"index", 14}, {"Staff_Business_get", 2}, {"Staff_Business_buy", 1}},
                          {{"index", 10}, {"Staff_Business_lv", 5}, {"Staff_Business_name", "x"}},
                          {{"index", 11}}, {{"index", 12}}, {{"index", 13}}, {{"index", 99}, {"Staff_Business_get", 2}}});
  table.Load_Json_Staff_Business();
  ASSERT_EQ(table.List_Business_Staff.size(), 5u);
  for (int p = 0; p < 5; ++p) EXPECT_EQ(table.List_Business_Staff[p].index, 10 + p);
  EXPECT_EQ(table.List_Business_Staff[4].Staff_Business_get, 2);
  // The price and the name come from the shipped row (14 * 100 = 1400), while level and ownership
  // come from the save.
  EXPECT_EQ(table.List_Business_Staff[4].Staff_Business_buy, 1400);
  EXPECT_EQ(table.List_Business_Staff[0].Staff_Business_lv, 5);
  EXPECT_EQ(table.List_Business_Staff[0].Staff_Business_name, "Staff_Business_Name_10");
}

TEST_F(TableRulesTest, FacilityTablesRouteByIdBlockAndKeepATotalList) {
  auto row = [](int index, int get, int set) {
    return json{{"index", std::to_string(index)}, {"Massage_get", std::to_string(get)}, {"Massage_set", std::to_string(set)}};
  };
  resources["00_Json/JsonData_01_object_massage"] =
      rows({row(10100, 1, 1), row(10101, 0, 0), row(11000, 0, 0), row(11001, 0, 1), row(10050, 0, 0), row(11300, 0, 0)}).dump();
  Json_MassageObject table(env);
  table.Parsing_Json_MassageObject();
  EXPECT_EQ(table.List_Massage_Table_01.size(), 3u);  // an id below the first block goes to the first category
  EXPECT_EQ(table.List_Massage_Rug.size(), 2u);
  EXPECT_EQ(table.List_Total_Massage_Object.size(), 6u);  // 11300 is held by the total list only
  // The file is built from the category lists, so 11300 is left out: six rows in, five saved.
  EXPECT_EQ(saved("JsonData_01_object_massage").size(), 5u);

  // The second argument is a position in the category, not an id. Equipping rug 0 also takes off
  // rug 1, which shipped as set.
  table.Json_Equip("Massage_Rug", 0);
  EXPECT_EQ(table.List_Massage_Rug[0].Massage_set, 1);
  EXPECT_EQ(table.List_Massage_Rug[1].Massage_set, 0);
  // The total list keeps the shipped order, so position 3 is 11001, whose set value went from 1 to
  // 0.
  EXPECT_EQ(table.List_Total_Massage_Object[3].Massage_set, 0);  // the save refreshed the total list
  table.Json_Equip("Massage_Nothing", 0);  // no category: nothing changes, the file is still written
  EXPECT_EQ(table.List_Massage_Rug[0].Massage_set, 1);

  Json_MassageObject loaded(env);
  // 12345 matches no shipped row, and 10100 lowers a shipped 1 to 0, which shows that the saved
  // value wins even when it is smaller.
  loaded.localJson = rows({{{"index", 11001}, {"Massage_get", 1}, {"Massage_set", 1}},
                           {{"index", 10100}, {"Massage_get", 0}}, {{"index", 12345}, {"Massage_get", 1}}});
  loaded.Load_Json_MassageObject();
  EXPECT_EQ(loaded.List_Massage_Rug[1].Massage_get, 1);
  EXPECT_EQ(loaded.List_Massage_Table_01[0].index, 10050);  // sorted by index after a load
  // After sorting, 10050 comes first, which moves 10100 to position 1.
  EXPECT_EQ(loaded.List_Massage_Table_01[1].Massage_get, 0);

  resources["00_Json/JsonData_02_object_restroom"] =
      rows({{{"index", "30800"}, {"Restroom_cushion_time", "0.25"}}, {{"index", "30400"}}, {{"index", "30100"}}}).dump();
  Json_Rest_Object rest(env);
  rest.Parsing();
  ASSERT_EQ(rest.List_Rest_Cushion_04.size(), 1u);
  EXPECT_DOUBLE_EQ(rest.List_Rest_Cushion_04[0].Restroom_cushion_time, 0.25);
  EXPECT_EQ(rest.List_Rest_Bookcase.size(), 1u);
  // By id, 30800 would come last, at position 2; the save follows the order of the lists instead.
  EXPECT_EQ(rest.save_content()[1]["index"], 30800);  // the fourth cushion is saved right after the third

  resources["00_Json/JsonData_03_object_hair"] = rows({{{"index", "20050"}}, {{"index", "20100"}}, {{"index", "21299"}}}).dump();
  Json_Hair_Object hair(env);
  hair.Parsing();
  // An id below the first block is treated differently here: the massage table puts 10050 in its
  // first category, while the hair table keeps 20050 in the total list alone.
  EXPECT_EQ(hair.List_Hair_SaleStand.size(), 1u);  // both ends of a block count: 20050 has no category
  EXPECT_EQ(hair.List_Hair_Train.size(), 1u);
  EXPECT_EQ(hair.List_Total_Hair_Object.size(), 3u);
}

TEST_F(TableRulesTest, TutorialAndStoryLinesGoToTheListOfTheirBand) {
  json lines = json::array();
  for (int id : {100, 101, 150, 171, 279, 280}) lines.push_back({{"index", std::to_string(id)}, {"Tutorial_Get", "0"}});
  resources["00_Json/JsonData_14_Tutorial"] = lines.dump();
  Json_Tutorial tutorial(env);
  // One saved line is enough: the others keep their shipped values, and 150 must carry its 1 into
  // the list it is routed to.
  tutorial.localJson = rows({{{"index", 150}, {"Tutorial_Get", 1}}});
  tutorial.Load_Json_Tutorial();
  EXPECT_EQ(tutorial.Tutorial_Facility.size(), 2u);
  ASSERT_EQ(tutorial.Tutorial_Complete.size(), 1u);
  EXPECT_EQ(tutorial.Tutorial_Complete[0].Tutorial_Get, 1);
  EXPECT_EQ(tutorial.Tutorial_Rest_Instant.size(), 1u);
  EXPECT_EQ(tutorial.Tutorial_AilyQuest.size(), 1u);  // 280 belongs to no chapter
  // Save order follows the declaration: chapter 170 before chapter 150.
  const auto saved_rows = tutorial.save_content();
  EXPECT_EQ(saved_rows[2]["index"], 171);
  EXPECT_EQ(saved_rows[3]["index"], 150);

  json story = json::array();
  // The ids 5099 and 5100, and 7099 and 7100, are direct neighbours, so a band limit that is off
  // by one shows up in the list sizes below.
  for (int id : {-5, 1100, 5099, 5100, 7099, 7100}) story.push_back({{"index", std::to_string(id)}});
  resources["00_Json/JsonData_22_Special_Story"] = story.dump();
  Json_Special_Story stories(env);
  stories.Parsing();
  EXPECT_EQ(stories.List_Special_Humanbird_Story.size(), 1u);
  EXPECT_EQ(stories.List_Special_SpaceRabbit_Story.size(), 1u);
  EXPECT_EQ(stories.List_Special_SpaceRabbit_Start.size(), 1u);
  EXPECT_EQ(stories.List_Special_Cricket_Story.size(), 1u);
  // Six lines go in and five come out, so one of them belongs to no saved list.
  EXPECT_EQ(stories.save_content().size(), 5u);
}

TEST_F(TableRulesTest, StoreRoutesTheBoosterAndThePacks) {
  resources["00_Json/JsonData_20_Shop"] =
      rows({{{"index", "100"}, {"Shop_Remaintime", "0"}, {"Shop_Cooltime", "600"}},
            {{"index", "111"}}, {{"index", "110"}}, {{"index", "120"}}, {{"index", "130"}}}).dump();
  Json_Store store(env);
  // No row for index 100 is saved here, which is the case the first booster check needs.
  store.localJson = rows({{{"index", 111}, {"Shop_Buy_Count", 2}, {"Shop_Remaintime", 12.5}}});
  store.Load_Json_Store();
  EXPECT_EQ(store.Data_BoosterPack.index, 100);  // no saved booster: the shipped one stays
  EXPECT_DOUBLE_EQ(store.Data_BoosterPack.Shop_Cooltime, 600.0);
  ASSERT_EQ(store.List_Data_Store_Apple.size(), 2u);
  // 111 ships before 110, yet the loaded list is ordered by index.
  EXPECT_EQ(store.List_Data_Store_Apple[0].index, 110);
  EXPECT_EQ(store.List_Data_Store_Apple[1].Shop_Buy_Count, 2);
  EXPECT_DOUBLE_EQ(store.List_Data_Store_Apple[1].Shop_Remaintime, 12.5);
  EXPECT_EQ(store.save_content().size(), 4u);  // booster, two apple packs, one wool pack

  // The same table is loaded a second time, now with a saved booster row, whose remaining time
  // replaces the shipped 0.
  store.localJson = rows({{{"index", 100}, {"Shop_Remaintime", 30.5}}});
  store.Load_Json_Store();
  EXPECT_DOUBLE_EQ(store.Data_BoosterPack.Shop_Remaintime, 30.5);
}

TEST_F(TableRulesTest, PlayerRecordMergesKeyByKeyAndLoadsTheDailyQuestsAfterIt) {
  // The player's data is a single object, not an array of rows, so it is merged by key and not by
  // index.
  resources["00_Json/JsonData_00_UserData"] =
      json{{"UserData_StoreName", "Felindo"}, {"UserData_Apple", "1500"}, {"UserData_Honor", "0"},
           {"UserData_GetAttendance", "0"}, {"UserData_Login_Time", ""}}.dump();
  resources["00_Json/JsonData_99_Daily_Quest_List"] =
      rows({{{"index", "0"}, {"Daily_Quest_Require_Open_Value", "0"}, {"Daily_Quest_Open", "0"}},
            {{"index", "1"}, {"Daily_Quest_Require_Open_Value", "50"}, {"Daily_Quest_Open", "0"}}}).dump();
  engine::Preferences prefs;
  // The preferences are put into env before the tables are built from it, and they are declared
  // first so that they outlive the tables.
  env.prefs = &prefs;
  SavedTables tables(env);
  // A fixed text replaces the clock, so the stamped times can be compared exactly.
  tables.user_data.login_time_text = [] { return std::string("1/1/2025 9:00:00 AM"); };

  tables.user_data.Parsing_Json_UserData();
  // One call counts twice: once for the player's record and once for the daily quests that load
  // after it.
  EXPECT_EQ(manager.loadCount, 2);
  EXPECT_EQ(tables.user_data.UserData.UserData_Apple, 1500);
  EXPECT_EQ(tables.user_data.UserData.UserData_Login_Time, "1/1/2025 9:00:00 AM");
  EXPECT_EQ(tables.user_data.UserData.UserData_Upload_Time, "1/1/2025 9:00:00 AM");
  // Honor is 0 and this quest asks for 50, so it stays closed.
  EXPECT_EQ(tables.daily_quest.List_Daily_Quest[1].Daily_Quest_Open, 0);

  // The file names just two keys, so each other field has to come from the shipped record.
  write_saved("JsonData_00_UserData", json{{"UserData_Apple", 7}, {"UserData_Honor", 60.75}});
  prefs.set_int("GetAttendReward", 1);
  // Cleared so that the 2 below belongs to this load and not to the parsing above.
  manager.loadCount = 0;
  tables.user_data.CheckData();
  EXPECT_EQ(manager.loadCount, 2);
  EXPECT_EQ(tables.user_data.UserData.UserData_Apple, 7);
  EXPECT_DOUBLE_EQ(tables.user_data.UserData.UserData_Honor, 60.75);
  EXPECT_EQ(tables.user_data.UserData.UserData_StoreName, "Felindo");  // missing key: shipped value
  EXPECT_EQ(tables.user_data.UserData.UserData_GetAttendance, 1);
  // The waiting reward has moved into the record; -1 marks the preference as used, so a later load
  // does not take the 1 again.
  EXPECT_EQ(prefs.get_int("GetAttendReward", 0), -1);
  // This depends on the order: with the quests loaded before the record, honor would not yet be
  // 60.75.
  EXPECT_EQ(tables.daily_quest.List_Daily_Quest[1].Daily_Quest_Open, 1);  // honor 60.75 opens the 50 row
}

TEST_F(TableRulesTest, RealFieldsRoundTripWithTheirFraction) {
  resources["00_Json/JsonData_08_cushion_restroom"] = rows({{{"index", "0"}}, {{"index", "1"}}}).dump();
  Json_Rest_Cushion table(env);
  table.Parsing();
  table.List_Cushions[1].Cushion_time = 1234.5678;
  table.Save_Json_Rest_Cushion();
  // A second table object reads the file, so the value has to survive the written text and cannot
  // come from memory.
  Json_Rest_Cushion again(env);
  again.CheckData();
  EXPECT_DOUBLE_EQ(again.List_Cushions[1].Cushion_time, 1234.5678);
  // The shipped rows hold nothing but an index, so -1 is the value a cushion without staff starts
  // with, and it survives the round trip.
  EXPECT_EQ(again.List_Cushions[1].Cushion_staff, -1);
}

}  // namespace
}  // namespace pawspa::test
