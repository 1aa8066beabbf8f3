#pragma once
// Json_Staff_Massage: the massage staff (merged by position). Work states are reset on load
// and the derived stats are computed from kind and level, never read from a file.
#include <vector>

#include "game/save/save_records.h"
#include "game/save/table_merge.h"
#include "game/staff/calcuration_staff.h"
#include "game/staff/json_staff_massage_inven.h"
#include "game/staff/staff_rows.h"

namespace pawspa {

class Json_Staff_Massage : public PositionMergedTable<Json_Staff_Massage, Data_Staff_Massage, SaveData_Staff_Massage> {
 public:
  static constexpr TableInfo kInfo{"JsonData_05_staff_massage", "Staff_Massage", "GetUserData - Staff Massage Success"};
  explicit Json_Staff_Massage(TableEnv& env) : PositionMergedTable(env, kInfo) {}

  std::vector<Data_Staff_Massage> List_Massage_Staff;
  static constexpr auto kList = &Json_Staff_Massage::List_Massage_Staff;

  void Parsing_Json_Staff_Massage() {
    Parsing();
    count_load();
    Save_Json_Staff_Massage();
  }
  void Parsing() { parse_rows(); }
  void Load_Json_Staff_Massage() { merge_saved(); }
  void Save_Json_Staff_Massage() { write_save(); }

  // Start-up re-pairing: each hired row puts its number back into its slot; the slot file is
  // written even when nothing changed. Defined in staff_table_ops.cpp.
  void Compare_Inven(Json_Staff_Massage_Inven& slots) const;
  std::int32_t Count_Staff_Massage() const;  // rows hired

  void new_game_step() override { Parsing_Json_Staff_Massage(); }
  void merge_step() override { Load_Json_Staff_Massage(); }
  nlohmann::ordered_json save_content() const override { return saved_rows(); }

  // A shipped row keeps only the resting state; nobody is serving at start.
  void after_parse(Data_Staff_Massage& row) const {
    row.Staff_Massage_work = row.Staff_Massage_work == 2 ? 2 : 0;
    derive(row);
  }
  // A saved row rests on only while rest time is left; a row saved while serving comes back idle.
  void after_merge(Data_Staff_Massage& row) const {
    const std::int32_t w = row.Staff_Massage_work;
    const double t = row.Staff_Massage_time;
    row.Staff_Massage_work = (w == 2 && t > 0) ? 2 : 0;
    row.Staff_Massage_time = w == 2 ? t : 0.0;
    derive(row);
  }
  static void derive(Data_Staff_Massage& row) {
    row.Staff_Massage_speed = CalcurationMassageStaff::CacurationMassageService(row.Staff_Massage_stat, row.Staff_Massage_lv);
    row.Staff_Massage_tip = CalcurationMassageStaff::CacurationMassageTip(row.Staff_Massage_stat, row.Staff_Massage_lv);
    row.Staff_Massage_hp = CalcurationMassageStaff::CacurationMassageMaxHp(row.Staff_Massage_stat, row.Staff_Massage_lv);
  }
};

}  // namespace pawspa
