#pragma once
// Json_Store: the store's booster pack (index 100), apple packs (110 to 119) and wool packs
// (120 to 129), merged by `index`; rows of any other index are dropped.
#include <optional>
#include <vector>

#include "game/save/save_records.h"
#include "game/save/saved_table.h"
#include "game/services/store_rows.h"

namespace pawspa {

class Json_Store : public SavedTable {
 public:
  static constexpr TableInfo kInfo{"JsonData_20_Shop", "Store", "GetUserData - Store Success"};
  explicit Json_Store(TableEnv& env) : SavedTable(env, kInfo) {}

  Data_Store Data_BoosterPack;
  std::vector<Data_Store> List_Data_Store_Apple;
  std::vector<Data_Store> List_Data_Store_Wool;
  // The saved rows during a merge; the booster is empty when the save held none.
  std::optional<Data_Store> Local_Data_BoosterPack;
  std::vector<Data_Store> Local_List_Data_Apple;
  std::vector<Data_Store> Local_List_Data_Wool;

  void Parsing_Json_Store() {
    Parsing();
    count_load();
    Save_Json_Store();
  }
  void Parsing();
  void Initialize_ServerData();
  void Load_Json_Store();
  void Overwrite_Data();
  void Save_Json_Store() { write_save(); }

  void new_game_step() override { Parsing_Json_Store(); }
  void merge_step() override { Load_Json_Store(); }
  nlohmann::ordered_json save_content() const override;
  std::string save_text() const override;
  ReadIssues check_saved(const nlohmann::json& saved) override { return check_saved_rows<Data_Store>(saved); }
  std::string_view cloud_key() const override { return SaveData_Store::cloud_key; }

 protected:
  void cloud_shipped() override {
    Parsing();
    Initialize_ServerData();
  }

 private:
  enum class Slot { booster, apple, wool, none };
  static Slot route(std::int32_t index);
};

}  // namespace pawspa
