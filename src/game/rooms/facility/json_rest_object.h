#pragma once
// Json_Rest_Object: the rest room's facility objects.
// Slot lists per category, a total list of every shipped row, merged by `index`.
#include <array>
#include <string_view>
#include <vector>

#include "game/save/save_records.h"
#include "game/rooms/facility/facility_object_table.h"
#include "game/rooms/facility/facility_rows.h"

namespace pawspa {

class RestManager;

class Json_Rest_Object : public FacilityObjectTable<Json_Rest_Object, Data_RestObject, SaveData_RestObject> {
 public:
  static constexpr TableInfo kInfo{"JsonData_02_object_restroom", "Object_Rest", "GetUserData - Object Rest Success"};
  explicit Json_Rest_Object(TableEnv& env) : FacilityObjectTable(env, kInfo) {}

  // The slot lists in declaration order, which is the order of the save file.
  std::vector<Data_RestObject> List_Rest_Cushion_01;
  std::vector<Data_RestObject> List_Rest_Cushion_02;
  std::vector<Data_RestObject> List_Rest_Cushion_03;
  std::vector<Data_RestObject> List_Rest_Cushion_04;
  std::vector<Data_RestObject> List_Rest_Bookcase;
  std::vector<Data_RestObject> List_Rest_Snackbar;
  std::vector<Data_RestObject> List_Rest_Rug;
  std::vector<Data_RestObject> List_Rest_FaceRug;
  std::vector<Data_RestObject> List_Total_Rest_Object;
  std::vector<Data_RestObject> Local_List_Rest_Cushion_01;
  std::vector<Data_RestObject> Local_List_Rest_Cushion_02;
  std::vector<Data_RestObject> Local_List_Rest_Cushion_03;
  std::vector<Data_RestObject> Local_List_Rest_Cushion_04;
  std::vector<Data_RestObject> Local_List_Rest_Bookcase;
  std::vector<Data_RestObject> Local_List_Rest_Snackbar;
  std::vector<Data_RestObject> Local_List_Rest_Rug;
  std::vector<Data_RestObject> Local_List_Rest_FaceRug;
  std::vector<Data_RestObject> Local_List_Total_Rest_Object;

  static constexpr std::array kLists = {
      &Json_Rest_Object::List_Rest_Cushion_01,
      &Json_Rest_Object::List_Rest_Cushion_02,
      &Json_Rest_Object::List_Rest_Cushion_03,
      &Json_Rest_Object::List_Rest_Cushion_04,
      &Json_Rest_Object::List_Rest_Bookcase,
      &Json_Rest_Object::List_Rest_Snackbar,
      &Json_Rest_Object::List_Rest_Rug,
      &Json_Rest_Object::List_Rest_FaceRug};
  static constexpr std::array kLocalLists = {
      &Json_Rest_Object::Local_List_Rest_Cushion_01,
      &Json_Rest_Object::Local_List_Rest_Cushion_02,
      &Json_Rest_Object::Local_List_Rest_Cushion_03,
      &Json_Rest_Object::Local_List_Rest_Cushion_04,
      &Json_Rest_Object::Local_List_Rest_Bookcase,
      &Json_Rest_Object::Local_List_Rest_Snackbar,
      &Json_Rest_Object::Local_List_Rest_Rug,
      &Json_Rest_Object::Local_List_Rest_FaceRug};
  static constexpr std::array<std::string_view, 8> kKeys = {"Cushion_01", "Cushion_02", "Cushion_03", "Cushion_04", "Restroom_Bookcase", "Restroom_Snackbar", "Restroom_Rug", "Restroom_FaceRug"};
  static constexpr auto kTotal = &Json_Rest_Object::List_Total_Rest_Object;
  static constexpr auto kLocalTotal = &Json_Rest_Object::Local_List_Total_Rest_Object;
  static std::int32_t& set_flag(Data_RestObject& row) { return row.Restroom_set; }
  // Categories in id order (the fourth cushion's ids, 30800, lie above the face rug's) mapped
  // to the declaration order of the lists; above 30899 only the total list.
  static int route(std::int32_t index) {
    static constexpr std::array<int, 8> kListOfCategory = {0, 1, 2, 4, 5, 6, 7, 3};
    for (int i = 0; i < 8; ++i) {
      if (index <= 30199 + 100 * i) return kListOfCategory[static_cast<std::size_t>(i)];
    }
    return -1;
  }

  void Parsing_Json_RestroomObject() {
    Parsing();
    count_load();
    Save_Json_RestroomObject();
  }
  void Parsing() { parse_with_total(); }
  void Initialize_List_Data() {
    for (auto list : kLists) (this->*list).clear();
    List_Total_Rest_Object.clear();
  }
  void Initialize_Server_Data() { clear_local_lists(); }
  void Load_Json_RestroomObject() { merge_with_total(); }
  void Overwrite_Data() { overwrite_with_total(); }
  void Save_Json_RestroomObject() { save_with_refresh(); }
  void Refresh_Total_Restroom_Object(const std::vector<SaveData_RestObject>& data) { refresh_total(data); }
  // Equips one variant of a category by its object_type key and position, then saves.
  void Json_Equip(std::string_view object_name, int object_num) { equip(object_name, object_num); }

  // Developer cheat: owns every variant and equips the first of each category through the room,
  // buying the cushions not yet bought on the way; then saves. Defined in json_rest_object.cpp.
  void Cheat_GetAll(RestManager& room);

  void new_game_step() override { Parsing_Json_RestroomObject(); }
  void merge_step() override { Load_Json_RestroomObject(); }
  void save_step() override { Save_Json_RestroomObject(); }
  nlohmann::ordered_json save_content() const override { return records_json(); }
  std::string save_text() const override { return records_text(); }
  void overwrite_step() { overwrite_with_total(); }
};

}  // namespace pawspa
