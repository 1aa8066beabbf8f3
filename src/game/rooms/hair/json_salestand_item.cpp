#include "game/rooms/hair/json_salestand_item.h"

namespace pawspa {

void Json_Salestand_Item::Load_From_Cloud(const nlohmann::json& cloudJson) {
  const std::string key(SaveData_Salestand::cloud_key);
  if (cloudJson.is_object() && cloudJson.contains(key)) {
    localJson = cloudJson[key];
    merge_saved();
  } else {
    Parsing();
    count_load();
  }
  localJson = nlohmann::json();
  Save_Json_Salestand_Item();
}

}  // namespace pawspa
