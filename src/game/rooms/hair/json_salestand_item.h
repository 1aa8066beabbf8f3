#pragma once
// The saved table Json_Salestand_Item (merged by position): its live rows, load, merge and save.
// A slot with a wig holds at least one: a slot saved with a wig and no wigs is read as the empty
// slot (-1, 0), logged, and the table saved at the load.
// Written by hand (it left tools/gen_tables.py for its mended slots); the table's own operations
// go in a second file.
#include <array>
#include <vector>

#include "game/save/save_records.h"
#include "game/save/table_merge.h"
#include "game/rooms/hair/hair_rows.h"

namespace pawspa {

class Json_Salestand_Item : public PositionMergedTable<Json_Salestand_Item, Data_Salestand, SaveData_Salestand> {
 public:
  static constexpr TableInfo kInfo{"JsonData_10_Salestand_Item", "Salestand_Item", "GetUserData - SaleStand Item Success"};
  explicit Json_Salestand_Item(TableEnv& env) : PositionMergedTable(env, kInfo) {}

  std::vector<Data_Salestand> List_Salestand_Item;
  static constexpr auto kList = &Json_Salestand_Item::List_Salestand_Item;

  // New game: the shipped rows, one load step counted, the file written at once.
  void Parsing_Json_Salestand_Item() {
    Parsing();
    count_load();
    Save_Json_Salestand_Item();
  }
  void Parsing() { parse_rows(); }
  // Merge of localJson over the shipped rows; one load step counted; writes only when a slot
  // was mended.
  void Load_Json_Salestand_Item() {
    merge_saved();
    save_if_mended();
  }
  void Save_Json_Salestand_Item() { write_save(); }

  void new_game_step() override { Parsing_Json_Salestand_Item(); }
  void merge_step() override { Load_Json_Salestand_Item(); }
  nlohmann::ordered_json save_content() const override { return saved_rows(); }

  // A saved slot with a wig and no wigs becomes the empty slot (-1, 0).
  void after_merge(Data_Salestand& row);

 private:
  void save_if_mended();
  bool mended_ = false;
};

}  // namespace pawspa
