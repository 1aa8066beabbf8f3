/*
 * Builds the ordered list of steps that bring the saved tables in at start-up. Each step has one
 * function for an existing player, which looks for the save file and then the legacy backend key,
 * and one for a new game, which writes the shipped text. Both report through JsonManager's
 * loadCount, which rises once for each table that is ready. The backend answers through callbacks,
 * so a step may return before its table has been counted.
 */
#include "game/boot/table_steps.h"

#include <nlohmann/json.hpp>

#include "game/boot/json_manager.h"

namespace pawspa {

namespace {

// Until each table brings its own rows, a step keeps the table's shipped JSON text as its save
// content: a new game writes it, an existing player reads the file back (or the legacy key).
// The counting, the file writes and the backend reads are those of the real tables.
std::string save_file(const JsonManager& jm, const SavedTableInfo& t) { return jm.SavePath + "/" + t.file_base + ".json"; }

// Must run once per table: a second call for the same table would make loadCount reach its total
// too early.
void count_ready(engine::World& w) {
  if (auto* jm = JsonManager::instance(w)) jm->loadCount += 1;
}

// Makes a table from its shipped JSON, counts it and writes its save file. It does its own
// counting, so callers must not call count_ready as well.
void parse_new(engine::World& w, const SavedTableInfo& t) {
  auto* jm = JsonManager::instance(w);
  if (!jm) return;
  // When no shipped text is found, the table starts as an empty object or an empty list, according
  // to its single_object flag.
  std::string text = w.resources().load_text("00_Json/" + t.file_base).value_or(t.single_object ? "{}" : "[]");
  count_ready(w);
  // The table has been counted by now, so a failed write is logged but does not hold up the load
  // count.
  if (auto r = engine::write_file_atomic(save_file(*jm, t), text); !r)
    w.log().error("save of " + t.table + " failed: " + r.error);
}

// Brings in an existing player's table and then runs the follow-up, if there is one. The follow-up
// waits until this table has been counted, whether that happens at once from the file or later in
// the backend's reply.
void check_data(engine::World& w, const SavedTableInfo& t, std::function<void()> then) {
  auto* jm = JsonManager::instance(w);
  if (!jm) return;
  // A local file takes precedence, and the backend is not asked when one exists. The parse is told
  // not to throw and marks bad JSON as discarded, so an unreadable file brings a warning and the
  // table still counts.
  if (auto text = engine::read_file(save_file(*jm, t))) {
    if (nlohmann::json::parse(*text, nullptr, false).is_discarded())
      w.log().warning(t.table + ": save file is not readable JSON");
    count_ready(w);
    if (then) then();
    return;
  }
  // The table info and the follow-up are captured by value because the reply may come after this
  // call has returned. The world is captured by reference and must outlive the request.
  jm->Legacy_Backend().get_user_data({t.legacy_key}, [&w, t, then](const platform::BackendData& data) {
    w.log().info(t.table + ": legacy data read (" + std::to_string(data.size()) + " entries)");
    // An empty reply means there is nothing to carry over, so the table starts like a new one.
    // Only the other branch counts here, since parse_new already does.
    if (data.empty())
      parse_new(w, t);
    else
      count_ready(w);
    if (then) then();
  }, [&w, t](const platform::BackendError& e) { w.log().error(t.table + ": legacy read failed: " + e.report()); });
}

// The name must be in saved_tables(), because both functions dereference the found pointer without
// a check. The pointer stays valid for later calls since the list is static.
TableLoadStep step(const std::string& table) {
  const SavedTableInfo* t = find_saved_table(table);
  return {table, [t](engine::World& w) { check_data(w, *t, nullptr); },
          [t](engine::World& w) { parse_new(w, *t); }};
}

}  // namespace

// One row for each of the 26 tables: its name, the base of its file name, its legacy backend key
// and, for the user data alone, the mark of a single object. Changing a file base would make
// existing save files impossible to find.
const std::vector<SavedTableInfo>& saved_tables() {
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

// Compares the exact table name, case included, and gives null when no row has it.
const SavedTableInfo* find_saved_table(const std::string& table) {
  for (const auto& t : saved_tables())
    if (t.table == table) return &t;
  return nullptr;
}

// Gives 25 steps for 26 tables, because the first step covers two. A complete run therefore raises
// loadCount by 26, not by the number of steps.
std::vector<TableLoadStep> table_load_steps() {
  std::vector<TableLoadStep> steps;
  // Step 0: the player's record, and inside its step the daily quests (they need its honor).
  const SavedTableInfo* user = find_saved_table("Json_UserData");
  const SavedTableInfo* daily = find_saved_table("Json_Daily_Quest");
  steps.push_back({"Json_UserData",
                   [user, daily](engine::World& w) {
                     // The daily quests are passed as the follow-up, not called on the next line,
                     // because the user data may still be on its way from the backend.
                     check_data(w, *user, [&w, daily] { check_data(w, *daily, nullptr); });
                   },
                   [user, daily](engine::World& w) {
                     // A new game makes both tables directly, so the order of these two calls is
                     // enough to have the user data first.
                     parse_new(w, *user);
                     parse_new(w, *daily);
                   }});
  // The steps follow this order, which differs from the order of the rows in saved_tables().
  for (const char* name :
       {"Json_Tutorial", "Json_Report", "Json_MassageObject", "Json_Hair_Object", "Json_Rest_Object", "Json_Hair_Wig",
        "Json_Salestand_Item", "Json_Staff_Business", "Json_Staff_Massage", "Json_Staff_Hair", "Json_Skill_Massage",
        "Json_Rest_Cushion", "Json_Staff_Massage_Inven", "Json_Staff_Hair_Inven", "Json_Guest",
        "Json_Dictionary_Staff_Hair", "Json_Dictionary_Staff_Massage", "Json_Achievement_Quest", "Json_Special_Story",
        "Json_Store", "Json_GuideQuest", "Json_Attendance", "Json_LunaQuest", "Json_AilyQuest"})
    steps.push_back(step(name));
  return steps;
}

}  // namespace pawspa
