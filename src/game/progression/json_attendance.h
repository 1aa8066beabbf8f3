#pragma once
// Json_Attendance: one row per day of the seven-day attendance board (merged by position).
#include <vector>

#include "game/save/save_records.h"
#include "game/save/table_merge.h"
#include "game/progression/progression_rows.h"

namespace pawspa {

class Json_Attendance : public PositionMergedTable<Json_Attendance, Data_Attend, SaveData_Attend> {
 public:
  static constexpr TableInfo kInfo{"JsonData_24_Attend_Reward", "AttendData", "GetUserData - Attend Data Success"};
  explicit Json_Attendance(TableEnv& env) : PositionMergedTable(env, kInfo) {}

  std::vector<Data_Attend> List_AttendData;  // position p is day p + 1
  static constexpr auto kList = &Json_Attendance::List_AttendData;

  void Parsing_Json_AttendData() {
    Parsing();
    count_load();
    Save_Json_AttendData();
  }
  void Parsing() { parse_rows(); }
  // This table's merge carries the name below.
  void Load_Json_UserData() { merge_saved(); }
  void Save_Json_AttendData() { write_save(); }
  // When every day is received, clears them all and saves; otherwise nothing.
  void Reset_Attend();
  // The first day not received (0 when every day is).
  int Get_CurAttend() const;

  void new_game_step() override { Parsing_Json_AttendData(); }
  void merge_step() override { Load_Json_UserData(); }
  nlohmann::ordered_json save_content() const override { return saved_rows(); }
};

}  // namespace pawspa
