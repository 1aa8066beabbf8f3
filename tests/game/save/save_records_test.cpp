// The saved records: keys, order, types and defaults of every save file.
#include <gtest/gtest.h>

#include <string>

#include "game/save/save_records.h"

namespace pawspa {
namespace {

// Pins, character for character, the text that 26 save records serialise to when default-built, so
// a renamed key, a moved field or a changed default fails a comparison. defaults() builds a
// Record, passes it through to_ordered_json and dumps it without spaces; the table test holds that
// against a literal. A second test takes the prefixes off the keys of the two staff records and
// compares the lists, and a third holds three cloud keys to their spelling. All of it works on
// values in memory; no save file is read or written.
template <class Record>
std::string defaults() {
  // An ordered_json keeps its keys in the order they were inserted, where a plain nlohmann::json
  // sorts them by name. The order of the keys in the expected texts is tested only because of
  // this.
  return to_ordered_json(Record{}).dump();
}

// The comparison is of text, so the type of a number counts as well as its value: a floating-point
// zero dumps as 0.0 and an integer zero as 0. Defaults are not all zero either: several fields
// start at -1, and Staff_Hair_lv starts at 1 where Staff_Massage_lv starts at 0.
TEST(SaveRecords, DefaultSerialisationOfAllRecords) {
  struct Case {
    const char* record;
    // Owns its text, because defaults() returns a temporary; a pointer into that would dangle once
    // the row is built.
    std::string json;
    // Adjacent raw literals join into one string, so a long row can be split over lines without
    // adding a character to the expected text.
    const char* expected;
  };
  // Each row names its type twice, as the label and as the template argument; change both when a
  // row is copied, or a failure is reported under the wrong record.
  const Case cases[] = {
      {"SaveData_User", defaults<SaveData_User>(),
       R"({"UserData_StoreName":"Felindo","UserData_Apple":0,"UserData_Honor":0.0,"UserData_Wool":0,"UserData_Churu":0,)"
       R"("UserData_Counter_Apple":0,"UserData_Trash_Count":0,"UserData_Hair_Open":0,"UserData_Massage_Training":0,)"
       R"("UserData_Hair_Training":0,"UserData_Hair_Salestand_Open":0,"UserData_Hair_Salestand_Cooltime":0.0,)"
       R"("UserData_D_Day":0,"UserData_Free_Employee":0,"UserData_Login_Time":"","UserData_Upload_Time":"",)"
       R"("UserData_TrainAdventure_Time":0.0,"UserData_TrainAdventure_Reward":0,"UserData_GetAttendance":0})"},
      {"SaveData_Tutorial", defaults<SaveData_Tutorial>(), R"({"index":0,"Tutorial_Get":0})"},
      {"SaveData_MassageObject", defaults<SaveData_MassageObject>(), R"({"index":0,"Massage_get":0,"Massage_set":0})"},
      {"SaveData_HairObject", defaults<SaveData_HairObject>(), R"({"index":0,"Hair_get":0,"Hair_set":0})"},
      {"SaveData_RestObject", defaults<SaveData_RestObject>(), R"({"index":0,"Restroom_get":0,"Restroom_set":0})"},
      {"SaveData_Wig", defaults<SaveData_Wig>(),
       R"({"index":0,"Hair_Wig_Lv":0,"Hair_Wig_Value":0,"Hair_Wig_Open":0,"Hair_Wig_Crafting":0,"Hair_Wig_Stand":-1,)"
       R"("Hair_Wig_Craft_Time":0.0,"Hair_Wig_Exp":0,"Hair_Wig_Get":0,"Hair_Wig_Expected_Value":0})"},
      {"SaveData_Salestand", defaults<SaveData_Salestand>(), R"({"index":0,"Salestand_Item_Index":-1,"Salestand_Item_Value":0})"},
      {"SaveData_Staff_Business", defaults<SaveData_Staff_Business>(),
       R"({"index":0,"Staff_Business_lv":-1,"Staff_Business_get":0,"Staff_Business_work":-1,)"
       R"("Staff_Business_work_time":0.0,"Staff_Business_rest_time":0.0,"Staff_Business_time":0.0,"Staff_Business_notice":0})"},
      {"SaveData_Staff_Massage", defaults<SaveData_Staff_Massage>(),
       R"({"index":0,"Staff_Massage_type":-1,"Staff_Massage_stat":-1,"Staff_Massage_inven":-1,"Staff_Massage_lv":0,)"
       R"("Staff_Massage_get":0,"Staff_Massage_work":0,"Staff_Massage_tired":0.0,"Staff_Massage_time":0.0,)"
       R"("Staff_Massage_training":0,"Staff_Massage_field_01":"","Staff_Massage_field_02":"","Staff_Massage_field_03":"",)"
       R"("Staff_Massage_field_04":""})"},
      {"SaveData_Staff_Hair", defaults<SaveData_Staff_Hair>(),
       R"({"index":0,"Staff_Hair_type":-1,"Staff_Hair_stat":-1,"Staff_Hair_inven":-1,"Staff_Hair_lv":1,)"
       R"("Staff_Hair_get":0,"Staff_Hair_work":0,"Staff_Hair_tired":0.0,"Staff_Hair_time":0.0,)"
       R"("Staff_Hair_training":0,"Staff_Hair_field_01":"","Staff_Hair_field_02":"","Staff_Hair_field_03":"",)"
       R"("Staff_Hair_field_04":""})"},
      {"SaveData_Skill_Massage", defaults<SaveData_Skill_Massage>(),
       R"({"index":0,"Skill_massage_lv":0,"Skill_massage_open":0,"Skill_massage_get":-1,"Skill_massage_exp":0,"Skill_massage_notice":0})"},
      {"SaveData_Cushion", defaults<SaveData_Cushion>(),
       R"({"index":0,"Cushion_using":0,"Cushion_time":0.0,"Cushion_staff":-1,"Cushion_position":-1})"},
      {"SaveData_Massage_Inven", defaults<SaveData_Massage_Inven>(),
       R"({"index":0,"Staff_Massage_inven_get":0,"Staff_Massage_inven_cooltime":0.0,"Staff_Massage_inven_index":-1})"},
      {"SaveData_Hair_Inven", defaults<SaveData_Hair_Inven>(),
       R"({"index":0,"Staff_Hair_inven_get":0,"Staff_Hair_inven_cooltime":0.0,"Staff_Hair_inven_index":-1})"},
      {"SaveData_Guest", defaults<SaveData_Guest>(), R"({"index":0,"Guest_Open":0,"Guest_Get":0,"Guest_Notice":0,"Guest_Story":0})"},
      {"SaveData_Report", defaults<SaveData_Report>(),
       R"({"index":0,"Report_Check_num":0,"Report_Get":0,"Report_Honor_Get":0,"Report_Day":""})"},
      {"SaveData_Dictionary_Staff_Massage", defaults<SaveData_Dictionary_Staff_Massage>(),
       R"({"index":0,"Dictionary_Staff_Massage_Get":0,"Dictionary_Staff_Massage_Notice":0})"},
      {"SaveData_Dictionary_Staff_Hair", defaults<SaveData_Dictionary_Staff_Hair>(),
       R"({"index":0,"Dictionary_Staff_Hair_Get":0,"Dictionary_Staff_Hair_Notice":0})"},
      {"SaveData_Achievement", defaults<SaveData_Achievement>(),
       R"({"index":0,"Achievement_Quest_Count":0,"Achievement_Quest_Complete":0})"},
      {"SaveData_DailtyQuest", defaults<SaveData_DailtyQuest>(),
       R"({"index":0,"Daily_Quest_Count":0,"Daily_Quest_Accept":0,"Daily_Quest_Complete":0})"},
      {"SaveData_Special_Story", defaults<SaveData_Special_Story>(), R"({"index":0,"Story_Get":0})"},
      {"SaveData_Store", defaults<SaveData_Store>(),
       R"({"index":0,"Shop_Buy_Count":0,"Shop_Remaintime":0.0,"Shop_Cooltime":0.0})"},
      {"SaveData_GuideQuest", defaults<SaveData_GuideQuest>(), R"({"index":0,"Guide_Now_Value":0,"Guide_Clear_Check":0})"},
      {"SaveData_Attend", defaults<SaveData_Attend>(), R"({"index":0,"Attend_Reward_Get":0})"},
      {"SaveData_LunaQuest", defaults<SaveData_LunaQuest>(), R"({"index":0,"Luna_Now_Value":0,"Luna_Clear_Check":0})"},
      {"SaveData_AilyQuest", defaults<SaveData_AilyQuest>(), R"({"index":0,"Aily_Now_Value":0,"Aily_Clear_Check":0})"},
  };
  // A row added or dropped fails here until the number is changed with it.
  EXPECT_EQ(std::size(cases), 26u);
  // EXPECT rather than ASSERT lets the loop go on, so one run lists each record that differs.
  for (const Case& c : cases) EXPECT_EQ(c.json, c.expected) << c.record;
}

// Only the keys and their order must agree; the default values may differ, as the two staff levels
// do.
TEST(SaveRecords, MassageAndHairStaffRecordsDifferOnlyInTheirPrefix) {
  auto keys = [](const nlohmann::ordered_json& j, const std::string& prefix) {
    std::vector<std::string> out;
    // items() walks the keys in serialised order, so comparing the two vectors checks the order
    // along with the names.
    for (const auto& [k, v] : j.items()) {
      std::string key = k;
      // rfind with position 0 matches only at the start of the key. "Staff_Massage_lv" loses
      // "Staff_Massage" and becomes "__lv", just as "Staff_Hair_lv" does with its own prefix;
      // "index" has no prefix and passes unchanged.
      if (key.rfind(prefix, 0) == 0) key = "_" + key.substr(prefix.size());
      out.push_back(key);
    }
    return out;
  };
  EXPECT_EQ(keys(to_ordered_json(SaveData_Staff_Massage{}), "Staff_Massage"),
            keys(to_ordered_json(SaveData_Staff_Hair{}), "Staff_Hair"));
}

// A cloud key is a constant of its own and need not follow the type's name: SaveData_DailtyQuest
// goes with "Cloud_Daily". A value stored under one spelling is not found by a lookup under
// another, so a key must not be tidied in passing.
TEST(SaveRecords, CloudKeysAreWrittenAsTheyStand) {
  EXPECT_EQ(SaveData_Dictionary_Staff_Hair::cloud_key, "Cloud_Dictionray_Staff_Hair");
  EXPECT_EQ(SaveData_DailtyQuest::cloud_key, "Cloud_Daily");
  EXPECT_EQ(SaveData_User::cloud_key, "Cloud_User");
}

}  // namespace
}  // namespace pawspa
