#pragma once
// The table manager: owns the save folder, counts how far the start-up load has come, and after
// the guest login loads the saved tables one step at a time (from the shipped rows for a new
// game, from the save files for an existing player), then the asset groups, then hands over to
// the loading scene.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/log_throttle.h"
#include "engine/core/world.h"
#include "platform/game_backend.h"

namespace pawspa {

class SavedTable;
class SavedTables;
class SaveWriter;
struct SaveWriterStats;
class TableSet;

class JsonManager final : public engine::Singleton<JsonManager> {
 public:
  // Setting: seconds a legacy backend read may take before it counts as failed.
  static constexpr const char* kLegacyReadTimeoutKey = "legacy_read_timeout_seconds";
  static constexpr double kDefaultLegacyReadTimeout = 15.0;
  // Setting: the cloud copy's start-up rule (true by default).
  static constexpr const char* kHasCloudKey = "has_cloud";
  // The setting that holds the save-file key string (never logged).
  static constexpr const char* kSaveKeySetting = "save_file_key";
  // Setting: milliseconds every save-file write is slowed by (a slow disk, for tests); 0 by default.
  static constexpr const char* kWriteDelaySetting = "save_write_delay_ms";

  JsonManager();
  ~JsonManager() override;

  bool hasCloud = true;
  int loadCount = 0;
  int LoadType = 0;  // 1 new game, 2 existing player
  std::string SavePath;
  int jsonCount = 26;
  // Set with every request for a new game (below) until the new game is on disk: a request the
  // disk refused still gives this run's next table load the new-game road.
  bool newGameNextStart = false;
  // True while the tables of a new game are being written: their backups start as copies of
  // the new files, so nothing of a deleted game can come back from a backup.
  bool newGameWriting = false;
  int assetCount = 35;

  // Resource names of the tables whose saved progress could not be read at this start; the
  // player is told once per table.
  std::vector<std::string> unreadableTables;
  // Text keys of notices told once as the spa opens (a preference rebuilt from the saved game).
  std::vector<std::string> startNotices;
  // What the start found in the save folder before it picked its road.
  int tablesPresent = 0;
  int tablesOpening = 0;

  // Save writes that failed in this run, the last failure and its cause ("space", "read_only" or
  // "other"), and whether the latest write failed. While they fail the player is told the cause
  // at most once a minute, and once more when one works; the log has each table's first failure,
  // then one warning a minute with the count held back.
  static constexpr double kSaveFailToastSeconds = 60.0;
  int failedSaves = 0;
  std::string lastSaveError;
  std::string lastSaveCause;
  bool savesFailing = false;
  void Save_Result(bool ok, const std::string& error, int error_number = 0);
  // The cause a system error number tells: a full disk or quota, a folder that cannot be
  // written, or anything else.
  static const char* Save_Cause(int error_number);

  // Whether a request for a new game stands (request_new_game(), new_game_request.h): on disk,
  // or in memory when the disk refused it.
  bool NewGame_Requested() const;

  // The 26 saved tables (game/tables/saved_tables.h); null until the manager is awake in a world
  // whose TableSetMaker made them.
  SavedTables* tables() const { return saved_tables_; }
  // The same tables as the save layer walks them.
  TableSet* table_set() const { return tables_.get(); }

  // The saves of this frame end with a flush round: on the disk when their results come (the
  // game-wide save).
  void Flush_With_Frame();
  // What the save writer did so far (the dump's timing section).
  SaveWriterStats Save_Stats() const;

  // Starts the table load after a guest login (only when "LoginType" is 2).
  void Load_PlayerData();
  void DataLoad_CheckType();
  // The player chose a new game over a saved game that cannot be opened: the old files are
  // moved whole into a dated folder under Save/, then the new-game road runs.
  bool Start_NewGame_SavesAside();
  bool loading() const { return is_routine_running("Data_Load") || is_routine_running("Login_Guest"); }

  // The whole-game restore from the parsed cloud copy (one object holding each table's saved
  // rows under its cloud key): every table's Load_From_Cloud in the load order, the daily quests
  // after the achievements, one table every 0.01 s; then, as Data_Load goes on, the asset groups
  // and the hand-over to the loading scene. Refused while a table load or another restore runs.
  void Data_CloudLoad(const nlohmann::json& cloud);
  bool cloud_loading() const { return is_routine_running("Data_CloudLoad"); }
  // Asks for the restore at the next table load (the loading scene after the title): over the
  // copy's text from a file, or over the backend's "CloudData" when there is no text. A copy
  // that does not read as one (read_cloud_copy) is refused before any table is touched, with a
  // warning and the toast kCloudRefusedTextKey; the saved game then loads as it stands.
  void Request_CloudLoad(std::optional<std::string> copy_text);
  // Asked for and not yet begun (also while the backend's copy is on its way).
  bool CloudLoad_Requested() const { return cloud_request_.has_value() || cloud_reading_; }
  static constexpr const char* kCloudRefusedTextKey = "Popup_Cloud_Restore_Refused";

  // The progress bar fill during the table and asset load: never above one half.
  static double Load_Fill(int load_count);

  // Reads one table's legacy per-player key from the backend. The reply goes to on_data (an
  // empty map: nothing stored). A failed or unanswered read is never taken as "no data": it
  // shows "UI-Popup_NeedInternet" and waits there until the popup's button retries it.
  void Request_LegacyData(const std::string& key, std::function<void(const platform::BackendData&)> on_data);
  // Sends again every legacy read that failed; false when none was waiting.
  bool Retry_LegacyReads();
  std::size_t Failed_LegacyReads() const { return legacy_failed_.size(); }

 protected:
  void on_awake() override;
  void on_duplicate_awake() override;
  void on_application_pause(bool paused) override;
  void on_application_quit() override;
  void on_destroy() override;

 private:
  struct LegacyRead {
    std::string key;
    std::function<void(const platform::BackendData&)> on_data;
  };
  void init();
  void recover_saves(const std::string& key);
  void drop_pending_records();
  engine::Routine Data_Load();
  engine::Routine Login_Guest();
  engine::Routine Run_Load(bool new_game);
  engine::Routine Run_CloudLoad(std::vector<SavedTable*> order, nlohmann::json cloud);
  // What every load does once its tables are done: waits for the tables read from the backend,
  // preloads the asset groups, waits for the disk and hands over to the loading scene.
  enum class LoadRoad { new_game, saved, cloud };
  engine::Routine Finish_Load(LoadRoad road);
  // The saved game's road of Load_PlayerData: a new game, the saved tables, or the question
  // about a save that does not open.
  void Choose_LoadRoad(int guest_connected);
  void Start_CloudLoad(int guest_connected);
  void CloudLoad_Read(const std::string& text, int guest_connected);
  void CloudLoad_Refused(const std::string& why, int guest_connected);
  void set_fill() const;
  void send_legacy(int id);
  void legacy_reply(int id, const platform::BackendData& data);
  void legacy_failed(int id, const std::string& why);

  std::shared_ptr<SaveWriter> writer_;  // a SaveWriter world service when one is given (tests)
  int flush_hook_ = 0;
  int seal_hook_ = 0;
  double last_fail_toast_ = -1;
  engine::LogThrottle save_failure_log_{kSaveFailToastSeconds};
  void tell_player(const std::string& text_key);
  std::unique_ptr<TableSet> tables_;
  SavedTables* saved_tables_ = nullptr;
  std::map<int, LegacyRead> legacy_pending_;
  std::vector<LegacyRead> legacy_failed_;
  int legacy_serial_ = 0;
  // The restore asked for (the copy's text, or nullopt for the backend's), until the load takes it.
  std::optional<std::optional<std::string>> cloud_request_;
  bool cloud_reading_ = false;  // the backend's copy is on its way
};

}  // namespace pawspa
