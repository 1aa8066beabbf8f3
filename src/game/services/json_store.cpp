/*
 * Loads the store table in two layers and writes it back. Shipped rows are sorted by index into
 * one booster, an apple list and a wool list; saved rows go through the same sorting into local
 * copies, whose saved fields are then laid over the shipped rows.
 */
#include "game/services/json_store.h"

#include "game/save/table_merge.h"

namespace pawspa {

// The index alone decides: 100 is the booster, 115 an apple pack, 120 a wool pack. Others, such as
// 105 or 130, are dropped on loading and so are not saved either.
Json_Store::Slot Json_Store::route(std::int32_t index) {
  if (index == 100) return Slot::booster;
  if (index >= 110 && index <= 119) return Slot::apple;
  if (index >= 120 && index <= 129) return Slot::wool;
  return Slot::none;
}

void Json_Store::Parsing() {
  load_resource();
  // Cleared first, so that loading again does not append every pack twice.
  Data_BoosterPack = Data_Store{};
  List_Data_Store_Apple.clear();
  List_Data_Store_Wool.clear();
  ReadIssues issues;
  for (std::size_t k = 0; k < readJson.size(); ++k) {
    Data_Store row = read_row<Data_Store>(nullptr, &readJson[k], row_name(k), &issues);
    switch (route(row.index)) {
      case Slot::booster: Data_BoosterPack = std::move(row); break;
      case Slot::apple: List_Data_Store_Apple.push_back(std::move(row)); break;
      case Slot::wool: List_Data_Store_Wool.push_back(std::move(row)); break;
      case Slot::none: break;
    }
  }
  report(issues);
}

void Json_Store::Initialize_ServerData() {
  Local_Data_BoosterPack.reset();
  Local_List_Data_Apple.clear();
  Local_List_Data_Wool.clear();
}

void Json_Store::Load_Json_Store() {
  Parsing();
  Initialize_ServerData();
  // Without a saved array the shipped values stand.
  if (localJson.is_array()) {
    ReadIssues issues;
    for (std::size_t k = 0; k < localJson.size(); ++k) {
      Data_Store row = read_row<Data_Store>(&localJson[k], shipped_at(k), "saved " + row_name(k), &issues);
      switch (route(row.index)) {
        case Slot::booster:
          // The first saved booster row wins; later ones are ignored.
          if (!Local_Data_BoosterPack) Local_Data_BoosterPack = std::move(row);
          break;
        case Slot::apple: Local_List_Data_Apple.push_back(std::move(row)); break;
        case Slot::wool: Local_List_Data_Wool.push_back(std::move(row)); break;
        case Slot::none: break;
      }
    }
    report(issues);
  }
  // Must come last, since it needs both layers filled.
  Overwrite_Data();
  count_load();
}

void Json_Store::Overwrite_Data() {
  // A save without a booster row keeps the shipped booster rather than an empty one.
  if (Local_Data_BoosterPack) copy_saved_fields<SaveData_Store>(*Local_Data_BoosterPack, Data_BoosterPack);
  overwrite_by_index<SaveData_Store>(List_Data_Store_Apple, Local_List_Data_Apple);
  overwrite_by_index<SaveData_Store>(List_Data_Store_Wool, Local_List_Data_Wool);
}

// Writes booster, apples, then wools, whatever order the rows were read in.
nlohmann::ordered_json Json_Store::save_content() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  out.push_back(to_ordered_json(make_record<SaveData_Store>(Data_BoosterPack)));
  append_records<SaveData_Store>(out, List_Data_Store_Apple);
  append_records<SaveData_Store>(out, List_Data_Store_Wool);
  return out;
}

// Builds the text directly, without a JSON tree; keep its groups and their order equal to
// save_content.
std::string Json_Store::save_text() const {
  std::string out = "[";
  append_record_text<SaveData_Store>(out, Data_BoosterPack);
  append_records_text<SaveData_Store>(out, List_Data_Store_Apple);
  append_records_text<SaveData_Store>(out, List_Data_Store_Wool);
  return out + ']';
}

}  // namespace pawspa
