#include "game/rooms/hair/json_hair_wig.h"

#include <algorithm>

namespace pawspa {

void Json_Hair_Wig::Load_From_Cloud(const nlohmann::json& cloudJson) {
  const std::string key(SaveData_Wig::cloud_key);
  if (cloudJson.is_object() && cloudJson.contains(key)) {
    localJson = cloudJson[key];
    merge_saved();
  } else {
    Parsing();
    count_load();
  }
  localJson = nlohmann::json();
  Save_Json_Hair_Wig();
}

bool Json_Hair_Wig::Check_Wig_Crafting() const {
  return std::ranges::any_of(List_Hair_Wig, [](const Data_Wig& w) { return w.Hair_Wig_Craft_Time > 0; });
}

}  // namespace pawspa
