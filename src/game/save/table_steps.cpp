/*
 * Describes the saved tables by name and turns the live table set into a list of load steps. The
 * descriptions are fixed data, usable without a world; the steps need a table manager that already
 * has its set. Each step offers two roads for one table, and the caller picks the one for an
 * existing player or the one for a new game.
 */
#include "game/save/table_steps.h"

#include "game/save/json_manager.h"
#include "game/save/table_set.h"

namespace pawspa {

const std::vector<SavedTableInfo>& saved_tables() {
  // Built once on the first call and never changed, so references and pointers into it stay good.
  // Numbers 18 and 21 are not used, so a row's position is not its number. Only the player's
  // record is marked as a single object.
  static const std::vector<SavedTableInfo> kTables = {
      {"Json_UserData", "JsonData_00_UserData", "UserData", true},
      {"Json_MassageObject", "JsonData_01_object_massage", "Object_Massage"},
      {"Json_Rest_Object", "JsonData_02_object_restroom", "Object_Rest"},
      {"Json_Hair_Object", "JsonData_03_object_hair", "Object_Hair"},
      {"Json_Staff_Business", "JsonData_04_staff_business", "Staff_Business"},
      {"Json_Staff_Massage", "JsonData_05_staff_massage", "Staff_Massage"},
      {"Json_Staff_Hair", "JsonData_06_staff_hair", "Staff_Hair"},
      {"Json_Skill_Massage", "JsonData_07_skill_massage", "Skill_Massage"},
      {"Json_Rest_Cushion", "JsonData_08_cushion_restroom", "Rest_Cushion"},
      {"Json_Hair_Wig", "JsonData_09_Hair_Wig", "Hair_Wig"},
      {"Json_Salestand_Item", "JsonData_10_Salestand_Item", "Salestand_Item"},
      {"Json_Staff_Massage_Inven", "JsonData_11_Staff_Massage_Inven", "Inven_Massage"},
      {"Json_Staff_Hair_Inven", "JsonData_12_Staff_Hair_Inven", "Inven_Hair"},
      {"Json_Guest", "JsonData_13_Guest", "Guest"},
      {"Json_Tutorial", "JsonData_14_Tutorial", "Tutorial"},
      {"Json_Report", "JsonData_15_Report", "Report"},
      {"Json_Dictionary_Staff_Massage", "JsonData_16_Dictionary_Staff_Massage", "Dictionary_Staff_Massage"},
      {"Json_Dictionary_Staff_Hair", "JsonData_17_Dictionary_Staff_Hair", "Dictionary_Staff_Hair"},
      {"Json_Achievement_Quest", "JsonData_19_Achievement_Quest", "Quest_Achievement"},
      {"Json_Store", "JsonData_20_Shop", "Store"},
      {"Json_Special_Story", "JsonData_22_Special_Story", "Special_Story"},
      {"Json_GuideQuest", "JsonData_23_Guide_Quest", "GuideQuest"},
      {"Json_Attendance", "JsonData_24_Attend_Reward", "AttendData"},
      {"Json_LunaQuest", "JsonData_25_Luna_Quest", "LunaQuest"},
      {"Json_AilyQuest", "JsonData_26_Aily_Quest", "AilyQuest"},
      {"Json_Daily_Quest", "JsonData_99_Daily_Quest_List", "Quest_Daily"},
  };
  return kTables;
}

const SavedTableInfo* find_saved_table(const std::string& table) {
  // Matches the class name exactly: "Json_Report" finds its row, while "Report", its legacy key,
  // gives null.
  for (const auto& t : saved_tables())
    if (t.table == table) return &t;
  return nullptr;
}

std::vector<TableLoadStep> table_load_steps(engine::World& world) {
  std::vector<TableLoadStep> steps;
  auto* jm = JsonManager::instance(world);
  // No manager or no set yet gives an empty list, which a caller must tell apart from a finished
  // load.
  if (!jm || !jm->table_set()) return steps;
  // Step 0, the player's record, loads the daily quests inside its own step.
  for (SavedTable* t : jm->table_set()->load_steps()) {
    // Each step holds a plain pointer to its table and ignores the world it is passed, so the list
    // must not outlive the table set it was built from.
    steps.push_back({std::string(t->info().resource_name), [t](engine::World&) { t->CheckData(); },
                     [t](engine::World&) { t->new_game_step(); }});
  }
  return steps;
}

}  // namespace pawspa
