#pragma once
// The catalogue of every setting the programs read: key, type, default, valid range and meaning.
// docs/settings.md is made from it (settings_markdown); tests/app/settings_catalogue_test.cpp
// fails when the file, the shipped settings files or the keys the code reads disagree with it.
// A new setting gets its row here first.
//
// The programs take their settings' ranges from here (install_setting_ranges): a value outside
// its range reads as the reader's default, with a warning.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Settings;
}

namespace app {

enum class SettingType { text, whole, number, flag };

// Where a setting's value comes from when no settings file of the player's and no --set names it.
enum class SettingSource {
  shipped,    // data/settings.json
  developer,  // data/developer/settings.json, read by the developer flavour only
  built_in,   // no file: the reader's own default
};

struct SettingEntry {
  std::string_view key;
  SettingType type;
  SettingSource source;
  bool developer_only = false;  // read by the developer flavour only
  // The value used when nothing else sets the key, as JSON text; empty: the key stays unset.
  std::string_view fallback;
  // The valid range of a number (whole or not); unbounded where not given.
  std::optional<double> min = std::nullopt;
  std::optional<double> max = std::nullopt;
  bool above_min = false;  // the range starts just above `min`, which it leaves out
  // The reader meets a value outside the range itself, as the meaning tells; every other range
  // is held by the settings, which give the reader's default for a value outside it.
  bool range_by_reader = false;
  // The texts a text setting takes, separated by spaces; any text where empty.
  std::string_view choices = {};
  bool secret = false;  // the document names the file rather than the value
  std::string_view meaning = {};
};

// Every row, in the document's order.
std::span<const SettingEntry> setting_catalogue();
const SettingEntry* find_setting(std::string_view key);
// The rows of the ordinary programs (setting_catalogue.cpp); the developer flavour's rows are in
// setting_catalogue_document.cpp, which the ordinary programs do not link, so that they hold none
// of the developer texts.
std::span<const SettingEntry> ordinary_settings();
// Gives `settings` the range of every ordinary row that has one and whose reader does not meet it
// itself (no developer row has such a range).
void install_setting_ranges(engine::Settings& settings);

// docs/settings.md as the catalogue gives it.
std::string settings_markdown();

}  // namespace app
