#include "game/save/save_cloud_data.h"

namespace pawspa {

SaveCloudData::SaveCloudData() {
  for (auto& list : lists) list = nlohmann::ordered_json::array();
}

nlohmann::ordered_json SaveCloudData::ToJson() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (std::size_t i = 0; i < kListCount; ++i) out[std::string(kListKeys[i])] = lists[i];
  out["Cloud_Date"] = Cloud_Date;
  return out;
}

}  // namespace pawspa
