/*
 * Builds the cloud copy's JSON and checks the text of one before a restore uses it; the check
 * looks at the user record and the date, not at the other 25 lists.
 */
#include "game/save/save_cloud_data.h"

#include "engine/storage/json_read.h"

namespace pawspa {

SaveCloudData::SaveCloudData() {
  // A default JSON value is null, so without this an untouched list would come out as null instead
  // of [].
  for (auto& list : lists) list = nlohmann::ordered_json::array();
}

nlohmann::ordered_json SaveCloudData::ToJson() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (std::size_t i = 0; i < kListCount; ++i) out[std::string(kListKeys[i])] = lists[i];
  out["Cloud_Date"] = Cloud_Date;
  return out;
}

std::optional<nlohmann::json> read_cloud_copy(std::string_view text, std::string& why) {
  engine::JsonRead read = engine::read_json(text, engine::JsonLimits::cloud_copy());
  if (!read.ok()) {
    why = "the cloud copy cannot be read (" + read.problem + ")";
    return std::nullopt;
  }
  const nlohmann::json& copy = read.json;
  if (!copy.is_object()) {
    why = "the cloud copy is not a JSON object";
    return std::nullopt;
  }
  const auto user = copy.find("Cloud_User");
  // The order matters: [0] is only reached on an array with at least one element.
  if (user == copy.end() || !user->is_array() || user->empty() || !(*user)[0].is_object()) {
    why = "the cloud copy has no Cloud_User record";
    return std::nullopt;
  }
  const auto date = copy.find("Cloud_Date");
  if (date == copy.end() || !date->is_string()) {
    why = "the cloud copy has no Cloud_Date";
    return std::nullopt;
  }
  // copy refers to read.json, so the move has to come after the last look through it.
  return std::move(read.json);
}

}  // namespace pawspa
