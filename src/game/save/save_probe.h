#pragma once
// A look at the save folder before the table load picks its road, touching no file: which
// tables have a save file (or backup) and which of those open with the save-file key.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/datetime.h"

namespace pawspa {

struct SaveFolderProbe {
  int existing = 0;            // tables with a save file or backup
  int opening = 0;             // of those, tables whose file or backup opens
  bool player_record = false;  // the player's record (file or backup) opens

  // Every table that is there fails to open: a wrong key, or a folder from somewhere else.
  bool nothing_opens() const { return existing > 0 && opening == 0; }
};

SaveFolderProbe probe_save_folder(const std::filesystem::path& save_folder, std::string_view key);

// Moves every file of the save folder whole into a new folder "Unopened-yyyyMMdd-HHmmss" inside
// it (a name in use gets a counter). Returns the new folder, or an empty path and `error`.
std::filesystem::path move_saves_aside(const std::filesystem::path& save_folder, const engine::DateTime& now,
                                       std::string& error);

}  // namespace pawspa
