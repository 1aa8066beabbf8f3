/*
 * Holds the text table and font of one language at a time. CheckJson asks the LanguageKeeper for
 * the language id and loads both; GetTextData and CurrentFont then answer from what was loaded.
 * Trans_Location changes the id, reloads and relabels, while TextChange runs the table saves as a
 * timed routine. The English fallback table is loaded at the first missing key and kept across
 * later switches.
 */
#include "game/text/json_text_data.h"

#include "engine/storage/json_read.h"
#include "game/text/language_change_saves.h"
#include "game/text/language_keeper.h"
#include "game/text/text_manager.h"

namespace pawspa {

// The place in this array is the language id, which the keeper stores and TMP_FontList uses for
// its slots. Reordering would make a kept id pick another language.
const std::array<LanguageEntry, Json_TextData::kLanguageCount> Json_TextData::kLanguages = {{
    {"00_JSON/Language/00_Text_translation_kr", "TMP_Fonts/BinggraeSamanco_ttf SDF", "Korean"},
    {"00_JSON/Language/01_Text_translation_en", "TMP_Fonts/BinggraeSamanco_ttf SDF", "English"},
    {"00_JSON/Language/02_Text_translation_sp", "TMP_Fonts/Mali-Regular SDF", "Spanish"},
    {"00_JSON/Language/03_Text_translation_fr", "TMP_Fonts/Mali-Regular SDF", "French"},
    {"00_JSON/Language/04_Text_translation_cn", "TMP_Fonts/NotoSansSC-Regular_SC SDF", "ChineseSimplified"},
    {"00_JSON/Language/05_Text_translation_tw", "TMP_Fonts/NotoSansTC-Regular_TC SDF", "ChineseTraditional"},
    {"00_JSON/Language/06_Text_translation_ger", "TMP_Fonts/Mali-Regular SDF", "German"},
    {"00_JSON/Language/07_Text_translation_ita", "TMP_Fonts/Mali-Regular SDF", "Italian"},
    {"00_JSON/Language/08_Text_translation_jp", "TMP_Fonts/MPLUS1p-Regular_JP SDF", "Japanese"},
    {"00_JSON/Language/09_Text_translation_ptbr", "TMP_Fonts/Mali-Regular SDF", "Portuguese"},
    {"00_JSON/Language/10_Text_translation_my", "TMP_Fonts/BinggraeSamanco_ttf SDF", "English"},
    {"00_JSON/Language/11_Text_translation_thai", "TMP_Fonts/Prompt-Regular SDF", "Thai"},
    {"00_JSON/Language/12_Text_translation_ru", "TMP_Fonts/Neucha-Regular SDF", "Russian"},
    {"00_JSON/Language/13_Text_translation_vlet", "TMP_Fonts/Mali-Regular SDF", "Vietnamese"},
}};

const LanguageEntry& Json_TextData::Language(std::int32_t id) {
  // Ids such as -1 or 14 get the fallback entry instead of reading outside the array.
  return id >= 0 && id < kLanguageCount ? kLanguages[static_cast<std::size_t>(id)] : kFallback;
}

void Json_TextData::on_awake() { object().keep_across_scenes(); }

std::optional<nlohmann::json> Json_TextData::load_table(engine::World& world, const char* resource) {
  const auto text = world.resources().load_text(resource);
  if (!text) return std::nullopt;  // the resource layer has logged it
  auto table = engine::read_json(*text, engine::JsonLimits::shipped_data()).json;
  if (!table.is_array() || table.empty() || !table[0].is_object()) {
    world.log().error(std::string("language table ") + resource + " is not an array whose first element is an object");
    return std::nullopt;
  }
  return table;
}

// The result points into the table and is valid until that table is changed or replaced; a value
// that is not a string counts as missing.
const std::string* Json_TextData::find(const nlohmann::json& table, const std::string& key) {
  if (!table.is_array() || table.empty() || !table[0].is_object()) return nullptr;
  const auto it = table[0].find(key);
  return it != table[0].end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

void Json_TextData::CheckJson() {
  // Drops the fonts of earlier languages, so a pointer got from CurrentFont before this call must
  // not be used after it.
  TMP_FontList.assign(kLanguageCount, std::nullopt);
  fallback_font_.reset();
  auto* keeper = LanguageKeeper::of(world());
  // 1 is the place of English in kLanguages.
  language_ = keeper ? keeper->Kept_Language() : 1;
  const LanguageEntry& entry = Language(language_);

  auto table = load_table(world(), entry.text_resource);
  // After a failed load the empty array makes each lookup miss, and GetTextData goes on to
  // English.
  readJson = table ? std::move(*table) : nlohmann::json::array();

  auto font = load_font_asset(world().resources(), world().log(), entry.font_resource);
  // Id 4 fills slot 4; an id outside the array has no slot, so its font goes to fallback_font_,
  // where CurrentFont looks for it.
  if (language_ >= 0 && language_ < kLanguageCount) TMP_FontList[static_cast<std::size_t>(language_)] = std::move(font);
  else fallback_font_ = std::move(font);
}

std::string Json_TextData::GetTextData(const std::string& key) {
  if (const auto* text = find(readJson, key)) return *text;
  if (!english_) {
    auto table = load_table(world(), kFallback.text_resource);
    // A failed load is stored as an empty array too, so it is not tried again at the next missing
    // key.
    english_ = table ? std::move(*table) : nlohmann::json::array();
  }
  const auto* english = find(*english_, key);
  // emplace reports true just for a new pair, which keeps a label that asks repeatedly from
  // filling the log.
  if (logged_missing_.emplace(language_, key).second) {
    world().log().warning("text key " + key + " missing in language " + std::to_string(language_) +
                          (english ? "; English text shown" : "; the key is shown"));
  }
  return english ? *english : key;
}

void Json_TextData::Trans_Location(std::int32_t id) {
  // The order matters: CheckJson reads the id back from the keeper, and the labels can be
  // refreshed once the new table and font are in. Without a keeper, CheckJson loads English
  // whatever id was passed.
  if (auto* keeper = LanguageKeeper::of(world())) keeper->Keep_Language(id);
  CheckJson();
  if (auto* tm = TextManager::instance(world())) tm->Refresh_Text();
}

void Json_TextData::TextChange() {
  // Stopping the running round first keeps two rounds from saving side by side; the new one begins
  // at table 0.
  stop_routine("TextChange");
  start_routine(Save_Tables(), "TextChange");
}

engine::Routine Json_TextData::Save_Tables() {
  for (std::size_t i = 0;; ++i) {
    // Looked up at every step: the tables may go with a scene while the round waits.
    auto* saves = world().service<LanguageChangeSaves>();
    // The count is read again at each step, so the round also ends if the set has become shorter.
    // With three tables it saves 0, 1 and 2, waits after each, and ends at 3.
    if (!saves || i >= saves->count()) co_return;
    saves->save(i);
    co_await engine::wait_seconds(kTextChangeStep);
  }
}

const FontAsset* Json_TextData::CurrentFont() const {
  if (language_ >= 0 && language_ < kLanguageCount) {
    // The list is empty until the first CheckJson, so there is no slot to look at yet.
    if (TMP_FontList.size() != kLanguageCount) return nullptr;
    const auto& slot = TMP_FontList[static_cast<std::size_t>(language_)];
    return slot ? &*slot : nullptr;
  }
  return fallback_font_ ? &*fallback_font_ : nullptr;
}

}  // namespace pawspa
