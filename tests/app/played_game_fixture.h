#pragma once
// A played game from real starts of the driver, for the tests of what a start keeps or replaces:
// the tutorial done, day 1 of the attendance board claimed, then 125,456 apples and 300 churu
// written into the player's record (file and backup). Beside it, the save files exactly as a first
// start writes them, to tell a new game's files by. Both are made once per test program.
#include <filesystem>
#include <map>
#include <string>

#include "app/saved_game_fixture.h"

namespace testsupport {

inline constexpr int kPlayedApples = 125456;
inline constexpr int kPlayedChuru = 300;

// The opened JSON of every table file in a save folder, by file name.
inline std::map<std::string, nlohmann::json> opened_tables(const std::filesystem::path& save) {
  std::map<std::string, nlohmann::json> out;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(save, ec)) {
    const std::string name = e.path().filename().string();
    if (!name.starts_with("JsonData_") || !name.ends_with(".json")) continue;
    const auto text = engine::read_file(e.path());
    auto opened = text ? pawspa::open_save_text(
                             *text, shipped_save_key(),
                             name.starts_with("JsonData_00_") ? pawspa::SaveShape::object : pawspa::SaveShape::array)
                       : pawspa::OpenedSave{};
    out[name] = opened.ok ? opened.json : nlohmann::json("does not open");
  }
  return out;
}

class PlayedGameFixture {
 public:
  // The played game's user folder and a first start's; empty (and `error` set) when not made.
  static const PlayedGameFixture& get(std::string* error = nullptr) {
    static PlayedGameFixture fixture;
    if (error) *error = fixture.error_;
    return fixture;
  }
  const std::filesystem::path& played() const { return played_; }
  const std::filesystem::path& first_start() const { return first_; }

  static bool copy_to(const std::filesystem::path& to, std::string* error = nullptr) {
    const auto& f = get(error);
    if (error && !error->empty()) return false;
    return copy_folder(f.played_, to);
  }

 private:
  PlayedGameFixture() : dir_("played-game-fixture") {
    const std::string played = dir_.file("played");
    const std::string first = dir_.file("first");
    dir_.write("play.txt", "tutorial-done\nwait 2\nattendance press\nwait 1\nquit\n");
    dir_.write("first.txt", "wait 2\nquit\n");
    const std::string clock = std::string(" --clock ") + kFixtureClock + " --until Main --script ";
    for (const auto& [user, script] : {std::pair{played, "play.txt"}, std::pair{first, "first.txt"}}) {
      const RunResult r = run_headless("--user-dir " + quote(user) + clock + quote(dir_.file(script)));
      if (r.status != 0) {
        error_ = std::string(script) + " failed: " + r.output;
        return;
      }
    }
    nlohmann::json record = open_record(player_record(played));
    if (!record.is_object() || record.value("UserData_GetAttendance", 0) != 1) {
      error_ = "the played start left no record with the attendance claimed: " + record.dump();
      return;
    }
    record["UserData_Apple"] = kPlayedApples;
    record["UserData_Churu"] = kPlayedChuru;
    seal_record_and_backup(player_record(played), record);
    std::filesystem::remove(std::filesystem::path(played) / "pawspa.log");
    played_ = played;
    first_ = first;
  }

  ScratchDir dir_;
  std::filesystem::path played_;
  std::filesystem::path first_;
  std::string error_;
};

}  // namespace testsupport
