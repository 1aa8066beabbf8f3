/*
 * Loads one table from the first source that opens and writes it back whole. CheckData tries the
 * save file, then its backup, then the legacy backend key. Saved content from any of them passes
 * through localJson into merge_step, while an empty or unreadable backend reply ends in
 * new_game_step. A restore from the cloud copy takes a similar road and then saves. A save only
 * queues a request: the writer calls back for the row text when the batch closes and reports the
 * result later.
 */
#include "game/save/saved_table.h"

#include <algorithm>

#include "engine/storage/json_read.h"
#include "engine/storage/files.h"
#include "game/save/save_file.h"

namespace pawspa {

std::filesystem::path SavedTable::save_file_path() const {
  return std::filesystem::path(env_.manager->SavePath) / (std::string(info_.resource_name) + ".json");
}

void SavedTable::log(const std::string& line) const {
  if (env_.log) env_.log(line);
}

void SavedTable::warn(const std::string& line) const {
  if (env_.warn) env_.warn(line);
  else log(line);
}

void SavedTable::count_load() { env_.manager->loadCount += 1; }

// On failure readJson becomes an empty container of the table's own kind, never a discarded value,
// so later reads find no shipped rows instead of failing on a wrong type.
const nlohmann::json& SavedTable::load_resource() {
  const nlohmann::json empty = info_.single_object ? nlohmann::json::object() : nlohmann::json::array();
  std::optional<std::string> text = env_.read_resource ? env_.read_resource(resource_path()) : std::nullopt;
  if (!text) {
    log("Saved table " + std::string(info_.resource_name) + ": shipped resource " + resource_path() + " not found");
    readJson = empty;
    return readJson;
  }
  readJson = engine::read_json(*text, engine::JsonLimits::shipped_data()).json;
  const bool shape_ok = info_.single_object ? readJson.is_object() : readJson.is_array();
  if (readJson.is_discarded() || !shape_ok) {
    log("Saved table " + std::string(info_.resource_name) + ": shipped resource is not a JSON " +
        (info_.single_object ? "object" : "array"));
    readJson = empty;
  }
  return readJson;
}

// Null is a normal answer here: with 10 shipped rows and 12 saved ones, k = 10 and 11 give null,
// and read_row then falls back to the field defaults. A single-object table gets null for every k.
const nlohmann::json* SavedTable::shipped_at(std::size_t k) const {
  if (!readJson.is_array() || k >= readJson.size()) return nullptr;
  return &readJson[k];
}

// The number counts from zero, so "row 3" is the fourth element of the array.
std::string SavedTable::row_name(std::size_t k) const {
  return std::string(info_.resource_name) + " row " + std::to_string(k);
}

void SavedTable::report(const ReadIssues& issues) const {
  for (const std::string& line : issues.lines) {
    // A copy's value the restore could not use is told: the row took the shipped value.
    if (restoring_ && line.find(kUnusableSavedValue) != std::string::npos)
      warn("Cloud restore of " + std::string(info_.resource_name) + ": " + line);
    else
      log(line);
  }
}

// merge_step takes no argument and reads localJson, so the content has to be in place before the
// call.
void SavedTable::start_from_saved(nlohmann::json saved) {
  localJson = std::move(saved);
  merge_step();
}

void SavedTable::note_unreadable(const std::string& problem) {
  const std::string name(info_.resource_name);
  if (problem.empty())
    warn("Saved table " + name + ": save file and its backup are missing; loading without them");
  else
    warn("Saved table " + name + ": save file cannot be read (" + problem + "); kept aside, loading without it");
  // The list holds each table once, and the toast goes out only when the name is new, so a second
  // failed load of the same table warns again without another toast.
  auto& list = env_.manager->unreadableTables;
  if (std::find(list.begin(), list.end(), name) == list.end()) {
    list.push_back(name);
    if (env_.toast) env_.toast(kSaveUnreadableTextKey);
  }
}

void SavedTable::start_from_doubtful(nlohmann::json saved, const ReadIssues& issues) {
  const std::string name(info_.resource_name);
  for (const std::string& line : issues.lines)
    if (line.find(kUnusableSavedValue) != std::string::npos) warn("Saved table " + name + ".json: " + line);
  const std::filesystem::path bak = backup_path(save_file_path());
  const auto text = engine::read_file(bak);
  OpenedSave backup = text ? open_save_text(*text, env_.save_key, info_.single_object ? SaveShape::object : SaveShape::array)
                           : OpenedSave{};
  // The backup has to pass the same value check as the file did. One unusable value in it is
  // enough to turn it down, and the file's own usable values are then preferred.
  if (backup.ok && check_saved(backup.json).unusable_saved == 0) {
    // An empty path means the move failed. The load goes on from the backup all the same, and only
    // the warning differs.
    const auto aside = engine::set_aside(save_file_path());
    warn("Saved table " + name + ": save file has unusable values; loaded its backup, the file kept as " +
         (aside.empty() ? std::string("(could not be moved)") : aside.filename().string()));
    start_from_saved(std::move(backup.json));
    return;
  }
  // Nothing in this class clears the flag again, so every later write_save of this object asks for
  // BackupRule::keep.
  keep_backup_ = true;
  warn("Saved table " + name + ": save file has unusable values and no clean backup; its usable values are kept" +
       std::string(text ? " and the backup is left in place" : ""));
  start_from_saved(std::move(saved));
}

void SavedTable::CheckData() {
  const SaveShape shape = info_.single_object ? SaveShape::object : SaveShape::array;
  SaveReadResult read = read_save_file(save_file_path(), env_.save_key, shape);
  switch (read.status) {
    case SaveReadStatus::ok: {
      // An ok status covers opening and the outer shape only. Field values are tried here, before
      // the merge, because a merge would already have put fallbacks in place of the bad ones.
      const ReadIssues issues = check_saved(read.json);
      if (issues.unusable_saved > 0) {
        start_from_doubtful(std::move(read.json), issues);
        return;
      }
      start_from_saved(std::move(read.json));
      return;
    }
    case SaveReadStatus::from_backup:
      warn("Saved table " + std::string(info_.resource_name) + ": save file not usable (" + read.problem +
           "), loaded its backup");
      start_from_saved(std::move(read.json));
      return;
    case SaveReadStatus::unreadable:
      note_unreadable(read.problem);
      OnGetUserData();
      return;
    case SaveReadStatus::missing:
      // A saved game holds every table with its backup: both gone is told as damage is.
      note_unreadable({});
      OnGetUserData();
      return;
  }
}

void SavedTable::OnGetUserData() {
  if (!env_.legacy_read) {
    OnError("no game backend");
    return;
  }
  env_.legacy_read(
      std::string(info_.legacy_key), [this](const platform::BackendData& data) { OnGetUserDataSuccess(data); },
      [this](const std::string& error) { OnError(error); });
}

void SavedTable::OnGetUserDataSuccess(const platform::BackendData& data) {
  log(std::string(info_.success_log));
  // An empty reply is a success with nothing stored, so the player starts from the shipped rows.
  if (data.empty()) {
    new_game_step();
    return;
  }
  for (const auto& [key, value] : data) {
    nlohmann::json parsed = engine::read_json(value, engine::JsonLimits::save_table()).json;
    const bool shape_ok = info_.single_object ? parsed.is_object() : parsed.is_array();
    if (parsed.is_discarded() || !shape_ok) {
      // A stored value that is not the table's JSON counts as no value.
      log("Saved table " + std::string(info_.resource_name) + ": backend value of " + key +
          " is not readable, starting from the shipped rows");
      new_game_step();
      return;
    }
    start_from_saved(std::move(parsed));
  }
}

// Only logs: neither new_game_step nor merge_step runs after an error.
void SavedTable::OnError(const std::string& error) {
  log("GetUserData " + std::string(info_.legacy_key) + " error: " + error);
}

void SavedTable::Load_From_Cloud(const nlohmann::json& cloud) {
  const std::string key(cloud_key());
  if (cloud.is_object() && cloud.contains(key)) {
    localJson = cloud[key];
    // The flag is up only during the merge, so that report() warns about unusable values of the
    // copy and merely logs those of other reads.
    restoring_ = true;
    cloud_merge();
    restoring_ = false;
  } else {
    cloud_shipped();
    // cloud_merge counts its own load step and cloud_shipped counts none, so this call keeps
    // loadCount rising by exactly one on both roads.
    count_load();
  }
  localJson = nlohmann::json();  // the copy is not kept
  save_step();
}

SavedTable::~SavedTable() {
  // Rows still to be made into text are made while they exist.
  if (*queued_ && env_.writer) env_.writer->seal();
}

// Returns before anything is known about the write, unless there is no writer, which counts as a
// failed save at once. The order of the backup choice matters: a kept backup wins even while a new
// game is being written.
void SavedTable::write_save() {
  const std::string name(info_.resource_name);
  std::function<void(const std::string&)> warn_failed = env_.warn ? env_.warn : env_.log;
  if (env_.warn_failed_save)
    warn_failed = [told = env_.warn_failed_save, name](const std::string& line) { told(name, line); };
  if (env_.writer == nullptr) {
    failed_saves_->fetch_add(1);
    if (warn_failed) warn_failed("Saved table " + name + ": save failed (no writer), previous file kept");
    return;
  }
  // A new game's files start with backups of their own: nothing of a deleted game comes back.
  const BackupRule backup = keep_backup_                   ? BackupRule::keep
                            : env_.manager->newGameWriting ? BackupRule::fresh
                                                           : BackupRule::rotate;
  // The rows become text once, when the frame's batch closes, however often it saved them.
  *queued_ = true;
  // The row callback uses `this`, so the table must still exist when the batch closes. The result
  // callback holds only copies and the shared counter, since it may run after the table is gone.
  env_.writer->write_rows(
      save_file_path(), env_.save_key,
      [this, queued = queued_] {
        *queued = false;
        return save_text();
      },
      [failed = failed_saves_, warn_failed, warn = env_.warn ? env_.warn : env_.log, heard = env_.save_result,
       name](const SaveWriteResult& result) {
        if (!result.ok) {
          failed->fetch_add(1);
          if (warn_failed)
            warn_failed("Saved table " + name + ": save failed (" + result.error + "), previous file kept");
        } else if (!result.warning.empty() && warn) {
          warn("Saved table " + name + ": saved with warning (" + result.warning + ")");
        }
        if (heard) heard(result.ok, result.error, result.error_number);
      },
      backup);
}

}  // namespace pawspa
