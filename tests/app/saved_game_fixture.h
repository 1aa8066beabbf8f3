#pragma once
// A saved game from a real start of the game, for the tests that damage its files: the driver
// plays a first start to the main scene, then the player's record is given 123,456 apples, a
// spa name and a day counter of 5 (as the file and as its backup). Made once per test program
// and copied for each case.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "app/driver_support.h"
#include "engine/storage/cipher.h"
#include "engine/storage/files.h"
#include "game/save/save_file.h"

namespace testsupport {

inline constexpr int kFixtureApples = 123456;
inline constexpr const char* kFixtureSpaName = "Whisker Springs";
inline constexpr int kFixtureDay = 5;
// The day the fixture was played on; the checks start on the same day, so no day change counts.
inline constexpr const char* kFixtureClock = "\"3/5/2024 10:00:00 AM\"";

inline std::string shipped_save_key() {
  auto settings = nlohmann::json::parse(engine::read_file(std::filesystem::path(PAWSPA_SOURCE_DATA_DIR) / "settings.json").value_or(""),
                                        nullptr, false);
  return settings.is_object() ? settings.value("save_file_key", "") : "";
}

inline std::filesystem::path player_record(const std::filesystem::path& user) {
  return user / "Save" / "JsonData_00_UserData.json";
}

// The player's record in `file` (empty when it does not open with the shipped key).
inline nlohmann::json open_record(const std::filesystem::path& file) {
  const auto text = engine::read_file(file);
  if (!text) return {};
  auto opened = pawspa::open_save_text(*text, shipped_save_key(), pawspa::SaveShape::object);
  return opened.ok ? opened.json : nlohmann::json();
}

inline void seal_record(const std::filesystem::path& file, const nlohmann::json& record) {
  pawspa::write_save_file(file, engine::seal_text(shipped_save_key(), record.dump()));
}

// The record as the file and as its backup: the earlier file becomes the backup, then this one.
inline void seal_record_and_backup(const std::filesystem::path& file, const nlohmann::json& record) {
  seal_record(file, record);
  seal_record(file, record);
}

// A fresh copy of the folder `from` in `to` (replacing what was there).
inline bool copy_folder(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
  std::filesystem::remove_all(to, ec);
  std::filesystem::copy(from, to, std::filesystem::copy_options::recursive, ec);
  return !ec;
}

// Whether the record in the file (else its backup) still holds the fixture's progress.
inline bool progress_kept(const std::filesystem::path& user, std::string* why = nullptr) {
  for (const auto& file : {player_record(user), pawspa::backup_path(player_record(user))}) {
    const nlohmann::json r = open_record(file);
    if (!r.is_object()) continue;
    if (r.value("UserData_Apple", 0) == kFixtureApples && r.value("UserData_StoreName", "") == kFixtureSpaName &&
        r.value("UserData_D_Day", 0) == kFixtureDay)
      return true;
    if (why) *why = file.filename().string() + ": " + r.dump();
    return false;
  }
  if (why) *why = "no player record opens";
  return false;
}

class SavedGameFixture {
 public:
  // The folder of the made game; empty (and `error` set) when it could not be made.
  static const std::filesystem::path& folder(std::string* error = nullptr) {
    static SavedGameFixture fixture;
    if (error) *error = fixture.error_;
    return fixture.user_;
  }

  // A fresh copy of the game in `to` (replacing what was there).
  static bool copy_to(const std::filesystem::path& to, std::string* error = nullptr) {
    const auto& from = folder(error);
    if (error && !error->empty()) return false;
    return copy_folder(from, to);
  }

 private:
  SavedGameFixture() : dir_("saved-game-fixture") {
    const std::string user = dir_.file("user");
    dir_.write("first.txt", "tutorial-done\nwait 2\nquit\n");
    const RunResult r = run_headless("--user-dir " + quote(user) + " --clock " + kFixtureClock + " --until Main --script " +
                                     quote(dir_.file("first.txt")));
    if (r.status != 0) {
      error_ = "first start failed: " + r.output;
      return;
    }
    nlohmann::json record = open_record(player_record(user));
    if (!record.is_object()) {
      error_ = "the first start left no player record";
      return;
    }
    record["UserData_Apple"] = kFixtureApples;
    record["UserData_StoreName"] = kFixtureSpaName;
    record["UserData_D_Day"] = kFixtureDay;
    seal_record_and_backup(player_record(user), record);
    std::filesystem::remove(std::filesystem::path(user) / "pawspa.log");
    user_ = user;
  }

  ScratchDir dir_;
  std::filesystem::path user_;
  std::string error_;
};

}  // namespace testsupport
