#pragma once
// Json_MassageObject: the massage room's facility objects.
// Slot lists per category, a total list of every shipped row, merged by `index`.
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/save/save_records.h"
#include "game/rooms/facility/facility_object_table.h"
#include "game/rooms/facility/facility_rows.h"

namespace pawspa {

class MassageManager;

class Json_MassageObject : public FacilityObjectTable<Json_MassageObject, Data_MassageObject, SaveData_MassageObject> {
 public:
  static constexpr TableInfo kInfo{"JsonData_01_object_massage", "Object_Massage", "GetUserData - Object Massage Success"};
  explicit Json_MassageObject(TableEnv& env) : FacilityObjectTable(env, kInfo) {}

  // The slot lists in declaration order, which is the order of the save file.
  std::vector<Data_MassageObject> List_Massage_Table_01;
  std::vector<Data_MassageObject> List_Massage_Table_02;
  std::vector<Data_MassageObject> List_Massage_Table_03;
  std::vector<Data_MassageObject> List_Massage_Table_04;
  std::vector<Data_MassageObject> List_Massage_Table_05;
  std::vector<Data_MassageObject> List_Massage_Table_06;
  std::vector<Data_MassageObject> List_Massage_Counter;
  std::vector<Data_MassageObject> List_Massage_Window;
  std::vector<Data_MassageObject> List_Massage_Frame;
  std::vector<Data_MassageObject> List_Massage_Rug;
  std::vector<Data_MassageObject> List_Massage_Pond;
  std::vector<Data_MassageObject> List_Massage_Prop;
  std::vector<Data_MassageObject> List_Total_Massage_Object;
  std::vector<Data_MassageObject> Local_List_Massage_Table_01;
  std::vector<Data_MassageObject> Local_List_Massage_Table_02;
  std::vector<Data_MassageObject> Local_List_Massage_Table_03;
  std::vector<Data_MassageObject> Local_List_Massage_Table_04;
  std::vector<Data_MassageObject> Local_List_Massage_Table_05;
  std::vector<Data_MassageObject> Local_List_Massage_Table_06;
  std::vector<Data_MassageObject> Local_List_Massage_Counter;
  std::vector<Data_MassageObject> Local_List_Massage_Window;
  std::vector<Data_MassageObject> Local_List_Massage_Frame;
  std::vector<Data_MassageObject> Local_List_Massage_Rug;
  std::vector<Data_MassageObject> Local_List_Massage_Pond;
  std::vector<Data_MassageObject> Local_List_Massage_Prop;
  std::vector<Data_MassageObject> Local_List_Total_Massage_Object;

  static constexpr std::array kLists = {
      &Json_MassageObject::List_Massage_Table_01,
      &Json_MassageObject::List_Massage_Table_02,
      &Json_MassageObject::List_Massage_Table_03,
      &Json_MassageObject::List_Massage_Table_04,
      &Json_MassageObject::List_Massage_Table_05,
      &Json_MassageObject::List_Massage_Table_06,
      &Json_MassageObject::List_Massage_Counter,
      &Json_MassageObject::List_Massage_Window,
      &Json_MassageObject::List_Massage_Frame,
      &Json_MassageObject::List_Massage_Rug,
      &Json_MassageObject::List_Massage_Pond,
      &Json_MassageObject::List_Massage_Prop};
  static constexpr std::array kLocalLists = {
      &Json_MassageObject::Local_List_Massage_Table_01,
      &Json_MassageObject::Local_List_Massage_Table_02,
      &Json_MassageObject::Local_List_Massage_Table_03,
      &Json_MassageObject::Local_List_Massage_Table_04,
      &Json_MassageObject::Local_List_Massage_Table_05,
      &Json_MassageObject::Local_List_Massage_Table_06,
      &Json_MassageObject::Local_List_Massage_Counter,
      &Json_MassageObject::Local_List_Massage_Window,
      &Json_MassageObject::Local_List_Massage_Frame,
      &Json_MassageObject::Local_List_Massage_Rug,
      &Json_MassageObject::Local_List_Massage_Pond,
      &Json_MassageObject::Local_List_Massage_Prop};
  static constexpr std::array<std::string_view, 12> kKeys = {"Table_01", "Table_02", "Table_03", "Table_04", "Table_05", "Table_06", "Massage_Counter", "Massage_Window", "Massage_Frame", "Massage_Rug", "Massage_Pond", "Massage_Prop"};
  static constexpr auto kTotal = &Json_MassageObject::List_Total_Massage_Object;
  static constexpr auto kLocalTotal = &Json_MassageObject::Local_List_Total_Massage_Object;
  static std::int32_t& set_flag(Data_MassageObject& row) { return row.Massage_set; }
  // The first category whose upper bound is not below the index; above 11299 only the total list.
  static int route(std::int32_t index) {
    for (int i = 0; i < 12; ++i) {
      if (index <= 10199 + 100 * i) return i;
    }
    return -1;
  }

  void Parsing_Json_MassageObject() {
    Parsing();
    count_load();
    Save_Json_MassageObject();
  }
  void Parsing() { parse_with_total(); }
  void Initialize_List_Data() {
    for (auto list : kLists) (this->*list).clear();
    List_Total_Massage_Object.clear();
  }
  void Initialize_ServerList_Data() { clear_local_lists(); }
  void Load_Json_MassageObject() { merge_with_total(); }
  void Overwrite_Data() { overwrite_with_total(); }
  void Save_Json_MassageObject() { save_with_refresh(); }
  void Refresh_Total_Massage_Object(const std::vector<SaveData_MassageObject>& data) { refresh_total(data); }
  // Equips one variant of a category by its object_type key and position, then saves.
  void Json_Equip(std::string_view object_name, int object_num) { equip(object_name, object_num); }
  // The checkout counter's apple capacity: the abilities of the owned counter rows (0 when none is
  // owned), summed in 64 bits and held at the 32-bit limit.
  std::int32_t Get_MaxApple() const {
    std::int64_t sum = 0;
    for (const auto& row : List_Massage_Counter)
      if (row.Massage_get == 1) sum += row.Massage_add_ability;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
  }
  // The attendance reward's apple base: the counter capacity, or 1000 while it is 0.
  std::int32_t Get_AttendApple() const {
    const std::int32_t max = Get_MaxApple();
    return max == 0 ? 1000 : max;
  }
  // Developer cheat: owns every variant and equips the first of each category through the room,
  // buying the second to sixth tables on the way; then saves.
  void Cheat_GetAll(MassageManager& room);

  void new_game_step() override { Parsing_Json_MassageObject(); }
  void merge_step() override { Load_Json_MassageObject(); }
  void save_step() override { Save_Json_MassageObject(); }
  nlohmann::ordered_json save_content() const override { return records_json(); }
  std::string save_text() const override { return records_text(); }
  void overwrite_step() { overwrite_with_total(); }
};

}  // namespace pawspa
