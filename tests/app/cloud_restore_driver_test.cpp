// The whole-game restore through the driver: a first start's game, with progress of its own on
// the Luna line, is restored from a copy of a played game's files (chapter 180 open, report 1005
// at count 3, guide 100 claimed, attendance day 1 taken, massage book entry 3 got, 12,345 apples,
// stand slot 0 at (104, 3), guest 1001 got, and no Luna key). Read back from the save files,
// every table holds the copy's rows and the Luna line its shipped rows. A copy that is no game
// changes nothing; a wrongly typed value takes the shipped value with a warning.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "app/played_game_fixture.h"
#include "game/save/save_cloud_data.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testsupport::quote;

// The save files in the order of the copy's keys (SaveCloudData::kListKeys).
constexpr std::array<const char*, pawspa::SaveCloudData::kListCount> kFiles = {
    "JsonData_00_UserData.json",
    "JsonData_14_Tutorial.json",
    "JsonData_01_object_massage.json",
    "JsonData_03_object_hair.json",
    "JsonData_02_object_restroom.json",
    "JsonData_09_Hair_Wig.json",
    "JsonData_10_Salestand_Item.json",
    "JsonData_04_staff_business.json",
    "JsonData_05_staff_massage.json",
    "JsonData_06_staff_hair.json",
    "JsonData_07_skill_massage.json",
    "JsonData_08_cushion_restroom.json",
    "JsonData_11_Staff_Massage_Inven.json",
    "JsonData_12_Staff_Hair_Inven.json",
    "JsonData_13_Guest.json",
    "JsonData_15_Report.json",
    "JsonData_16_Dictionary_Staff_Massage.json",
    "JsonData_17_Dictionary_Staff_Hair.json",
    "JsonData_19_Achievement_Quest.json",
    "JsonData_99_Daily_Quest_List.json",
    "JsonData_22_Special_Story.json",
    "JsonData_20_Shop.json",
    "JsonData_23_Guide_Quest.json",
    "JsonData_24_Attend_Reward.json",
    "JsonData_25_Luna_Quest.json",
    "JsonData_26_Aily_Quest.json"};
constexpr const char* kLunaFile = "JsonData_25_Luna_Quest.json";
constexpr const char* kRefusedToast = "The cloud copy could not be read; your saved game was loaded as it stands.";

// One value the copy holds: the row of `index` (none: the player's record) and its field.
struct Held {
  const char* file;
  int index;  // -1: the player's record
  const char* field;
  int value;
};
const Held kHeld[] = {
    {"JsonData_14_Tutorial.json", 180, "Tutorial_Get", 1},
    {"JsonData_15_Report.json", 1005, "Report_Check_num", 3},
    {"JsonData_23_Guide_Quest.json", 100, "Guide_Clear_Check", 1},
    {"JsonData_24_Attend_Reward.json", 0, "Attend_Reward_Get", 1},
    {"JsonData_16_Dictionary_Staff_Massage.json", 3, "Dictionary_Staff_Massage_Get", 1},
    {"JsonData_00_UserData.json", -1, "UserData_Apple", 12345},
    {"JsonData_10_Salestand_Item.json", 0, "Salestand_Item_Index", 104},
    {"JsonData_10_Salestand_Item.json", 0, "Salestand_Item_Value", 3},
    {"JsonData_13_Guest.json", 1001, "Guest_Get", 1},
};

// The row of `index` in a table's rows (the record itself for the player's), or null.
json* row_of(json& rows, int index) {
  if (index < 0) return rows.is_object() ? &rows : nullptr;
  if (!rows.is_array()) return nullptr;
  for (json& r : rows)
    if (r.is_object() && r.value("index", -1) == index) return &r;
  return nullptr;
}

class CloudRestoreRun : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    const auto& fixture = testsupport::PlayedGameFixture::get(&error);
    ASSERT_TRUE(error.empty()) << error;
    // The game restored into: a first start, with progress on the Luna line.
    ASSERT_TRUE(testsupport::copy_folder(fixture.first_start(), user));
    shipped = testsupport::opened_tables(fixture.first_start() / "Save");
    json luna = shipped.at(kLunaFile);
    luna.at(0)["Luna_Now_Value"] = 1;
    luna.at(0)["Luna_Clear_Check"] = 1;
    testsupport::seal_record(user / "Save" / kLunaFile, luna);
    // The copy: every file of the played game under its key, with the progress above.
    const auto played = testsupport::opened_tables(fixture.played() / "Save");
    copy = json::object();
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
      const json& rows = played.at(kFiles[i]);
      copy[std::string(pawspa::SaveCloudData::kListKeys[i])] = rows.is_object() ? json::array({rows}) : rows;
    }
    copy.erase("Cloud_LunaQuest");
    copy["Cloud_Date"] = "2024-03-05 09:55:00";
    for (const Held& h : kHeld) {
      json& list = copy.at(std::string(pawspa::SaveCloudData::kListKeys[key_of(h.file)]));
      json* row = row_of(h.index < 0 ? list.at(0) : list, h.index);
      ASSERT_NE(row, nullptr) << h.file << " row " << h.index;
      (*row)[h.field] = h.value;
    }
  }

  static std::size_t key_of(const std::string& file) {
    return static_cast<std::size_t>(std::find(kFiles.begin(), kFiles.end(), file) - kFiles.begin());
  }

  // Restores from the copy's text in a file, then plays on in the main scene; the dump and log.
  testsupport::RunResult restore(const std::string& copy_text) {
    fs::remove(user / "pawspa.log");
    dir.write("copy.json", copy_text);
    dir.write("restore.txt", "cloud restore " + dir.file("copy.json") + "\nwait 8\ndump " + dir.file("dump.json") + "\nquit\n");
    return testsupport::run_headless("--user-dir " + quote(user.string()) + " --clock " + testsupport::kFixtureClock +
                                     " --until Main --script " + quote(dir.file("restore.txt")));
  }
  std::string log() const { return engine::read_file(user / "pawspa.log").value_or(""); }

  testsupport::ScratchDir dir{"cloud-restore"};
  fs::path user = dir.path / "user";
  std::map<std::string, json> shipped;  // a first start's files: the shipped rows
  json copy;
};

TEST_F(CloudRestoreRun, EveryTableHoldsTheCopysRowsAndATableWithoutItsKeyItsShippedRows) {
  const auto r = restore(copy.dump());
  ASSERT_EQ(r.status, 0) << r.output;
  const json d = testsupport::read_json(dir.file("dump.json"));
  EXPECT_EQ(d["scene"], "Main");
  EXPECT_EQ(d["currencies"]["balances"]["apple"], 12345);
  EXPECT_NE(log().find("Cloud Load Complete"), std::string::npos);

  auto now = testsupport::opened_tables(user / "Save");
  for (const Held& h : kHeld) {
    SCOPED_TRACE(std::string(h.file) + " row " + std::to_string(h.index) + " " + h.field);
    json* row = row_of(now.at(h.file), h.index);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ((*row)[h.field], h.value);
  }
  EXPECT_EQ(now.at(kLunaFile), shipped.at(kLunaFile)) << "no Luna key: the shipped rows";
  // The tables the main scene's start leaves alone hold the copy's lists as they were.
  for (const char* file : {"JsonData_14_Tutorial.json", "JsonData_15_Report.json", "JsonData_23_Guide_Quest.json",
                           "JsonData_24_Attend_Reward.json", "JsonData_16_Dictionary_Staff_Massage.json",
                           "JsonData_20_Shop.json", "JsonData_26_Aily_Quest.json"})
    EXPECT_EQ(now.at(file), copy.at(std::string(pawspa::SaveCloudData::kListKeys[key_of(file)]))) << file;
}

TEST_F(CloudRestoreRun, ACopyThatIsNoGameIsRefusedAndChangesNothing) {
  const auto before = testsupport::opened_tables(user / "Save");
  const auto r = restore("[1, 2, 3]");
  ASSERT_EQ(r.status, 0) << r.output;
  const auto after = testsupport::opened_tables(user / "Save");
  EXPECT_EQ(after.at(kLunaFile), before.at(kLunaFile));
  EXPECT_EQ(after.at("JsonData_24_Attend_Reward.json"), before.at("JsonData_24_Attend_Reward.json"));
  EXPECT_EQ(after.at("JsonData_00_UserData.json").value("UserData_Apple", -1),
            before.at("JsonData_00_UserData.json").value("UserData_Apple", -2));
  const std::string text = log();
  EXPECT_NE(text.find("cloud restore refused: the cloud copy is not a JSON object"), std::string::npos) << text;
  EXPECT_EQ(text.find("Cloud Load Complete"), std::string::npos);
  const json d = testsupport::read_json(dir.file("dump.json"));
  EXPECT_EQ(d["scene"], "Main");
  const json& sent = d["toast"]["sent"];
  EXPECT_NE(std::find(sent.begin(), sent.end(), kRefusedToast), sent.end()) << sent;
}

TEST_F(CloudRestoreRun, AWronglyTypedValueTakesTheShippedValueWithAWarningNamingTableRowAndField) {
  copy["Cloud_Report"].at(5)["Report_Check_num"] = json::object();
  copy["Cloud_User"].at(0)["UserData_Apple"] = "many";
  const auto r = restore(copy.dump());
  ASSERT_EQ(r.status, 0) << r.output;
  const auto now = testsupport::opened_tables(user / "Save");
  EXPECT_EQ(now.at("JsonData_15_Report.json").at(5)["Report_Check_num"],
            shipped.at("JsonData_15_Report.json").at(5)["Report_Check_num"]);
  EXPECT_EQ(now.at("JsonData_00_UserData.json")["UserData_Apple"],
            shipped.at("JsonData_00_UserData.json")["UserData_Apple"]);
  const std::string text = log();
  EXPECT_NE(text.find("Cloud restore of JsonData_15_Report: saved JsonData_15_Report row 5 field Report_Check_num"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Cloud restore of JsonData_00_UserData: saved JsonData_00_UserData field UserData_Apple"),
            std::string::npos);
}

}  // namespace
