// Feeds arbitrary text to a settings file and to a command-line setting: every value reads as
// a number, a flag or a text without undefined behaviour, and a number is always finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/storage/settings.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzzsupport::ScratchFolder folder("settings");
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::filesystem::path file = folder.path / "settings.json";
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;

  engine::Settings settings;
  settings.merge_file(file);
  settings.set_from_text("from_command_line=" + text);
  if (!settings.values().is_object()) std::abort();
  for (auto it = settings.values().begin(); it != settings.values().end(); ++it) {
    (void)settings.get_int(it.key(), 7);
    (void)settings.get_bool(it.key());
    (void)settings.get_string(it.key());
    if (!std::isfinite(settings.get_double(it.key(), 1.5))) std::abort();
  }
  return 0;
}
