// The whole-game restore from the cloud copy: every table in the load order, 0.01 s apart, each
// rebuilt from its list in the copy (or from its shipped rows when the copy lacks it), counted
// once and saved once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/storage/cipher.h"
#include "engine/storage/json_read.h"
#include "game/save/json_manager.h"
#include "game/save/save_cloud_data.h"
#include "game/save/save_writer.h"
#include "game/tables/saved_tables.h"
#include "table_world.h"
#include "platform/fake_game_backend.h"
#include "support/temp_dir.h"

namespace pawspa {
namespace {

using nlohmann::json;

// The restore's order: the table load's, with the daily quests after the achievements.
const std::vector<std::string> kRestoreOrder = {"JsonData_00_UserData",
                                                "JsonData_14_Tutorial",
                                                "JsonData_15_Report",
                                                "JsonData_01_object_massage",
                                                "JsonData_03_object_hair",
                                                "JsonData_02_object_restroom",
                                                "JsonData_09_Hair_Wig",
                                                "JsonData_10_Salestand_Item",
                                                "JsonData_04_staff_business",
                                                "JsonData_05_staff_massage",
                                                "JsonData_06_staff_hair",
                                                "JsonData_07_skill_massage",
                                                "JsonData_08_cushion_restroom",
                                                "JsonData_11_Staff_Massage_Inven",
                                                "JsonData_12_Staff_Hair_Inven",
                                                "JsonData_13_Guest",
                                                "JsonData_17_Dictionary_Staff_Hair",
                                                "JsonData_16_Dictionary_Staff_Massage",
                                                "JsonData_19_Achievement_Quest",
                                                "JsonData_99_Daily_Quest_List",
                                                "JsonData_22_Special_Story",
                                                "JsonData_20_Shop",
                                                "JsonData_23_Guide_Quest",
                                                "JsonData_24_Attend_Reward",
                                                "JsonData_25_Luna_Quest",
                                                "JsonData_26_Aily_Quest"};

// Fixture that builds a world with real tables, a recording writer and a fake backend, puts
// progress into the tables, and then drives a restore frame by frame. The writer keeps the names
// and contents of the saves, so order, number and values can all be checked.
class CloudRestore : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::WorldOptions options;
    options.data_dir = PAWSPA_SOURCE_DATA_DIR;
    options.user_dir = user.path();
    // The log stays in memory, where the tests search it for messages.
    options.log_to_file = false;
    // The fake backend needs the world's main queue, so it is made in the callback that receives
    // the world and is registered there.
    auto made = make_table_world(std::move(options), [this](engine::World& w) {
      backend = std::make_shared<platform::FakeGameBackend>(w.main_queue());
      w.provide<platform::GameBackend>(backend);
    });
    world = std::move(made.world);
    writer = made.writer;
    manager = made.manager;
    ASSERT_NE(manager->tables(), nullptr);
    // A game in play: the shipped rows, then progress the restore must replace.
    t().tutorial.Tutorial_Promote.at(0).Tutorial_Get = 1;
    t().report.List_Report.at(2).Report_Check_num = 9;
    t().store.Data_BoosterPack.Shop_Remaintime = 30;
    t().hair_wig.List_Hair_Wig.at(0).Hair_Wig_Lv = 7;
    t().user_data.UserData.UserData_Honor = 500;
    t().daily_quest.List_Daily_Quest.at(1).Daily_Quest_Count = 3;
    // Forgets whatever was saved during set-up, so the recorded names hold only what a test
    // causes.
    writer->names.clear();
    writer->contents.clear();
    // The base for counting, since the set-up load has already raised loadCount.
    loads = manager->loadCount;
  }
  // Destroys the world first, while the writer, the backend and the user folder still exist.
  void TearDown() override { world.reset(); }

  SavedTables& t() { return *manager->tables(); }
  // Restores the copy and runs the frames the routine takes.
  void restore(const json& copy) {
    manager->Data_CloudLoad(copy);
    // 26 steps 0.01 s apart need 0.26 s, or 26 frames at one step per frame; 60 frames leave room
    // and still end the loop if the restore hangs.
    for (int i = 0; i < 60 && manager->cloud_loading(); ++i) world->frame(1.0 / 60.0);
    ASSERT_FALSE(manager->cloud_loading());
  }

  // The restore asked for, run by the next table load of a logged-in existing player.
  void request_and_load(std::optional<std::string> text) {
    world->prefs().set_int("LoginType", 2);
    world->prefs().set_int("GuestConnected", 1);
    manager->assetCount = manager->jsonCount;  // this world preloads no asset groups
    manager->Request_CloudLoad(std::move(text));
    manager->Load_PlayerData();
    // A request passes through waiting, restoring and perhaps an ordinary load, so all three
    // states must be over before the tables are read.
    for (int i = 0; i < 120 && (manager->cloud_loading() || manager->loading() || manager->CloudLoad_Requested()); ++i)
      world->frame(1.0 / 60.0);
    ASSERT_FALSE(manager->cloud_loading() || manager->loading());
  }

  // Declared first and so destroyed last: the folder outlives the world that uses it.
  testsupport::TempDir user;
  std::unique_ptr<engine::World> world;
  std::shared_ptr<RecordingWriter> writer;
  std::shared_ptr<platform::FakeGameBackend> backend;
  // Not owned here; it comes from the table world and must not be used after the world is reset.
  JsonManager* manager = nullptr;
  int loads = 0;
};

TEST_F(CloudRestore, TheCopysTablesAreRebuiltFromItAndTheOthersTakeTheirShippedRows) {
  // The report rows are out of order on purpose, 1002 before 1000, and row 1000 lacks most of its
  // fields. The copy has no player's record and no hair wigs, so those tables must fall back to
  // their shipped rows.
  const json copy = json::parse(R"({
    "Cloud_Tutorial": [{"index": 100, "Tutorial_Get": 1}, {"index": 101, "Tutorial_Get": 1}, {"index": 999, "Tutorial_Get": 1}],
    "Cloud_Report": [{"index": 1002, "Report_Check_num": 4, "Report_Get": 1, "Report_Honor_Get": 0, "Report_Day": "3/5/2024"},
                     {"index": 1000, "Report_Check_num": 1}],
    "Cloud_Store": [{"index": 100, "Shop_Buy_Count": 1, "Shop_Remaintime": 120.5, "Shop_Cooltime": 0},
                    {"index": 112, "Shop_Buy_Count": 2, "Shop_Remaintime": 40, "Shop_Cooltime": 5}],
    "Cloud_Date": "2024-03-05 10:00:00"})");
  restore(copy);

  // The tutorial: the copy's done flags by index, the rest as shipped; 999 is no line.
  EXPECT_EQ(t().tutorial.Tutorial_Facility.at(0).Tutorial_Get, 1);
  EXPECT_EQ(t().tutorial.Tutorial_Facility.at(1).Tutorial_Get, 1);
  // Set-up marked this line as done; the copy does not name it, so the flag must go back to 0 and
  // not survive the restore.
  EXPECT_EQ(t().tutorial.Tutorial_Promote.at(0).Tutorial_Get, 0);
  for (auto list : Json_Tutorial::kLists)
    for (const auto& line : t().tutorial.*list) EXPECT_NE(line.index, 999);
  // Reports by index, whatever their order in the copy; texts and goals stay shipped.
  const auto& reports = t().report.List_Report;
  // Index 1002 belongs at place 2 although it is the first row in the copy.
  EXPECT_EQ(reports.at(2).index, 1002);
  EXPECT_EQ(reports.at(2).Report_Check_num, 4);
  EXPECT_EQ(reports.at(2).Report_Get, 1);
  EXPECT_EQ(reports.at(2).Report_Day, "3/5/2024");
  EXPECT_EQ(reports.at(2).Report_Name, "Report_Name_1002");
  EXPECT_EQ(reports.at(0).Report_Check_num, 1);
  EXPECT_EQ(reports.at(0).Report_Day, "date") << "a field the copy's row lacks comes from the shipped row";
  // The store: the booster and the apple pack of the copy; a wool pack the copy lacks is shipped.
  EXPECT_EQ(t().store.Data_BoosterPack.Shop_Remaintime, 120.5);
  EXPECT_EQ(t().store.Data_BoosterPack.Shop_Buy_Count, 1);
  const auto apple = std::find_if(t().store.List_Data_Store_Apple.begin(), t().store.List_Data_Store_Apple.end(),
                                  [](const Data_Store& r) { return r.index == 112; });
  ASSERT_NE(apple, t().store.List_Data_Store_Apple.end());
  EXPECT_EQ(apple->Shop_Buy_Count, 2);
  EXPECT_EQ(apple->Shop_Cooltime, 5);
  EXPECT_EQ(t().store.List_Data_Store_Wool.at(0).Shop_Buy_Count, 0);

  // Tables missing from the copy are back to their shipped rows.
  EXPECT_EQ(t().hair_wig.List_Hair_Wig.at(0).Hair_Wig_Lv, 0);
  EXPECT_EQ(t().daily_quest.List_Daily_Quest.at(1).Daily_Quest_Count, 0);
  EXPECT_EQ(t().user_data.UserData.UserData_Honor, 0);

  // What was restored is what was saved.
  EXPECT_EQ(writer->last("JsonData_15_Report").at(2).value("Report_Check_num", -1), 4);
  EXPECT_EQ(writer->last("JsonData_20_Shop").at(0).value("Shop_Remaintime", -1.0), 120.5);
  EXPECT_EQ(writer->last("JsonData_09_Hair_Wig").at(0).value("Hair_Wig_Lv", -1), 0);
}

TEST_F(CloudRestore, EveryTableCountsOneStepAndSavesOnceInTheLoadOrderEveryHundredthOfASecond) {
  const json copy = json::parse(R"({"Cloud_User": [{"UserData_Honor": 77, "UserData_StoreName": "Moonlit"}]})");
  // The first table is restored inside the call, before any frame runs, so one name is already
  // recorded.
  manager->Data_CloudLoad(copy);
  EXPECT_EQ(writer->names.size(), 1u) << "the first table at once";
  // Were this accepted, tables would be saved twice and the checks on order and count below would
  // fail.
  manager->Data_CloudLoad(copy);  // a second restore while one runs is refused
  // Two frames of 0.004 s make 0.008 s, still short of 0.01; the third reaches 0.012 and lets the
  // second table through.
  world->frame(0.004);
  world->frame(0.004);
  EXPECT_EQ(writer->names.size(), 1u) << "the next only after 0.01 s";
  world->frame(0.004);
  EXPECT_EQ(writer->names.size(), 2u);
  for (int i = 0; i < 100 && manager->cloud_loading(); ++i) world->frame(0.01);

  EXPECT_EQ(writer->names, kRestoreOrder);
  // One step for each of the 26 names in kRestoreOrder, on top of what set-up counted.
  EXPECT_EQ(manager->loadCount, loads + 26);
  // The player's record from the copy's one record; fields it lacks stay shipped.
  EXPECT_EQ(t().user_data.UserData.UserData_Honor, 77);
  EXPECT_EQ(t().user_data.UserData.UserData_StoreName, "Moonlit");
  EXPECT_EQ(writer->last("JsonData_00_UserData").value("UserData_Honor", 0.0), 77);
  EXPECT_EQ(t().user_data.UserData.UserData_D_Day, 0);
}

TEST_F(CloudRestore, ACopyThatIsNoObjectRestoresEveryTableFromItsShippedRows) {
  // A list, a plain text and a null, none of which can be searched by table name. Data_CloudLoad
  // does not refuse them: it treats every table as absent from the copy.
  for (const json& copy : {json::array(), json("Cloud_Report"), json()}) {
    // Changed again on every pass, because the pass before already put the shipped 0 back and the
    // check would then prove nothing.
    t().report.List_Report.at(2).Report_Check_num = 9;
    const int before = manager->loadCount;
    writer->names.clear();
    restore(copy);
    EXPECT_EQ(t().report.List_Report.at(2).Report_Check_num, 0) << copy;
    EXPECT_EQ(manager->loadCount, before + 26) << copy;
    EXPECT_EQ(writer->names.size(), 26u) << copy;
  }
}

// A copy as the backend or a file holds it: the player's record and the date.
constexpr const char* kGame = R"({"Cloud_User": [{"UserData_Honor": 77}], "Cloud_Date": "2024-03-05 10:00:00",
                                  "Cloud_Report": [{"index": 1000, "Report_Check_num": 2}]})";

// Runs the same game through both sources, a text handed over and the backend's stored copy, and
// expects the same result.
TEST_F(CloudRestore, TheRequestedRestoreRunsInPlaceOfTheLoadOverAFileOrTheBackendsCopy) {
  for (const bool from_backend : {false, true}) {
    SCOPED_TRACE(from_backend ? "the backend's copy" : "a file's copy");
    writer->names.clear();
    // Put back to 500 so the second pass cannot succeed on the 77 left by the first.
    t().user_data.UserData.UserData_Honor = 500;
    if (from_backend) backend->user_data[kCloudDataKey] = kGame;
    request_and_load(from_backend ? std::nullopt : std::optional<std::string>(kGame));
    EXPECT_EQ(writer->names, kRestoreOrder);
    // The count is exactly 26 and not added to the earlier one, because this restore goes through
    // Load_PlayerData.
    EXPECT_EQ(manager->loadCount, 26) << "counted from 0 as every load is";
    EXPECT_EQ(t().user_data.UserData.UserData_Honor, 77);
    EXPECT_EQ(t().report.List_Report.at(0).Report_Check_num, 2);
    EXPECT_TRUE(world->log().contains("Cloud Load Complete"));
    EXPECT_FALSE(manager->CloudLoad_Requested()) << "one request, one restore";
  }
}

// Here the copy is checked as a whole before the restore starts, unlike a direct Data_CloudLoad. A
// refused copy must leave the ordinary load to run and must give the player one notice.
TEST_F(CloudRestore, ACopyThatIsNoGameIsRefusedBeforeAnyTableIsTouchedAndTheSavedGameLoads) {
  // The date alone is as long as the byte limit, so the whole text is over it. The record and the
  // date are otherwise acceptable, which leaves size as the reason for refusal.
  const std::string over_limit =
      R"({"Cloud_User": [{}], "Cloud_Date": ")" + std::string(engine::JsonLimits::cloud_copy().max_bytes, 'a') + "\"}";
  // 300 lists inside one another form valid JSON beside a record and a date, so the depth is what
  // gets this copy refused.
  const std::string deep =
      R"({"Cloud_User": [{}], "Cloud_Date": "d", "x": )" + std::string(300, '[') + std::string(300, ']') + "}";
  const std::string copies[] = {
      "[1, 2, 3]",
      "{\"Cloud_User\": [{}], ",                                               // not JSON
      R"({"Cloud_Date": "2024-03-05 10:00:00"})",                              // no player's record
      R"({"Cloud_User": [], "Cloud_Date": "2024-03-05"})",                     // an empty list
      R"({"Cloud_User": [7], "Cloud_Date": "2024-03-05"})",                    // a record that is no object
      R"({"Cloud_User": {"UserData_Honor": 1}, "Cloud_Date": "2024-03-05"})",  // no list
      R"({"Cloud_User": [{}]})",                                               // no date
      R"({"Cloud_User": [{}], "Cloud_Date": 20240305})",                       // a date that is no text
      deep,
      over_limit,
  };
  for (const std::string& copy : copies) {
    SCOPED_TRACE(copy.substr(0, 70));
    writer->names.clear();
    // Cleared on every pass, or a message from an earlier copy would satisfy the checks below.
    world->log().clear_recent();
    manager->startNotices.clear();
    request_and_load(copy);
    EXPECT_TRUE(writer->names.empty()) << "the saved game's load writes nothing";
    EXPECT_TRUE(world->log().contains("cloud restore refused"));
    EXPECT_TRUE(world->log().contains("Load Complete"));
    // "Cloud Load Complete" contains "Load Complete", so the check above would also pass after a
    // restore; this one shows that the ordinary load ran.
    EXPECT_FALSE(world->log().contains("Cloud Load Complete"));
    EXPECT_EQ(manager->startNotices, std::vector<std::string>{JsonManager::kCloudRefusedTextKey});
  }
  // The backend holding no copy is refused alike.
  writer->names.clear();
  // An earlier test step may have left no entry at all; erasing a key that is absent does no harm.
  backend->user_data.erase(kCloudDataKey);
  request_and_load(std::nullopt);
  EXPECT_TRUE(writer->names.empty());
  EXPECT_TRUE(world->log().contains("the backend holds no cloud copy"));
}

TEST_F(CloudRestore, AWronglyTypedValueTakesTheShippedValueWithAWarningNamingTableRowAndField) {
  // Three kinds of wrong value stand where a number belongs: a text, a list and an object. Each
  // has to cost its own field only, so the rows also carry good values, such as the honor of 9,
  // that must still be taken.
  restore(json::parse(R"({"Cloud_User": [{"UserData_Apple": "many", "UserData_Honor": 9}], "Cloud_Date": "d",
                          "Cloud_Report": [{"index": 1000, "Report_Check_num": [1]}, {"index": 1001, "Report_Check_num": 4}],
                          "Cloud_Hair_Wig": [{"Hair_Wig_Lv": {"lv": 3}}]})"));
  EXPECT_EQ(t().user_data.UserData.UserData_Apple, 1000) << "the shipped apples";
  EXPECT_EQ(t().user_data.UserData.UserData_Honor, 9);
  EXPECT_EQ(t().report.List_Report.at(0).Report_Check_num, 0);
  EXPECT_EQ(t().report.List_Report.at(1).Report_Check_num, 4);
  EXPECT_EQ(t().hair_wig.List_Hair_Wig.at(0).Hair_Wig_Lv, 0);
  // The warning gives the row by its place from 0, not by its index: report 1000 is row 0. The
  // player's record is a single object and has no row number.
  for (const char* line : {"Cloud restore of JsonData_00_UserData: saved JsonData_00_UserData field UserData_Apple",
                           "Cloud restore of JsonData_15_Report: saved JsonData_15_Report row 0 field Report_Check_num",
                           "Cloud restore of JsonData_09_Hair_Wig: saved JsonData_09_Hair_Wig row 0 field Hair_Wig_Lv"})
    EXPECT_TRUE(world->log().contains(line)) << line;
}

}  // namespace
}  // namespace pawspa
