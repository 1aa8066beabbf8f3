#pragma once
// The UI texts of the current language and its font. Every window looks its texts up by key
// through GetTextData.
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "game/text/font_table.h"

namespace pawspa {

struct LanguageEntry {
  const char* text_resource;
  const char* font_resource;
  const char* mail_name;  // the language's name in the support mail
};

class Json_TextData : public engine::Singleton<Json_TextData> {
 public:
  static constexpr int kLanguageCount = 14;
  static const std::array<LanguageEntry, kLanguageCount> kLanguages;
  // Chosen for a language id outside 0..13, and the table a missing key falls back to.
  static constexpr LanguageEntry kFallback{"00_JSON/Language/Text_translation_en", "TMP_Fonts/BinggraeSamanco_ttf SDF",
                                           "English"};
  static const LanguageEntry& Language(std::int32_t id);

  // Loads the table and font of the kept language (LanguageKeeper: the options).
  void CheckJson();
  // The text of a key; a key the table lacks falls back to the English table, then to the key
  // itself (logged once per language and key).
  std::string GetTextData(const std::string& key);
  // Switches the language at once: hands it to the keeper (the options), loads it, relabels.
  void Trans_Location(std::int32_t id);
  // The restart after a language change: saves every table but the Aily line's, one every
  // 0.01 s (LanguageChangeSaves); a second call starts the round again.
  void TextChange();
  static constexpr double kTextChangeStep = 0.01;
  // The font of the current language (slot Option_Language; the fallback font for other ids).
  const FontAsset* CurrentFont() const;
  std::int32_t CurrentLanguage() const { return language_; }

  nlohmann::json readJson = nlohmann::json::array();
  std::vector<std::optional<FontAsset>> TMP_FontList;
  std::string Text_Color_Red = "<color=#FF0000>{0}</color>";

 protected:
  void on_awake() override;

 private:
  static std::optional<nlohmann::json> load_table(engine::World& world, const char* resource);
  static const std::string* find(const nlohmann::json& table, const std::string& key);
  engine::Routine Save_Tables();

  std::int32_t language_ = 1;
  std::optional<FontAsset> fallback_font_;
  std::optional<nlohmann::json> english_;  // loaded at the first missing key
  std::set<std::pair<std::int32_t, std::string>> logged_missing_;
};

}  // namespace pawspa
