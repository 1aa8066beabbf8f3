// pawspa-save: opens and seals the game's enciphered save files.
//   pawspa-save open FILE    prints the JSON inside a save file
//   pawspa-save seal FILE    writes a save file from the JSON on standard input
// The key string comes from the settings (the shipped data/settings.json, then --settings FILE);
// it is never printed.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/game_setup.h"
#include "engine/storage/cipher.h"
#include "engine/storage/files.h"
#include "engine/storage/json_read.h"
#include "engine/core/log.h"
#include "engine/storage/settings.h"
#include "game/save/json_manager.h"
#include "game/save/save_file.h"

namespace {

// Printed in full by --help and also after every usage error.
const char* kUsage = R"(usage: pawspa-save [options] open FILE
       pawspa-save [options] seal FILE < content.json
  open   print the JSON inside the save file FILE
  seal   write FILE as a save file holding the JSON read from standard input
         (the previous file is kept as FILE.bak)
options:
  --data-dir DIR      shipped data folder whose settings.json holds the key (default: the project's data/)
  --settings FILE     a settings file merged over the shipped settings
  --help, -h          this text
)";

// Status 2 is for a bad command line; the failures after it has been read return 1.
int usage_error(const std::string& msg) {
  std::fprintf(stderr, "pawspa-save: %s\n%s", msg.c_str(), kUsage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::filesystem::path data_dir;
  std::filesystem::path settings_file;
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (a == "--data-dir" || a == "--settings") {
      // Checked before ++i reads the next argument. The conditional below names one of the two
      // paths itself, so the assignment goes straight into it.
      if (i + 1 >= args.size()) return usage_error(a + " needs a value");
      (a == "--data-dir" ? data_dir : settings_file) = args[++i];
      continue;
    }
    // Only a double dash marks an option: "-x" is kept as an ordinary word, and a file called
    // "--x" has to be given as "./--x".
    if (a.rfind("--", 0) == 0) return usage_error("unknown option '" + a + "'");
    rest.push_back(a);
  }
  // The count is tested first, so rest[0] is read only when there are two words.
  if (rest.size() != 2 || (rest[0] != "open" && rest[0] != "seal")) return usage_error("want open FILE or seal FILE");
  const std::string& command = rest[0];
  const std::filesystem::path file = rest[1];

  engine::Log log;
  engine::Settings settings;
  if (data_dir.empty()) data_dir = app::default_data_dir();
  // The order matters: the file from --settings is merged second, so its values win. The result is
  // not tested here, because that file may supply the key by itself; a key missing from both is
  // caught below.
  settings.merge_file(data_dir / "settings.json", &log);
  if (!settings_file.empty() && !settings.merge_file(settings_file, &log)) {
    std::fprintf(stderr, "pawspa-save: cannot read settings file %s\n", settings_file.string().c_str());
    return 1;
  }
  const std::string key = settings.get_string(pawspa::JsonManager::kSaveKeySetting);
  // Stops both commands before any save file is touched. The message names the setting, not its
  // value.
  if (key.size() < 16) {
    std::fprintf(stderr, "pawspa-save: the setting %s is missing or shorter than 16 characters\n",
                 pawspa::JsonManager::kSaveKeySetting);
    return 1;
  }

  if (command == "open") {
    const auto text = engine::read_file(file);
    if (!text) {
      std::fprintf(stderr, "pawspa-save: cannot read %s\n", file.string().c_str());
      return 1;
    }
    const engine::OpenResult opened = engine::open_text(key, *text);
    if (!opened.ok()) {
      std::fprintf(stderr, "pawspa-save: %s cannot be opened: %s\n", file.string().c_str(), engine::to_string(opened.error));
      return 1;
    }
    // The ordered reader keeps the keys in the file's order, so the printed JSON lists them as the
    // save does.
    const auto json = engine::read_ordered_json(opened.text, engine::JsonLimits::save_table());
    if (json.is_discarded()) {
      std::fprintf(stderr, "pawspa-save: %s holds no JSON\n", file.string().c_str());
      return 1;
    }
    std::cout << json.dump(2) << '\n';
    return 0;
  }

  std::stringstream in;
  in << std::cin.rdbuf();
  const auto json = engine::read_ordered_json(in.str(), engine::JsonLimits::save_table());
  // A bare value such as 42 is valid JSON but is refused, as only an array or an object may be
  // sealed.
  if (json.is_discarded() || !(json.is_array() || json.is_object())) {
    std::fprintf(stderr, "pawspa-save: standard input is not a JSON array or object\n");
    return 1;
  }
  // dump() without an indent writes compact JSON, so the layout of the input, such as the
  // two-space indent that open prints, does not reach the save. The JSON text is never empty, so
  // an empty result can only mean failure.
  const std::string sealed = engine::seal_text(key, json.dump());
  if (sealed.empty()) {
    std::fprintf(stderr, "pawspa-save: cannot encipher the content\n");
    return 1;
  }
  // The write comes last: input that cannot be parsed or enciphered leaves the existing save as it
  // was.
  const pawspa::SaveWriteResult result = pawspa::write_save_file(file, sealed);
  if (!result.ok) {
    std::fprintf(stderr, "pawspa-save: cannot write %s: %s\n", file.string().c_str(), result.error.c_str());
    return 1;
  }
  return 0;
}
