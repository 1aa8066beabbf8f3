#include "game/save/json_manager.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>

#include "game/save/new_game_request.h"
#include "game/save/pending_record.h"
#include "game/save/save_journal.h"
#include "game/save/save_probe.h"
#include "game/save/save_writer.h"
#include "game/save/table_load_road.h"
#include "game/save/table_set.h"
#include "game/save/table_steps.h"

namespace pawspa {

JsonManager::JsonManager() = default;
JsonManager::~JsonManager() = default;

void JsonManager::on_awake() {
  object().keep_across_scenes();
  init();

  engine::World& w = world();
  TableEnv env;
  env.manager = this;
  env.save_key = w.settings().get_string(kSaveKeySetting);
  if (env.save_key.size() < 16) w.log().error("Setting save_file_key is missing or shorter than 16 characters");
  recover_saves(env.save_key);
  engine::MainQueue* queue = &w.main_queue();
  const auto delay = std::chrono::milliseconds(std::max(0, w.settings().get_int(kWriteDelaySetting, 0)));
  if (auto* given = w.service<SaveWriter>())
    writer_ = std::shared_ptr<SaveWriter>(std::shared_ptr<SaveWriter>(), given);  // the world owns it
  else
    writer_ =
        make_background_save_writer([queue](std::function<void()> fn) { queue->post(std::move(fn)); }, delay, SavePath);
  // The saves of one frame are one batch, so an operation's payment and goods reach the disk
  // together; the frame ends once the batch stands, so a kill after it keeps it; at pause and quit
  // everything queued is on disk (in the journal, its files perhaps still being replaced) before
  // the app goes.
  seal_hook_ = w.add_phase_hook(engine::FramePhase::end_of_frame, [this](double) {
    if (!writer_) return;
    writer_->seal();
    writer_->wait_recorded();
  });
  flush_hook_ = w.add_phase_hook(engine::FramePhase::background, [this](double) {
    if (writer_) writer_->wait_durable();
  });
  engine::Resources* resources = &w.resources();
  env.read_resource = [resources](const std::string& path) { return resources->load_text(path); };
  engine::Log* log = &w.log();
  env.log = [log](const std::string& line) { log->info(line); };
  env.warn = [log](const std::string& line) { log->warning(line); };
  // A failed legacy read never counts as "no data": the manager asks for a connection and retries.
  env.legacy_read = [this](const std::string& key, std::function<void(const platform::BackendData&)> on_data,
                           std::function<void(const std::string&)>) { Request_LegacyData(key, std::move(on_data)); };
  env.save_result = [&w](bool ok, const std::string& error, int error_number) {
    if (auto* jm = JsonManager::instance(w)) jm->Save_Result(ok, error, error_number);
  };
  env.warn_failed_save = [&w](const std::string& table, const std::string& line) {
    if (auto* jm = JsonManager::instance(w))
      jm->save_failure_log_.warning(w.log(), w.clock().unscaled_time(), line, table);
    else
      w.log().warning(line);
  };
  env.prefs = &w.prefs();
  env.writer = writer_.get();
  if (auto* maker = w.service<TableSetMaker>()) {
    auto made = maker->make(std::move(env));
    tables_ = std::move(made.set);
    saved_tables_ = made.tables;
  } else {
    w.log().error("no table set is installed: the table manager holds no tables");
  }
}

void JsonManager::Flush_With_Frame() {
  if (writer_) writer_->want_flush();
}

SaveWriterStats JsonManager::Save_Stats() const { return writer_ ? writer_->stats() : SaveWriterStats{}; }

// At pause and quit the writer is flushed after every pause handler has queued its saves (the
// world's background phase), so the app is in the background only once they are on disk.
void JsonManager::on_application_pause(bool) {}
void JsonManager::on_application_quit() {}

void JsonManager::on_destroy() {
  world().remove_phase_hook(seal_hook_);
  world().remove_phase_hook(flush_hook_);
  if (writer_) writer_->flush();
  saved_tables_ = nullptr;
  tables_.reset();
  writer_.reset();
}

// A copy that loses to the first table manager still runs the creation steps.
void JsonManager::on_duplicate_awake() { init(); }

// The network time is asked for first; its answer comes while frames go on, and the load waits
// for it (until_server_time_settled). The save folder is made at once: the save layer made with
// the manager needs it before anything reads a table.
void JsonManager::init() {
  engine::World& w = world();
  table_load_road(w).query_server_time(w);
  jsonCount = 26;
  assetCount = 35;
  hasCloud = w.settings().get_bool(kHasCloudKey, true);
  if (w.has_user_folder()) {
    SavePath = w.user_folder().path("Save").string();
    if (!w.user_folder().exists("Save") && !w.user_folder().create_folder("Save"))
      w.log().error("the save folder could not be created: " + SavePath);
  }
}

double JsonManager::Load_Fill(int load_count) {
  return std::min(1.0, std::max(0.0, load_count / 34.0)) * 0.5;
}

void JsonManager::set_fill() const {
  table_load_road(world()).show_fill(world(), Load_Fill(loadCount));
}

void JsonManager::Load_PlayerData() {
  engine::World& w = world();
  if (loading() || cloud_loading() || cloud_reading_) {
    // One load per start of the loading scene; a second call would restart the count mid-way.
    w.log().warning("table load already running; request ignored");
    return;
  }
  loadCount = 0;
  if (w.prefs().get_int("LoginType", 0) != 2) return;
  // A restart reads the save folder again: the files of the last round, which the writer may
  // still be replacing after the pause that came before, are in place first.
  if (writer_) writer_->flush();
  const int guest = w.prefs().get_int("GuestConnected", 0);
  w.log().info("guest_connected : " + std::to_string(guest));
  if (cloud_request_) {
    Start_CloudLoad(guest);
    return;
  }
  Choose_LoadRoad(guest);
}

void JsonManager::Choose_LoadRoad(int guest) {
  engine::World& w = world();
  // The road is chosen from the save folder as well as the preferences: preferences can be lost
  // while the saved game is fine, and a new game would overwrite it.
  const SaveFolderProbe probe = probe_save_folder(SavePath, tables_ ? tables_->env.save_key : std::string());
  tablesPresent = probe.existing;
  tablesOpening = probe.opening;
  if (NewGame_Requested()) {
    // The player asked for a new game: the saved game left on disk is rebuilt, not loaded.
    w.log().info("a new game was asked for: every table starts from the shipped rows");
    LoadType = 1;
    drop_pending_records();
    DataLoad_CheckType();
    return;
  }
  if (probe.nothing_opens()) {
    w.log().error("none of the " + std::to_string(probe.existing) +
                  " saved tables opens; the saved game is left untouched and the player asked");
    table_load_road(w).ask_about_unopened_save(w);
    return;
  }
  if (guest == 0 && probe.opening > 0) {
    w.log().warning("the preferences have no saved game but the save folder has one" +
                    std::string(probe.player_record ? " (the player's record opens)" : "") +
                    "; loading it and rebuilding the login preferences");
    w.prefs().set_int("GuestConnected", 1);
    startNotices.push_back(kPrefsRebuiltTextKey);
    LoadType = 2;
  } else {
    LoadType = guest != 0 ? 2 : 1;
  }
  DataLoad_CheckType();
}

const char* JsonManager::Save_Cause(int error_number) {
  switch (error_number) {
    case ENOSPC:
    case EDQUOT:
      return "space";
    case EROFS:
    case EACCES:
    case EPERM:
      return "read_only";
    default:
      return "other";
  }
}

void JsonManager::Save_Result(bool ok, const std::string& error, int error_number) {
  const double now = world().clock().unscaled_time();
  if (!ok) {
    ++failedSaves;
    lastSaveError = error;
    lastSaveCause = Save_Cause(error_number);
    if (!savesFailing || last_fail_toast_ < 0 || now - last_fail_toast_ >= kSaveFailToastSeconds) {
      last_fail_toast_ = now;
      tell_player(lastSaveCause == "space"       ? kSaveFailedTextKey
                  : lastSaveCause == "read_only" ? kSaveReadOnlyTextKey
                                                 : kSaveFailedOtherTextKey);
    }
    savesFailing = true;
  } else if (savesFailing) {
    savesFailing = false;
    last_fail_toast_ = -1;
    const int held = save_failure_log_.settle();
    const std::string count = held > 0 ? " (" + std::to_string(held) + " more failed saves held back before)" : "";
    world().log().warning("saving works again" + count);
    tell_player(kSaveWorkingTextKey);
  }
}

// A toast in the main scene; before it, a notice told as the spa opens.
void JsonManager::tell_player(const std::string& text_key) {
  engine::World& w = world();
  if (table_load_road(w).toast(w, text_key)) return;
  if (std::find(startNotices.begin(), startNotices.end(), text_key) == startNotices.end())
    startNotices.push_back(text_key);
}

bool JsonManager::NewGame_Requested() const { return newGameNextStart || new_game_requested(SavePath); }

// Before anything reads a table: a batch the game was stopped in the middle of is finished, and
// a file that no longer opens gets its last save back from the journal.
void JsonManager::recover_saves(const std::string& key) {
  if (SavePath.empty()) return;
  engine::Log& log = world().log();
  const JournalRecovery r = recover_save_journal(SavePath, key);
  for (const std::string& name : r.finished)
    log.warning("Saved table " + name + ": its last save was cut short by a stop; finished from the save journal");
  for (const std::string& name : r.restored)
    log.warning("Saved table " + name + ": save file did not open; its last save was restored from the save journal");
  for (const std::string& line : r.notes) log.info("save journal: " + line);
}

// Records of operations still under way (a paid hire not yet picked) belong to the old game.
void JsonManager::drop_pending_records() {
  if (!writer_ || SavePath.empty()) return;
  std::set<std::filesystem::path> records;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(SavePath, ec)) {
    std::string name = e.path().filename().string();
    if (name.ends_with(".bak")) name.resize(name.size() - 4);
    if (is_pending_record_file(name)) records.insert(std::filesystem::path(SavePath) / name);
  }
  for (const auto& path : records) writer_->remove(path, nullptr);
}

bool JsonManager::Start_NewGame_SavesAside() {
  engine::World& w = world();
  std::string error;
  const auto folder = move_saves_aside(SavePath, w.device_clock().local_now(), error);
  if (folder.empty()) {
    w.log().error("the old saved game could not be moved aside (" + error + "); no new game started");
    return false;
  }
  w.log().warning("the saved game that could not be opened was moved to " + folder.string() + "; starting a new game");
  loadCount = 0;
  LoadType = 1;
  DataLoad_CheckType();
  return true;
}

void JsonManager::DataLoad_CheckType() {
  if (LoadType == 2)
    start_routine(Data_Load(), "Data_Load");
  else if (LoadType == 1)
    start_routine(Login_Guest(), "Login_Guest");
}

engine::Routine JsonManager::Data_Load() { co_await Run_Load(false); }
engine::Routine JsonManager::Login_Guest() { co_await Run_Load(true); }

engine::Routine JsonManager::Run_Load(bool new_game) {
  engine::World& w = world();
  newGameWriting = new_game;
  co_await until_server_time_settled(w);
  for (auto& step : table_load_steps(w)) {
    if (new_game)
      step.Parsing_Json(w);
    else
      step.CheckData(w);
    co_await engine::wait_seconds(0.01);
  }
  co_await Finish_Load(new_game ? LoadRoad::new_game : LoadRoad::saved);
}

engine::Routine JsonManager::Finish_Load(LoadRoad road) {
  engine::World& w = world();
  // Tables read from their legacy key report when the reply arrives.
  while (loadCount < jsonCount) {
    co_await engine::next_frame();
    set_fill();
  }
  if (!table_load_road(w).load_assets(w)) w.log().error("no asset manager: the asset groups are not preloaded");
  while (loadCount < assetCount) {
    co_await engine::next_frame();
    set_fill();
  }
  // Every save file of a new game is on disk before the game counts as loaded on this device;
  // frames go on while the writer finishes.
  if (writer_) {
    auto written = std::make_shared<bool>(false);
    writer_->when_written([written] { *written = true; });
    // On a clock driven by the frames the disk counts as instant, so a run does not depend on it.
    if (w.device_clock().frame_driven()) writer_->flush();
    co_await engine::wait_until([written] { return *written; });
  }
  newGameWriting = false;
  if (road == LoadRoad::saved) {
    w.log().info("Load Complete");
  } else {
    w.log().info(road == LoadRoad::new_game ? "Guest Login Complete" : "Cloud Load Complete");
    // Every table is on disk anew: a request for a new game has been carried out or overtaken.
    if (new_game_requested(SavePath) && !clear_new_game_request(SavePath))
      w.log().error("the request for a new game could not be removed; the next start makes a new game again");
    newGameNextStart = false;
    w.prefs().set_int("GuestConnected", 1);
  }
  table_load_road(w).loaded(w);
}

void JsonManager::Request_LegacyData(const std::string& key,
                                     std::function<void(const platform::BackendData&)> on_data) {
  const int id = ++legacy_serial_;
  legacy_pending_[id] = {key, std::move(on_data)};
  send_legacy(id);
}

void JsonManager::send_legacy(int id) {
  engine::World& w = world();
  auto* backend = w.service<platform::GameBackend>();
  const std::string key = legacy_pending_.at(id).key;
  if (!backend) {
    legacy_failed(id, "no backend");
    return;
  }
  const double limit = w.settings().get_double(kLegacyReadTimeoutKey, kDefaultLegacyReadTimeout);
  invoke("legacy_timeout_" + std::to_string(id), limit > 0 ? limit : kDefaultLegacyReadTimeout,
         [this, id, limit] { legacy_failed(id, "no answer within " + std::to_string(limit) + " s"); });
  backend->get_user_data(
      {key},
      [&w, id](const platform::BackendData& data) {
        if (auto* jm = JsonManager::instance(w)) jm->legacy_reply(id, data);
      },
      [&w, id](const platform::BackendError& e) {
        if (auto* jm = JsonManager::instance(w)) jm->legacy_failed(id, e.report());
      });
}

void JsonManager::legacy_reply(int id, const platform::BackendData& data) {
  auto it = legacy_pending_.find(id);
  if (it == legacy_pending_.end()) return;  // answered after it had already failed: a retry owns it now
  cancel_invoke("legacy_timeout_" + std::to_string(id));
  LegacyRead read = std::move(it->second);
  legacy_pending_.erase(it);
  read.on_data(data);
}

void JsonManager::legacy_failed(int id, const std::string& why) {
  auto it = legacy_pending_.find(id);
  if (it == legacy_pending_.end()) return;
  cancel_invoke("legacy_timeout_" + std::to_string(id));
  world().log().error("legacy read of \"" + it->second.key + "\" failed: " + why);
  legacy_failed_.push_back(std::move(it->second));
  legacy_pending_.erase(it);
  table_load_road(world()).ask_for_connection(world());
}

bool JsonManager::Retry_LegacyReads() {
  if (legacy_failed_.empty()) return false;
  std::vector<LegacyRead> again;
  again.swap(legacy_failed_);
  for (auto& r : again) Request_LegacyData(r.key, std::move(r.on_data));
  return true;
}

}  // namespace pawspa
