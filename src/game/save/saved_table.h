#pragma once
// The saved-table pattern shared by all 26 tables: loading the shipped resource, opening the
// save file (with its backup and the legacy backend key as fallbacks), counting the load step
// and writing the whole file. Each table adds its rows, its merge and its own operation names.
#include <atomic>
#include <cstdint>
#include <memory>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/save/saved_field.h"
#include "game/save/table_env.h"

namespace pawspa {

struct TableInfo {
  std::string_view resource_name;  // "JsonData_15_Report": resource and save file base name
  std::string_view legacy_key;     // per-player backend key read when there is no local file
  std::string_view success_log;    // log line of a legacy reply
  bool single_object = false;      // the player's record is one object, every other table an array
};

class SavedTable {
 public:
  SavedTable(TableEnv& env, TableInfo info) : env_(env), info_(info) {}
  virtual ~SavedTable();
  SavedTable(const SavedTable&) = delete;
  SavedTable& operator=(const SavedTable&) = delete;

  const TableInfo& info() const { return info_; }
  std::filesystem::path save_file_path() const;
  std::string resource_path() const { return "00_Json/" + std::string(info_.resource_name); }

  // Existing player's load step: the save file (or its backup) when it opens, else the legacy key.
  void CheckData();
  // The legacy read of a table without a local file.
  void OnGetUserData();
  void OnGetUserDataSuccess(const platform::BackendData& data);
  void OnError(const std::string& error);

  // The three steps every table names its own way (Parsing_Json_*, Load_Json_*, the save content).
  virtual void new_game_step() = 0;
  virtual void merge_step() = 0;
  virtual nlohmann::ordered_json save_content() const = 0;
  // The text of save_content() as its dump() gives it, byte for byte; tables write it straight
  // from their rows.
  virtual std::string save_text() const { return save_content().dump(); }
  // Reads saved content as the merge would, into nothing: the problems it would meet. A table
  // whose file holds an unusable value loads its backup instead when that reads cleanly.
  virtual ReadIssues check_saved(const nlohmann::json& saved) = 0;
  // The table's Save_Json_* operation.
  virtual void save_step() { write_save(); }

  // The whole-game restore from the cloud copy (one JSON object holding each table's saved rows
  // in a list under the table's cloud key): when the copy holds this table's key, that list is
  // merged over the shipped rows as the table's load merges its save file (each field from the
  // saved row where present, else from the shipped row at the same position), else the shipped
  // rows stay, with the saved-row lists emptied; one load step is counted either way, then the
  // table's save runs. The player's record leaves the daily quests to their own restore.
  void Load_From_Cloud(const nlohmann::json& cloud);
  // The table's key in the cloud copy ("Cloud_Report"), as its saved record names it.
  virtual std::string_view cloud_key() const = 0;

  // Writes the whole save file from save_text(), made when the frame's batch of saves closes (the
  // rows as they are then). The result of the write arrives later with a background writer; a
  // failure is logged, counted in failed_saves() and leaves the previous file.
  void write_save();

  std::uint32_t failed_saves() const { return failed_saves_->load(); }

  nlohmann::json readJson;   // the shipped resource, kept after parsing
  nlohmann::json localJson;  // the saved content while it is merged

 protected:
  // Loads the shipped resource into readJson; an unreadable resource gives an empty array
  // (or object) and a log line.
  const nlohmann::json& load_resource();
  void count_load();
  void log(const std::string& line) const;
  // The restore's two roads. cloud_shipped: Parsing, then the saved-row lists emptied (the
  // table's Initialize step); no load step counted. cloud_merge: the merge of the copy's rows
  // held in localJson, counting one load step; by default the load's own merge.
  virtual void cloud_shipped() = 0;
  virtual void cloud_merge() { merge_step(); }
  // Element k of the shipped array, or null when there is none.
  const nlohmann::json* shipped_at(std::size_t k) const;
  std::string row_name(std::size_t k) const;
  // Logs the problems met while reading rows.
  void report(const ReadIssues& issues) const;
  // check_saved() for a table whose saved content is an array of rows read over the shipped
  // element at the same position.
  template <class Row>
  ReadIssues check_saved_rows(const nlohmann::json& saved) {
    load_resource();
    ReadIssues issues;
    if (!saved.is_array()) return issues;
    for (std::size_t k = 0; k < saved.size(); ++k) read_row<Row>(&saved[k], shipped_at(k), "saved " + row_name(k), &issues);
    return issues;
  }

  TableEnv& env_;

 private:
  void start_from_saved(nlohmann::json saved);
  // The file opened but holds unusable values: its backup when that reads cleanly (the file is
  // set aside), else the file's usable values with the backup kept through this run's saves.
  void start_from_doubtful(nlohmann::json saved, const ReadIssues& issues);
  void warn(const std::string& line) const;
  // Tells that the table's saved progress is lost: unreadable (why), or missing (no problem text).
  void note_unreadable(const std::string& problem);

  TableInfo info_;
  bool restoring_ = false;  // the rows being read are the cloud copy's
  // The backup holds what the file lost; saves of this run leave it in place.
  bool keep_backup_ = false;
  // Shared with pending write callbacks, which may outlive the table.
  std::shared_ptr<std::atomic<std::uint32_t>> failed_saves_ = std::make_shared<std::atomic<std::uint32_t>>(0);
  // A save is queued whose text is not made yet (the writer makes it when the batch closes).
  std::shared_ptr<bool> queued_ = std::make_shared<bool>(false);
};

}  // namespace pawspa
