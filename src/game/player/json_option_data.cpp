/*
 * Fills OptionData at start-up and keeps the options file in step with it. CheckJson either reads
 * an existing file or takes the defaults, and both ways end with the record set and
 * Save_Json_OptionData called. A load starts from the defaults and copies over only the values
 * that pass the kKeys checks, so one bad key does not cost the player the others. Keep_Language
 * changes the record later and saves through the same method.
 */
#include "game/player/json_option_data.h"

#include <vector>

#include "engine/storage/json_read.h"
#include "engine/text/text_parse.h"

namespace pawspa {

namespace {

// Ties a JSON key to the record field it fills, so that one loop can test and copy all four
// options.
struct OptionKey {
  const char* name;
  std::int32_t Data_Option::*field;
  bool on_off;  // only 0 and 1 are meaningful
};
constexpr OptionKey kKeys[] = {
    {"Option_BGM", &Data_Option::Option_BGM, true},
    {"Option_SFX", &Data_Option::Option_SFX, true},
    {"Option_Notification", &Data_Option::Option_Notification, true},
    {"Option_Language", &Data_Option::Option_Language, false},
};

std::string join(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : ", ") + p;
  return out;
}

}  // namespace

std::int32_t Json_OptionData::DefaultLanguage(platform::SystemLanguage language) {
  using L = platform::SystemLanguage;
  // No case yields id 10. Unknown and unlisted languages start with 1, the same id as English.
  switch (language) {
    case L::Korean: return 0;
    case L::English: return 1;
    case L::Spanish: return 2;
    case L::French: return 3;
    case L::ChineseSimplified: return 4;
    case L::ChineseTraditional: return 5;
    case L::German: return 6;
    case L::Italian: return 7;
    case L::Japanese: return 8;
    case L::Portuguese: return 9;
    case L::Thai: return 11;
    case L::Russian: return 12;
    case L::Vietnamese: return 13;
    default: return 1;
  }
}

void Json_OptionData::on_awake() {
  object().keep_across_scenes();
  Register(*this);
}

void Json_OptionData::Keep_Language(std::int32_t id) {
  OptionData.Option_Language = id;
  Save_Json_OptionData();
}

Data_Option Json_OptionData::defaults() {
  Data_Option d;
  auto* device = world().service<platform::DeviceInfo>();
  d.Option_Language = DefaultLanguage(device ? device->system_language() : platform::SystemLanguage::Unknown);
  return d;
}

void Json_OptionData::CheckJson() {
  // Without a user folder this takes the defaults branch; the save then returns early and the
  // options live in memory only.
  if (world().has_user_folder() && world().user_folder().exists(kFileName)) {
    Load_Json_OptionData();
  } else {
    Parsing_Json_OptionData();
    Save_Json_OptionData();
  }
}

void Json_OptionData::Parsing_Json_OptionData() { OptionData = defaults(); }

void Json_OptionData::Load_Json_OptionData() {
  Data_Option record = defaults();
  auto& log = world().log();
  const auto text = world().has_user_folder() ? world().user_folder().read_text(kFileName) : std::nullopt;
  // Text that cannot be read leaves localJson null, which the object test below treats like a
  // broken file.
  localJson = text ? engine::read_json(*text, engine::JsonLimits::options()).json : nlohmann::json();

  if (!localJson.is_object()) {
    log.warning(std::string("options file ") + kFileName + " is not a JSON object; the defaults are used and written back");
  } else if (!localJson.empty()) {
    // An empty object {} never gets here: it keeps the defaults without a warning.
    std::vector<std::string> missing, spoilt;
    for (const auto& k : kKeys) {
      if (!localJson.contains(k.name)) {
        missing.push_back(k.name);
        continue;
      }
      const auto value = engine::json_to_int32(localJson[k.name]);
      // Option_BGM 2 is listed as spoilt and stays at its default 0, while 1 is copied into the
      // record.
      if (!value || (k.on_off && *value != 0 && *value != 1)) {
        spoilt.push_back(k.name);
        continue;
      }
      record.*k.field = *value;
    }
    // A file without the notification key is an older file: notifications on, nothing to report.
    if (missing.size() == 1 && missing.front() == "Option_Notification") missing.clear();
    if (!missing.empty() || !spoilt.empty()) {
      std::string what;
      if (!missing.empty()) what += "missing " + join(missing);
      if (!spoilt.empty()) what += std::string(what.empty() ? "" : "; ") + "unusable " + join(spoilt);
      log.warning(std::string("options file ") + kFileName + ": " + what + "; defaults used and written back");
    }
  }
  OptionData = record;
  // Runs after a faultless load too, so an older file gains its notification key here.
  Save_Json_OptionData();
}

void Json_OptionData::Save_Json_OptionData() {
  if (!world().has_user_folder()) return;
  // The ordered type writes the keys in the order they are assigned below.
  nlohmann::ordered_json j;
  j["Option_BGM"] = OptionData.Option_BGM;
  j["Option_SFX"] = OptionData.Option_SFX;
  j["Option_Notification"] = OptionData.Option_Notification;
  j["Option_Language"] = OptionData.Option_Language;
  if (auto w = world().user_folder().write_text(kFileName, j.dump()); !w)
    world().log().error(std::string("could not write the options file: ") + w.error);
}

}  // namespace pawspa
