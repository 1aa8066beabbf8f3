// The saved-table pattern: load, merge by index and by position, save, legacy read and the
// recovery from save files that cannot be opened.
#include <fstream>

#include "game/save/table_fixture.h"
#include "game/collection/json_report.h"
#include "game/rooms/hair/json_salestand_item.h"

namespace pawspa::test {
namespace {

using nlohmann::json;

// Runs two tables over shipped rows held in memory and save files in a folder, and checks the
// rows, the files, the log and the count of finished loads. Json_Report matches saved rows to
// shipped ones by index, Json_Salestand_Item by position. CheckData tries the file, then its
// backup when the file cannot be opened, and asks the backend when neither serves. The manager,
// the backend and the toasts belong to the fixture and outlive a single table, so a test that
// loads several tables sets loadCount back to 0 where it checks it again.
class SavedTableTest : public TableFixture {
 protected:
  SavedTableTest() {
    // Three shipped reports and three stand slots, values as text as the shipped data holds them.
    json reports = json::array();
    // Indexes run from 1000 to 1002 while positions run from 0 to 2, so code that took one for the
    // other would miss its row.
    for (int i = 0; i < 3; ++i) {
      reports.push_back({{"index", std::to_string(1000 + i)}, {"Report_Check_num", "0"}, {"Report_Max_Num", "5"},
                         {"Report_Get", "0"}, {"Report_grade", "1"}, {"Report_Honor", "10"},
                         {"Report_Honor_Get", "0"}, {"Report_Name", "Report_Name_" + std::to_string(i)},
                         {"Report_Content", "Report_Content_" + std::to_string(i)}, {"Report_Day", "date"}});
    }
    resources["00_Json/JsonData_15_Report"] = reports.dump();
    json slots = json::array();
    for (int i = 0; i < 3; ++i) {
      slots.push_back({{"index", std::to_string(i)}, {"Salestand_Item_Index", "-1"}, {"Salestand_Item_Value", "0"}});
    }
    resources["00_Json/JsonData_10_Salestand_Item"] = slots.dump();
  }

  static std::vector<int> indexes(const std::vector<Data_Report>& rows) {
    std::vector<int> out;
    for (const auto& r : rows) out.push_back(r.index);
    return out;
  }
};

TEST_F(SavedTableTest, NewGameReadsShippedRowsCountsAndWritesTheFile) {
  Json_Report table(env);
  table.Parsing_Json_Report();
  EXPECT_EQ(manager.loadCount, 1);
  ASSERT_EQ(table.List_Report.size(), 3u);
  EXPECT_EQ(table.List_Report[1].Report_Max_Num, 5);
  EXPECT_EQ(table.List_Report[1].Report_Name, "Report_Name_1");
  // Parsed as ordered_json so that the dump below shows the keys in the order the file has them.
  const auto file = nlohmann::ordered_json::parse(saved_text("JsonData_15_Report"));
  ASSERT_EQ(file.size(), 3u);
  // Five of the ten shipped fields are saved, and the text "0" has become the number 0. Design
  // values such as Report_Max_Num and Report_Name stay out of the file and come from the shipped
  // data at each load.
  EXPECT_EQ(file[0].dump(), R"({"index":1000,"Report_Check_num":0,"Report_Get":0,"Report_Honor_Get":0,"Report_Day":"date"})");
}

TEST_F(SavedTableTest, MergeByIndexCases) {
  struct Case {
    const char* name;
    json saved;
    std::vector<int> check_nums;  // per live row after the merge, in index order
  };
  // Each shipped Report_Check_num is 0, so a 0 in the expected list means that no saved value
  // reached that row. Saved rows 1002 with 2 and 1000 with 3 give {3, 0, 2}: the live order holds
  // and 1001 keeps its 0. Among the extra rows, 1003 finds no live row and the second 1001, with
  // 8, loses to the first. A fraction such as 2.5 counts as unreadable for an integer field; it is
  // not cut down to 2.
  const Case cases[] = {
      {"fewer saved rows keep the shipped values of the rest",
       json::array({{{"index", 1000}, {"Report_Check_num", 4}}}), {4, 0, 0}},
      {"saved rows in another order go to the row of their index",
       json::array({{{"index", 1002}, {"Report_Check_num", 2}}, {{"index", 1000}, {"Report_Check_num", 3}}}), {3, 0, 2}},
      {"of two saved rows with one index the first wins",
       json::array({{{"index", 1001}, {"Report_Check_num", 1}}, {{"index", 1001}, {"Report_Check_num", 9}}}), {0, 1, 0}},
      {"a text value and a number load alike",
       json::array({{{"index", "1000"}, {"Report_Check_num", "3"}}, {{"index", 1001}, {"Report_Check_num", 3}}}), {3, 3, 0}},
      {"extra saved rows without a live row are dropped",
       json::array({{{"index", 1000}, {"Report_Check_num", 1}}, {{"index", 1001}, {"Report_Check_num", 1}},
                    {{"index", 1002}, {"Report_Check_num", 1}}, {{"index", 1003}, {"Report_Check_num", 7}},
                    {{"index", 1001}, {"Report_Check_num", 8}}}),
       {1, 1, 1}},
      {"an unreadable saved value keeps the shipped one",
       json::array({{{"index", 1000}, {"Report_Check_num", "many"}}, {{"index", 1001}, {"Report_Check_num", 2.5}}}),
       {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    manager.loadCount = 0;
    Json_Report table(env);
    // Saved rows are handed straight to the merge, without a file or an envelope.
    table.localJson = c.saved;
    table.Load_Json_Report();
    EXPECT_EQ(manager.loadCount, 1);
    EXPECT_EQ(indexes(table.List_Report), (std::vector<int>{1000, 1001, 1002}));
    std::vector<int> got;
    for (const auto& r : table.List_Report) got.push_back(r.Report_Check_num);
    EXPECT_EQ(got, c.check_nums);
    EXPECT_EQ(table.List_Report[0].Report_Max_Num, 5);  // design values always shipped
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "JsonData_15_Report.json"));  // a merge writes nothing
}

TEST_F(SavedTableTest, MergeByPositionCases) {
  Json_Salestand_Item table(env);
  // No shipped slot has index 7, so a merge by index would drop this row; by position it lands in
  // slot 0. The second row has no index at all and still reaches slot 1.
  table.localJson = json::array({{{"index", 7}, {"Salestand_Item_Index", 103}, {"Salestand_Item_Value", "4"}},
                                 {{"Salestand_Item_Value", 2}}});
  table.Load_Json_Salestand_Item();
  ASSERT_EQ(table.List_Salestand_Item.size(), 3u);
  EXPECT_EQ(table.List_Salestand_Item[0].index, 7);  // a saved index replaces the shipped one
  EXPECT_EQ(table.List_Salestand_Item[0].Salestand_Item_Index, 103);
  EXPECT_EQ(table.List_Salestand_Item[0].Salestand_Item_Value, 4);
  EXPECT_EQ(table.List_Salestand_Item[1].index, 1);  // missing keys take the shipped row's values
  EXPECT_EQ(table.List_Salestand_Item[1].Salestand_Item_Index, -1);
  EXPECT_EQ(table.List_Salestand_Item[1].Salestand_Item_Value, 2);
  EXPECT_EQ(table.List_Salestand_Item[2].index, 2);  // beyond the saved rows: as shipped

  Json_Salestand_Item longer(env);
  longer.localJson = json::array();
  // Five saved rows meet three slots: positions 0 to 2 are taken over, 3 and 4 are dropped, and
  // the log gives their number, 5 - 3 = 2.
  for (int i = 0; i < 5; ++i) longer.localJson.push_back({{"index", i}, {"Salestand_Item_Value", i}});
  longer.Load_Json_Salestand_Item();
  EXPECT_EQ(longer.List_Salestand_Item.size(), 3u);
  EXPECT_EQ(longer.List_Salestand_Item[2].Salestand_Item_Value, 2);
  EXPECT_TRUE(logged("2 saved rows beyond the shipped 3 dropped"));
}

TEST_F(SavedTableTest, TwoSavesOfUnchangedRowsDifferYetOpenAlike) {
  Json_Report table(env);
  table.Parsing();
  const auto file = folder / "JsonData_15_Report.json";
  table.Save_Json_Report();
  std::ifstream a(file);
  const std::string first((std::istreambuf_iterator<char>(a)), {});
  table.Save_Json_Report();
  std::ifstream b(file);
  const std::string second((std::istreambuf_iterator<char>(b)), {});
  // Equal rows must seal to different bytes, so whether two save files hold the same data can only
  // be told by opening them, as the next line does.
  EXPECT_NE(first, second);
  EXPECT_EQ(engine::open_text(kTestKey, first).text, engine::open_text(kTestKey, second).text);
}

TEST_F(SavedTableTest, CheckDataReadsTheFileAndWritesNothing) {
  write_saved("JsonData_15_Report", json::array({{{"index", 1001}, {"Report_Get", 1}, {"Report_Day", "1/2/2025 3:04:05 PM"}}}));
  // Taken after the test's own write, so a write by CheckData would show as a later time.
  const auto before = std::filesystem::last_write_time(folder / "JsonData_15_Report.json");
  Json_Report table(env);
  table.CheckData();
  EXPECT_EQ(manager.loadCount, 1);
  EXPECT_EQ(table.List_Report[1].Report_Get, 1);
  EXPECT_EQ(table.List_Report[1].Report_Day, "1/2/2025 3:04:05 PM");
  // A file that opens is enough; the backend is not asked.
  EXPECT_TRUE(backend.requests.empty());
  EXPECT_EQ(std::filesystem::last_write_time(folder / "JsonData_15_Report.json"), before);
}

TEST_F(SavedTableTest, LegacyReadWhenThereIsNoFile) {
  {  // an empty reply gives the shipped rows and writes the file at once
    Json_Report table(env);
    table.CheckData();
    ASSERT_EQ(backend.requests.size(), 1u);
    EXPECT_EQ(backend.requests[0].keys, std::vector<std::string>{"Report"});
    EXPECT_EQ(manager.loadCount, 1);
    EXPECT_TRUE(logged("GetUserData - Report Success"));
    EXPECT_EQ(saved("JsonData_15_Report").size(), 3u);
  }
  // Both files go, so the next block starts with neither a save nor a backup and the table has to
  // ask the backend.
  std::filesystem::remove(folder / "JsonData_15_Report.json");
  std::filesystem::remove(folder / "JsonData_15_Report.json.bak");
  {  // a stored value is merged (plain JSON, no envelope) and not written until the next save
    backend.user_data["Report"] = R"([{"index":1002,"Report_Check_num":4}])";
    // Holding the reply makes the time between request and answer visible: loadCount stays 0 until
    // deliver_pending() hands the value over, then becomes 1.
    backend.hold_replies = true;
    Json_Report table(env);
    manager.loadCount = 0;
    table.CheckData();
    EXPECT_EQ(manager.loadCount, 0);  // waits for the reply
    backend.deliver_pending();
    EXPECT_EQ(manager.loadCount, 1);
    EXPECT_EQ(table.List_Report[2].Report_Check_num, 4);
    EXPECT_FALSE(std::filesystem::exists(folder / "JsonData_15_Report.json"));
  }
  {  // a backend error is logged and counts nothing
    // The block before wrote no file, so this table asks the backend again, and with replies no
    // longer held the error arrives within CheckData.
    backend.hold_replies = false;
    backend.fail_keys["Report"] = "ServiceUnavailable";
    Json_Report table(env);
    manager.loadCount = 0;
    table.CheckData();
    EXPECT_EQ(manager.loadCount, 0);
    EXPECT_TRUE(logged("ServiceUnavailable"));
  }
}

TEST_F(SavedTableTest, AFileThatCannotBeOpenedFallsBackToItsBackup) {
  Json_Report table(env);
  table.Parsing();
  table.List_Report[0].Report_Check_num = 1;
  table.Save_Json_Report();  // becomes the backup
  table.List_Report[0].Report_Check_num = 2;
  table.Save_Json_Report();
  const auto file = folder / "JsonData_15_Report.json";
  struct Damage {
    const char* name;
    std::string text;
  };
  // The four texts fail at successive steps of opening: Base64 decoding, deciphering, JSON
  // parsing, and last the shape, where a lone object stands in place of an array of rows.
  const Damage damages[] = {
      {"bad Base64", "not base64 at all!"},
      {"bad padding", engine::base64_encode(std::string(48, 'x'))},
      {"not JSON", engine::seal_text(kTestKey, "[{\"index\":")},
      {"not the expected shape", engine::seal_text(kTestKey, "{\"index\":1000}")},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.name);
    // Each round sets up its own good backup. The table still holds Report_Check_num 2 from the
    // second save, so 2 is what each damaged file must come back with.
    ASSERT_TRUE(write_save_file(backup_path(file), engine::seal_text(kTestKey, table.save_content().dump())).ok);
    { std::ofstream(file, std::ios::trunc) << d.text; }
    // The inner block above closes the stream, so the damaged text is in the file before CheckData
    // reads it.
    Json_Report again(env);
    again.CheckData();
    EXPECT_EQ(again.List_Report[0].Report_Check_num, 2);
    // As long as the backup opens, the player is told nothing.
    EXPECT_TRUE(toasts.empty());
    EXPECT_FALSE(std::filesystem::exists(file));  // the bad file was kept aside
  }
}

TEST_F(SavedTableTest, WhenNeitherFileOpensTheTableStartsAfreshAndThePlayerIsToldOnce) {
  const auto file = folder / "JsonData_15_Report.json";
  // The second round shows that the message is not repeated. The table is new each time, so the
  // record of having told the player must lie outside it; manager.unreadableTables likewise holds
  // the name once after two failures.
  for (int round = 0; round < 2; ++round) {
    { std::ofstream(file, std::ios::trunc) << "garbage"; }
    { std::ofstream(backup_path(file), std::ios::trunc) << "garbage too"; }
    // An empty legacy reply writes a fresh file at once, so each round has to spoil both files
    // again before this point.
    Json_Report table(env);
    table.CheckData();
    EXPECT_EQ(table.List_Report.size(), 3u);  // the legacy read answered empty: shipped rows
    EXPECT_TRUE(logged("save file cannot be read"));
  }
  EXPECT_EQ(toasts, std::vector<std::string>{kSaveUnreadableTextKey});
  EXPECT_EQ(manager.unreadableTables, std::vector<std::string>{"JsonData_15_Report"});
  int kept_aside = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    if (e.path().filename().string().find(".bad-") != std::string::npos) ++kept_aside;
  }
  // A lower bound: the two rounds spoil four files in all, and two kept under a ".bad-" name are
  // enough.
  EXPECT_GE(kept_aside, 2);
}

TEST_F(SavedTableTest, AFailedSaveIsReportedAndLeavesThePreviousFile) {
  Json_Report table(env);
  table.Parsing_Json_Report();
  const json before = saved("JsonData_15_Report");
  EXPECT_EQ(table.failed_saves(), 0u);

  // Only the path changes; the good file from the first load stays in the real folder for the
  // comparison at the end.
  manager.SavePath = (folder / "gone").string();  // the folder does not exist
  table.Save_Json_Report();
  EXPECT_EQ(table.failed_saves(), 1u);
  EXPECT_TRUE(logged("save failed"));

  manager.SavePath = folder.string();
  env.save_key = "short";  // cannot encipher
  // Changes a saved field, so a write that went through in spite of the key would make the file
  // differ from the copy taken before.
  table.List_Report[0].Report_Get = 1;
  table.Save_Json_Report();
  // The count adds up over the table's life: one failure for the missing folder and one for the
  // key.
  EXPECT_EQ(table.failed_saves(), 2u);
  EXPECT_EQ(saved("JsonData_15_Report"), before);
}

}  // namespace
}  // namespace pawspa::test
