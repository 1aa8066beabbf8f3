/*
 * Builds the player's record from the shipped row, alone for a new game or with the saved object
 * laid over it. The load steps also count the load and pass control to the daily quests, while
 * cloud_merge leaves those quests alone. Saving turns UserData into a SaveData_User, as JSON or
 * directly as text.
 */
#include "game/player/json_user_data.h"

#include "engine/text/datetime_format.h"

namespace pawspa {

void Json_UserData::Parsing() {
  load_resource();
  ReadIssues issues;
  UserData = read_row<Data_User>(nullptr, &readJson, std::string(info().resource_name), &issues);
  report(issues);
  // A shipped time that is not empty is kept; only a blank one is filled.
  if (UserData.UserData_Login_Time.empty()) UserData.UserData_Login_Time = New_Game_Time();
  if (UserData.UserData_Upload_Time.empty()) UserData.UserData_Upload_Time = New_Game_Time();
}

std::string Json_UserData::New_Game_Time() const {
  std::string t = login_time_text ? login_time_text() : std::string();
  if ((t.empty() || t == engine::format_general(engine::DateTime::min())) && now_text) t = now_text();
  return t;
}

void Json_UserData::Parsing_Json_UserData() {
  Parsing();
  count_load();
  if (daily_quest) daily_quest->new_game_step();
  Save_Json_UserData();
}

void Json_UserData::Load_Json_UserData() {
  merge_record();
  count_load();
  if (daily_quest) daily_quest->CheckData();
}

void Json_UserData::cloud_merge() {
  // The list [{...}] becomes {...}, and an empty list becomes null, before the merge reads it as
  // one object.
  if (localJson.is_array()) localJson = localJson.empty() ? nlohmann::json() : nlohmann::json(localJson[0]);
  merge_record();
  count_load();
}

void Json_UserData::merge_record() {
  load_resource();
  ReadIssues issues;
  UserData = read_row<Data_User>(&localJson, &readJson, "saved " + std::string(info().resource_name), &issues);
  report(issues);
  if (env_.prefs) {
    // -1 means that no reward waits. A stored 3 goes into UserData_GetAttendance and the
    // preference returns to -1, so the next merge does not apply it again.
    const int reward = env_.prefs->get_int("GetAttendReward", -1);
    if (reward != -1) {
      UserData.UserData_GetAttendance = reward;
      log("Get Attendance : " + std::to_string(reward));
      env_.prefs->set_int("GetAttendReward", -1);
    }
  }
}

ReadIssues Json_UserData::check_saved(const nlohmann::json& saved) {
  load_resource();
  ReadIssues issues;
  // The row itself is dropped: only the issues matter, and UserData stays as it was.
  read_row<Data_User>(&saved, &readJson, "saved " + std::string(info().resource_name), &issues);
  return issues;
}

nlohmann::ordered_json Json_UserData::save_content() const {
  return to_ordered_json(make_record<SaveData_User>(UserData));
}

std::string Json_UserData::save_text() const {
  std::string out;
  append_record_text<SaveData_User>(out, UserData);
  return out;
}

}  // namespace pawspa
