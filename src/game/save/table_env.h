#pragma once
// What every saved table needs from the rest of the game.
#include <functional>
#include <optional>
#include <string>

#include "engine/storage/prefs.h"
#include "game/save/json_manager.h"
#include "game/save/save_writer.h"
#include "platform/game_backend.h"

namespace pawspa {

// The text key of the toast that tells the player a table's saved progress could not be read.
inline constexpr const char* kSaveUnreadableTextKey = "Popup_Save_Unreadable_00";
// The text keys of the toasts while saves fail (the disk is full; the save folder cannot be
// written; another cause), and once they work again.
inline constexpr const char* kSaveFailedTextKey = "Popup_Save_Failed_00";
inline constexpr const char* kSaveReadOnlyTextKey = "Popup_Save_Failed_01";
inline constexpr const char* kSaveFailedOtherTextKey = "Popup_Save_Failed_02";
inline constexpr const char* kSaveWorkingTextKey = "Popup_Save_Working_00";
// The text key of the notice that the login preferences were rebuilt from the saved game.
inline constexpr const char* kPrefsRebuiltTextKey = "Popup_Prefs_Rebuilt_00";

struct TableEnv {
  JsonManager* manager = nullptr;  // SavePath and loadCount
  std::string save_key;            // the save-file key setting; never logged
  // Loads a text resource by path without extension ("00_Json/JsonData_15_Report").
  std::function<std::optional<std::string>(const std::string& path)> read_resource;
  std::function<void(const std::string& line)> log;
  // A line at warning level (a value or file that could not be used); without it, log.
  std::function<void(const std::string& line)> warn;
  // The warning of a table's save that failed (optional; without it, warn): the manager holds
  // back its repeats while saves keep failing.
  std::function<void(const std::string& table, const std::string& line)> warn_failed_save;
  // Reads a table's legacy per-player backend key. Exactly one callback answers, later, on the
  // main thread: on_data with the stored values (empty: nothing stored) or on_error.
  std::function<void(const std::string& key, std::function<void(const platform::BackendData&)> on_data,
                     std::function<void(const std::string& error)> on_error)>
      legacy_read;
  engine::Preferences* prefs = nullptr;  // stored preferences (the player's record reads one)
  SaveWriter* writer = nullptr;
  // Hears how each save write went (optional): true, or false with why and the system's error
  // number (0 when there is none).
  std::function<void(bool ok, const std::string& error, int error_number)> save_result;
  // Shows a toast by text key (optional; without it the notice is only logged).
  std::function<void(const std::string& text_key)> toast;
  // Counts one event of the report at a position of the report list (optional; without it the
  // event is only logged).
  std::function<void(int position)> report_event;
};

}  // namespace pawspa
