// The shipped data pack: the data check passes on it and names what breaks; a new game and a
// reload of it go through all 26 tables.
#include <sstream>

#include "engine/storage/resources.h"
#include "game/tables/data_check.h"
#include "game/tables/saved_tables.h"
#include "game/save/table_fixture.h"

namespace pawspa::test {
namespace {

namespace fs = std::filesystem;

// Table fixture whose resources come from the real data folder. `env` belongs to the base and
// outlives `shipped`, so nothing may read a resource through it once this class's own members are
// gone.
class DataPackTest : public TableFixture {
 protected:
  DataPackTest() : shipped(PAWSPA_SOURCE_DATA_DIR) {
    // The lambda holds `this` and looks up `shipped` at call time, so setting it in the
    // constructor is early enough for the tables each test builds later.
    env.read_resource = [this](const std::string& path) { return shipped.load_text(path); };
  }
  engine::Resources shipped;
};

TEST_F(DataPackTest, TheShippedDataPassesTheCheck) {
  std::ostringstream out;
  EXPECT_EQ(run_data_check(PAWSPA_SOURCE_DATA_DIR, out), 0) << out.str();
}

TEST_F(DataPackTest, TheCheckNamesFileRowAndField) {
  // Work on a copy under the fixture's folder: the edits below overwrite and delete files, and the
  // source data must stay as it is.
  const fs::path copy = folder / "data";
  fs::create_directories(copy / "00_Json");
  for (const auto& e : fs::directory_iterator(fs::path(PAWSPA_SOURCE_DATA_DIR) / "00_Json")) {
    fs::copy_file(e.path(), copy / "00_Json" / e.path().filename());
  }
  // Rewrites one table in place. The input stream is a temporary that closes with its statement,
  // so the file is fully read before `trunc` empties it.
  auto edit = [&](const std::string& name, const std::function<void(nlohmann::json&)>& change) {
    const fs::path p = copy / "00_Json" / (name + ".json");
    nlohmann::json j = nlohmann::json::parse(std::ifstream(p));
    change(j);
    std::ofstream(p, std::ios::trunc) << j.dump();
  };
  edit("JsonData_15_Report", [](nlohmann::json& j) { j[3]["Report_Max_Num"] = "three"; });
  edit("JsonData_07_skill_massage", [](nlohmann::json& j) { j[5].erase("Skill_massage_time"); });
  // On an array, `erase` takes a position: five rows become four, hence "4 rows" below. The line
  // above erases a field by its key instead.
  edit("JsonData_04_staff_business", [](nlohmann::json& j) { j.erase(4); });
  fs::remove(copy / "00_Json" / "JsonData_24_Attend_Reward.json");

  std::ostringstream out;
  // Four tables are broken, yet the result is 1: it is a status, not a count of problems.
  EXPECT_EQ(run_data_check(copy, out), 1);
  const std::string text = out.str();
  // Rows are reported from zero, so `j[3]` is "row 3".
  EXPECT_NE(text.find("JsonData_15_Report row 3 field Report_Max_Num: unreadable value"), std::string::npos) << text;
  EXPECT_NE(text.find("JsonData_07_skill_massage row 5 field Skill_massage_time: missing"), std::string::npos) << text;
  EXPECT_NE(text.find("JsonData_04_staff_business: 4 rows"), std::string::npos) << text;
  EXPECT_NE(text.find("JsonData_24_Attend_Reward: missing"), std::string::npos) << text;
}

TEST_F(DataPackTest, ANewGameWritesEveryTableAndTheNextStartReadsThemBack) {
  {
    // The inner scope destroys these tables before `again` is built, so the two values changed
    // here can reach it only through the saved files.
    SavedTables tables(env);
    tables.load_all_new_game();
    EXPECT_EQ(manager.loadCount, 26);
    for (SavedTable* t : tables.all()) EXPECT_TRUE(fs::exists(t->save_file_path())) << t->info().resource_name;
    tables.skill_massage.List_Skill_Massage[0].Skill_massage_get = 1;
    tables.user_data.UserData.UserData_Apple = 4321;
    tables.save_all();
    for (SavedTable* t : tables.all()) EXPECT_EQ(t->failed_saves(), 0u) << t->info().resource_name;
  }
  // Both starts count on the same manager; without the reset the second would end at 52.
  manager.loadCount = 0;
  SavedTables again(env);
  again.load_all_existing();
  EXPECT_EQ(manager.loadCount, 26);
  EXPECT_TRUE(backend.requests.empty());
  EXPECT_EQ(again.skill_massage.List_Skill_Massage[0].Skill_massage_get, 1);
  EXPECT_EQ(again.user_data.UserData.UserData_Apple, 4321);
  EXPECT_EQ(again.staff_business.List_Business_Staff.size(), 5u);
  EXPECT_EQ(again.report.List_Report.size(), 57u);
  for (const auto& line : log) EXPECT_EQ(line.find("unreadable"), std::string::npos) << line;
}

}  // namespace
}  // namespace pawspa::test
