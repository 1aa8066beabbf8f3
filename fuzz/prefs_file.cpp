// Feeds arbitrary text to the preferences file and its backup: the game opens with an object
// of values (from the file, the backup or empty), writes it back whole, and reads that write
// again to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/storage/prefs.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzzsupport::ScratchFolder folder("prefs");
  const std::string text(reinterpret_cast<const char*>(data), size);
  // The first half goes to the file, the rest to its backup.
  const std::filesystem::path file = folder.path / "prefs.json";
  std::filesystem::remove_all(folder.path);
  std::filesystem::create_directories(folder.path);
  std::ofstream(file, std::ios::binary) << text.substr(0, size / 2);
  std::ofstream(file.string() + ".bak", std::ios::binary) << text.substr(size / 2);

  engine::Preferences prefs;
  prefs.open(file);
  if (!prefs.values().is_object()) std::abort();
  for (auto it = prefs.values().begin(); it != prefs.values().end(); ++it) {
    (void)prefs.get_int(it.key());
    (void)prefs.get_float(it.key());
    (void)prefs.get_string(it.key());
  }
  prefs.set_int("GuestConnected", 1);
  if (!prefs.save()) std::abort();
  engine::Preferences again;
  again.open(file);
  if (again.source() != engine::Preferences::Source::file || again.values() != prefs.values()) std::abort();
  return 0;
}
