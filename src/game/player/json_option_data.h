#pragma once
// The player's four choices (music, sound effects, notifications, language), kept as plain JSON
// in the private data folder and loaded in the title scene before anything else. The record is the
// texts' language keeper.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/world.h"
#include "game/text/language_keeper.h"
#include "platform/device_info.h"

namespace pawspa {

struct Data_Option {
  std::int32_t Option_BGM = 0;           // 0 music on, 1 off
  std::int32_t Option_SFX = 0;           // 0 sound effects on, 1 off
  std::int32_t Option_Notification = 0;  // 0 reminders on, 1 off
  std::int32_t Option_Language = 1;      // UI language id 0..13
  friend bool operator==(const Data_Option&, const Data_Option&) = default;
};

class Json_OptionData : public engine::Singleton<Json_OptionData>, public LanguageKeeper {
 public:
  static constexpr const char* kFileName = "JsonData_00_OptionData.json";

  // The UI language a device language starts with.
  static std::int32_t DefaultLanguage(platform::SystemLanguage language);

  // Loads the options file, or makes and writes the defaults when there is none.
  void CheckJson();
  // Reads the file over the defaults; a file that is not valid JSON, or lacks or spoils keys,
  // keeps the defaults for those keys, is logged and is written back repaired.
  void Load_Json_OptionData();
  // OptionData = the defaults (language from the device's system language).
  void Parsing_Json_OptionData();
  // Writes OptionData as the whole options file.
  void Save_Json_OptionData();

  Data_Option OptionData;
  nlohmann::json localJson;

  // The language: read from OptionData; a switch is stored there and saved at once.
  std::int32_t Kept_Language() const override { return OptionData.Option_Language; }
  void Keep_Language(std::int32_t id) override;

 protected:
  void on_awake() override;

 private:
  Data_Option defaults();
};

}  // namespace pawspa
