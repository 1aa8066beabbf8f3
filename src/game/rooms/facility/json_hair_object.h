#pragma once
// Json_Hair_Object: the hair salon's facility objects.
// Slot lists per category, a total list of every shipped row, merged by `index`.
#include <array>
#include <string_view>
#include <vector>

#include "game/save/save_records.h"
#include "game/rooms/facility/facility_object_table.h"
#include "game/rooms/facility/facility_rows.h"

namespace pawspa {

class HairManager;

class Json_Hair_Object : public FacilityObjectTable<Json_Hair_Object, Data_HairObject, SaveData_HairObject> {
 public:
  static constexpr TableInfo kInfo{"JsonData_03_object_hair", "Object_Hair", "GetUserData - Object Hair Success"};
  explicit Json_Hair_Object(TableEnv& env) : FacilityObjectTable(env, kInfo) {}

  // The slot lists in declaration order, which is the order of the save file.
  std::vector<Data_HairObject> List_Hair_SaleStand;
  std::vector<Data_HairObject> List_Hair_Chair_01;
  std::vector<Data_HairObject> List_Hair_Chair_02;
  std::vector<Data_HairObject> List_Hair_Chair_03;
  std::vector<Data_HairObject> List_Hair_Chair_04;
  std::vector<Data_HairObject> List_Hair_Mirror_01;
  std::vector<Data_HairObject> List_Hair_Mirror_02;
  std::vector<Data_HairObject> List_Hair_Mirror_03;
  std::vector<Data_HairObject> List_Hair_Mirror_04;
  std::vector<Data_HairObject> List_Hair_Prop;
  std::vector<Data_HairObject> List_Hair_Lamp;
  std::vector<Data_HairObject> List_Hair_Train;
  std::vector<Data_HairObject> List_Total_Hair_Object;
  std::vector<Data_HairObject> Local_List_Hair_SaleStand;
  std::vector<Data_HairObject> Local_List_Hair_Chair_01;
  std::vector<Data_HairObject> Local_List_Hair_Chair_02;
  std::vector<Data_HairObject> Local_List_Hair_Chair_03;
  std::vector<Data_HairObject> Local_List_Hair_Chair_04;
  std::vector<Data_HairObject> Local_List_Hair_Mirror_01;
  std::vector<Data_HairObject> Local_List_Hair_Mirror_02;
  std::vector<Data_HairObject> Local_List_Hair_Mirror_03;
  std::vector<Data_HairObject> Local_List_Hair_Mirror_04;
  std::vector<Data_HairObject> Local_List_Hair_Prop;
  std::vector<Data_HairObject> Local_List_Hair_Lamp;
  std::vector<Data_HairObject> Local_List_Hair_Train;
  std::vector<Data_HairObject> Local_List_Total_Hair_Object;

  static constexpr std::array kLists = {
      &Json_Hair_Object::List_Hair_SaleStand,
      &Json_Hair_Object::List_Hair_Chair_01,
      &Json_Hair_Object::List_Hair_Chair_02,
      &Json_Hair_Object::List_Hair_Chair_03,
      &Json_Hair_Object::List_Hair_Chair_04,
      &Json_Hair_Object::List_Hair_Mirror_01,
      &Json_Hair_Object::List_Hair_Mirror_02,
      &Json_Hair_Object::List_Hair_Mirror_03,
      &Json_Hair_Object::List_Hair_Mirror_04,
      &Json_Hair_Object::List_Hair_Prop,
      &Json_Hair_Object::List_Hair_Lamp,
      &Json_Hair_Object::List_Hair_Train};
  static constexpr std::array kLocalLists = {
      &Json_Hair_Object::Local_List_Hair_SaleStand,
      &Json_Hair_Object::Local_List_Hair_Chair_01,
      &Json_Hair_Object::Local_List_Hair_Chair_02,
      &Json_Hair_Object::Local_List_Hair_Chair_03,
      &Json_Hair_Object::Local_List_Hair_Chair_04,
      &Json_Hair_Object::Local_List_Hair_Mirror_01,
      &Json_Hair_Object::Local_List_Hair_Mirror_02,
      &Json_Hair_Object::Local_List_Hair_Mirror_03,
      &Json_Hair_Object::Local_List_Hair_Mirror_04,
      &Json_Hair_Object::Local_List_Hair_Prop,
      &Json_Hair_Object::Local_List_Hair_Lamp,
      &Json_Hair_Object::Local_List_Hair_Train};
  static constexpr std::array<std::string_view, 12> kKeys = {"Hair_SaleStand", "HairChair_01", "HairChair_02", "HairChair_03", "HairChair_04", "Hair_Mirror_01", "Hair_Mirror_02", "Hair_Mirror_03", "Hair_Mirror_04", "Hair_Prop", "Hair_Lamp", "Hair_Train"};
  static constexpr auto kTotal = &Json_Hair_Object::List_Total_Hair_Object;
  static constexpr auto kLocalTotal = &Json_Hair_Object::Local_List_Total_Hair_Object;
  static std::int32_t& set_flag(Data_HairObject& row) { return row.Hair_set; }
  // Both ends of every category's block count: an index below 20100 or above 21299 has no
  // slot list and lives in the total list only.
  static int route(std::int32_t index) {
    if (index < 20100 || index > 21299) return -1;
    return (index - 20100) / 100;
  }

  void Parsing_Json_HairObject() {
    Parsing();
    count_load();
    Save_Json_HairObject();
  }
  void Parsing() { parse_with_total(); }
  void Initialize_List_Data() {
    for (auto list : kLists) (this->*list).clear();
    List_Total_Hair_Object.clear();
  }
  void Initialize_Server_Data() { clear_local_lists(); }
  void Load_Json_HairObject() { merge_with_total(); }
  void Overwrite_Data() { overwrite_with_total(); }
  void Save_Json_HairObject() { save_with_refresh(); }
  void Refresh_Total_Hair_Object(const std::vector<SaveData_HairObject>& data) { refresh_total(data); }
  // Equips one variant of a category by its object_type key and position, then saves.
  void Json_Equip(std::string_view object_name, int object_num) { equip(object_name, object_num); }

  // The developer grant: the salon's three chapters done, every object owned with its first
  // variant equipped, the sales stand and every chair not bought yet bought, saved.
  void Cheat_GetAll(HairManager& room);

  void new_game_step() override { Parsing_Json_HairObject(); }
  void merge_step() override { Load_Json_HairObject(); }
  void save_step() override { Save_Json_HairObject(); }
  nlohmann::ordered_json save_content() const override { return records_json(); }
  std::string save_text() const override { return records_text(); }
  void overwrite_step() { overwrite_with_total(); }
};

}  // namespace pawspa
