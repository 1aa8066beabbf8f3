/*
 * Counts, for the tables of saved_tables(), how many have a file or backup and how many of those
 * open with the key, reading without writing. Separately, it can move a folder's files into a new
 * stamped subfolder. The two functions share no state; the caller decides from the probe's counts
 * whether to move.
 */
#include "game/save/save_probe.h"

#include <cstdio>
#include <vector>

#include "engine/storage/files.h"
#include "game/save/save_file.h"
#include "game/save/table_steps.h"

namespace pawspa {

namespace fs = std::filesystem;

namespace {

// A file that cannot be read counts as one that does not open.
bool opens(const fs::path& path, std::string_view key, SaveShape shape) {
  const auto text = engine::read_file(path);
  return text && open_save_text(*text, key, shape).ok;
}

}  // namespace

SaveFolderProbe probe_save_folder(const fs::path& save_folder, std::string_view key) {
  SaveFolderProbe probe;
  for (const SavedTableInfo& t : saved_tables()) {
    const fs::path file = save_folder / (t.file_base + ".json");
    std::error_code ec;
    const bool has_file = fs::exists(file, ec);
    const bool has_backup = fs::exists(backup_path(file), ec);
    // A table with neither file counts nowhere, so an empty folder leaves existing at 0 and
    // nothing_opens() false.
    if (!has_file && !has_backup) continue;
    ++probe.existing;
    const SaveShape shape = t.single_object ? SaveShape::object : SaveShape::array;
    // The backup is tried only when the main file is gone or fails; either way the table counts
    // once.
    const bool ok = (has_file && opens(file, key, shape)) || (has_backup && opens(backup_path(file), key, shape));
    if (!ok) continue;
    ++probe.opening;
    if (t.table == "Json_UserData") probe.player_record = true;
  }
  return probe;
}

fs::path move_saves_aside(const fs::path& save_folder, const engine::DateTime& now, std::string& error) {
  const auto c = now.civil();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "Unopened-%04d%02d%02d-%02d%02d%02d", c.year, c.month, c.day, c.hour, c.minute,
                c.second);
  fs::path folder = save_folder / stamp;
  std::error_code ec;
  // A taken stamp gets "-1", then "-2", until a name is free.
  for (int n = 1; fs::exists(folder, ec); ++n) folder = save_folder / (std::string(stamp) + "-" + std::to_string(n));
  if (!fs::create_directories(folder, ec)) {
    error = "cannot create " + folder.string() + ": " + ec.message();
    return {};
  }
  // Listed in full before the first rename, since changing a folder while iterating it may skip or
  // repeat entries. Subfolders, the new one included, stay put.
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(save_folder, ec))
    if (entry.is_regular_file(ec)) files.push_back(entry.path());
  for (const fs::path& file : files) {
    fs::rename(file, folder / file.filename(), ec);
    if (ec) {
      error = "cannot move " + file.string() + ": " + ec.message();
      return {};
    }
  }
  // The renames changed the entries of both folders, so both are synced.
  engine::sync_folder(folder);
  engine::sync_folder(save_folder);
  return folder;
}

}  // namespace pawspa
