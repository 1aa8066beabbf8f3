#pragma once
// Json_Staff_Hair: the hair staff (merged by position). Work states are reset on load
// and the derived stats are computed from kind and level, never read from a file.
#include <vector>

#include "game/save/save_records.h"
#include "game/save/table_merge.h"
#include "game/staff/calcuration_staff.h"
#include "game/staff/json_staff_hair_inven.h"
#include "game/staff/staff_rows.h"

namespace pawspa {

class Json_Staff_Hair : public PositionMergedTable<Json_Staff_Hair, Data_Staff_Hair, SaveData_Staff_Hair> {
 public:
  static constexpr TableInfo kInfo{"JsonData_06_staff_hair", "Staff_Hair", "GetUserData - Staff Hair Success"};
  explicit Json_Staff_Hair(TableEnv& env) : PositionMergedTable(env, kInfo) {}

  std::vector<Data_Staff_Hair> List_Staff_Hair;
  static constexpr auto kList = &Json_Staff_Hair::List_Staff_Hair;

  void Parsing_Json_Staff_Hair() {
    Parsing();
    count_load();
    Save_Json_Staff_Hair();
  }
  void Parsing() { parse_rows(); }
  void Load_Json_Staff_Hair() { merge_saved(); }
  void Save_Json_Staff_Hair() { write_save(); }

  // Start-up re-pairing, as for massage. Defined in staff_table_ops.cpp.
  void Compare_Inven(Json_Staff_Hair_Inven& slots) const;
  std::int32_t Count_Staff_Hair() const;  // rows hired

  void new_game_step() override { Parsing_Json_Staff_Hair(); }
  void merge_step() override { Load_Json_Staff_Hair(); }
  nlohmann::ordered_json save_content() const override { return saved_rows(); }

  // A shipped row keeps only the resting state; nobody is serving at start.
  void after_parse(Data_Staff_Hair& row) const {
    row.Staff_Hair_work = row.Staff_Hair_work == 2 ? 2 : 0;
    derive(row);
  }
  // A saved row rests on only while rest time is left; a row saved while serving comes back idle.
  void after_merge(Data_Staff_Hair& row) const {
    const std::int32_t w = row.Staff_Hair_work;
    const double t = row.Staff_Hair_time;
    row.Staff_Hair_work = (w == 2 && t > 0) ? 2 : 0;
    row.Staff_Hair_time = w == 2 ? t : 0.0;
    derive(row);
  }
  static void derive(Data_Staff_Hair& row) {
    row.Staff_Hair_speed = CalcurationHairStaff::CacurationHairService(row.Staff_Hair_stat, row.Staff_Hair_lv);
    row.Staff_Hair_tip = CalcurationHairStaff::CacurationHairTip(row.Staff_Hair_stat, row.Staff_Hair_lv);
    row.Staff_Hair_material = CalcurationHairStaff::CacurationHairMaterial(row.Staff_Hair_stat, row.Staff_Hair_lv);
    row.Staff_Hair_hp = CalcurationHairStaff::CacurationHairMaxHp(row.Staff_Hair_stat, row.Staff_Hair_lv);
  }
};

}  // namespace pawspa
