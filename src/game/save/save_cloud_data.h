#pragma once
// SaveCloudData: the whole game as one JSON object, the copy kept in the backend. It holds the
// saved records of all 26 tables, one list per table under its own key, plus `Cloud_Date`.
// Promises: the keys come in the order of kListKeys and then `Cloud_Date`; every key is present
// (an empty table gives []).
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace pawspa {

// The backend's per-player key that holds the copy's text.
inline constexpr const char* kCloudDataKey = "CloudData";

struct SaveCloudData {
  static constexpr std::size_t kListCount = 26;
  // The keys as the copy spells them ("Dictionray" included).
  static constexpr std::array<std::string_view, kListCount> kListKeys = {
      "Cloud_User",           "Cloud_Tutorial",
      "Cloud_Object_Massage", "Cloud_Object_Hair",
      "Cloud_Object_Rest",    "Cloud_Hair_Wig",
      "Cloud_Salestand_Item", "Cloud_Staff_Business",
      "Cloud_Staff_Massage",  "Cloud_Staff_Hair",
      "Cloud_Skill_Massage",  "Cloud_Rest_Cushion",
      "Cloud_Inven_Massage",  "Cloud_Inven_Hair",
      "Cloud_Guest",          "Cloud_Report",
      "Cloud_Dictionray_Staff_Massage", "Cloud_Dictionray_Staff_Hair",
      "Cloud_Achievement",    "Cloud_Daily",
      "Cloud_Special_Story",  "Cloud_Store",
      "Cloud_GuideQuest",     "Cloud_Attend",
      "Cloud_LunaQuest",      "Cloud_AilyQuest"};

  // All 26 lists empty, the date unset.
  SaveCloudData();

  std::array<nlohmann::ordered_json, kListCount> lists;  // arrays of saved records, by kListKeys
  std::string Cloud_Date;

  // Fill_CloudData (game/tables/save_cloud_fill.h) fills every list from the live tables.
  // The copy as one JSON object (keys in field order).
  nlohmann::ordered_json ToJson() const;
};

// Reads the text of a copy (the backend's or a file) within the size and nesting limits of a
// saved game. A copy is a JSON object holding the player's record as the first element of
// `Cloud_User` and its date as the text `Cloud_Date`; anything else gives nullopt and why.
std::optional<nlohmann::json> read_cloud_copy(std::string_view text, std::string& why);

}  // namespace pawspa
