/*
 * Fills the player's row, from the resource alone for a new game or from the saved text with the
 * resource beside it, and builds the record to save. Both entry points count the load before they
 * call the daily quests.
 */
#include "game/boot/json_user_data.h"

#include "game/progression/json_daily_quest.h"

namespace pawspa {

void Json_UserData::Parsing() {
  load_resource();
  ReadIssues issues;
  UserData = read_row<Data_User>(nullptr, &readJson, std::string(info().resource_name), &issues);
  report(issues);
  if (login_time_text) {
    if (UserData.UserData_Login_Time.empty()) UserData.UserData_Login_Time = login_time_text();
    if (UserData.UserData_Upload_Time.empty()) UserData.UserData_Upload_Time = login_time_text();
  }
}

void Json_UserData::Parsing_Json_UserData() {
  Parsing();
  count_load();
  if (daily_quest) daily_quest->Parsing_Json_Daily_Quest();
  Save_Json_UserData();
}

void Json_UserData::Load_Json_UserData() {
  load_resource();
  ReadIssues issues;
  UserData = read_row<Data_User>(&localJson, &readJson, "saved " + std::string(info().resource_name), &issues);
  report(issues);
  if (env_.prefs) {
    const int reward = env_.prefs->get_int("GetAttendReward", -1);
    // -1 means that no reward is waiting. Any other value, say 3, replaces the row's attendance
    // value once; the preference then returns to -1, so the next load leaves the row alone.
    if (reward != -1) {
      UserData.UserData_GetAttendance = reward;
      log("Get Attendance : " + std::to_string(reward));
      env_.prefs->set_int("GetAttendReward", -1);
    }
  }
  count_load();
  if (daily_quest) daily_quest->CheckData();
}

nlohmann::ordered_json Json_UserData::save_content() const {
  return to_ordered_json(make_record<SaveData_User>(UserData));
}

}  // namespace pawspa
