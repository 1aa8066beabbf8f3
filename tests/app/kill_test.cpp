// The game killed at random moments, again and again, on one user folder: during new-game
// starts, loads, heartbeats, pause saves and quits. After every kill each saved table that is
// there opens (its file or its backup), and no start takes the new-game road over a folder
// that had a player record. The default run kills 10 times; PAWSPA_KILL_ROUNDS=1000 runs the
// long form (see the README).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <thread>

#include "app/saved_game_fixture.h"
#include "game/save/new_game_request.h"
#include "game/save/save_probe.h"
#include "game/save/table_steps.h"

namespace {

namespace fs = std::filesystem;

int rounds() {
  const char* env = std::getenv("PAWSPA_KILL_ROUNDS");
  const int n = env ? std::atoi(env) : 0;
  return n > 0 ? n : 10;
}

// Starts the driver on `user` with `script`; returns its process id.
pid_t start_driver(const fs::path& user, const std::string& script_file) {
  const pid_t child = ::fork();
  if (child == 0) {
    const std::string u = user.string();
    ::execl(PAWSPA_HEADLESS_BIN, PAWSPA_HEADLESS_BIN, "--user-dir", u.c_str(), "--script", script_file.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return child;
}

// The names, sizes and times of the files in the save folder: a change tells that the game saved.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> save_folder_state(const fs::path& save) {
  std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(save, ec))
    out[e.path().filename().string()] = {e.file_size(ec), e.last_write_time(ec)};
  return out;
}

// Waits until the driver has saved something (a new game's first table, or the main scene's
// first save) or has ended; false, with its status, when it ended first.
bool wait_for_first_save(pid_t child, const fs::path& save, int& status) {
  const auto before = save_folder_state(save);
  for (;;) {
    if (save_folder_state(save) != before) return true;
    if (::waitpid(child, &status, WNOHANG) == child) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// What a failed round left: each table whose file and backup are there but neither opens (with
// what reading them gave), then every file of the save folder with its size.
std::string folder_report(const fs::path& save, const std::string& key) {
  std::string out;
  for (const pawspa::SavedTableInfo& t : pawspa::saved_tables()) {
    const fs::path file = save / (t.file_base + ".json");
    const auto shape = t.single_object ? pawspa::SaveShape::object : pawspa::SaveShape::array;
    std::string seen;
    bool opens = false, there = false;
    for (const fs::path& p : {file, pawspa::backup_path(file)}) {
      const auto text = engine::read_file(p);
      seen += " " + p.filename().string() + ": ";
      if (!text) {
        seen += "absent;";
        continue;
      }
      there = true;
      const pawspa::OpenedSave o = pawspa::open_save_text(*text, key, shape);
      opens = opens || o.ok;
      seen += std::to_string(text->size()) + " bytes, " + (o.ok ? "opens" : o.problem) + ";";
    }
    if (there && !opens) out += "\n  " + t.file_base + " opens neither:" + seen;
  }
  out += "\n  the folder:";
  for (const auto& [name, entry] : save_folder_state(save))
    out += " " + name + " (" + std::to_string(entry.first) + ")";
  return out;
}

TEST(KillTest, EveryTableOpensAndNoStartReplacesASavedGame) {
  testsupport::ScratchDir dir("kill");
  const fs::path user = dir.path / "user";
  const std::string key = testsupport::shipped_save_key();
  std::mt19937 rng(20240305);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  int new_games = 0, killed = 0;
  // On a loaded machine every new game may be killed before its start is through; the run then
  // goes on with first starts left to run to their quit, until one has been seen whole.
  for (int round = 0; round < rounds() || (new_games == 0 && round < 2 * rounds()); ++round) {
    if (round == 0 || round >= rounds() || pick(0, 19) == 0) fs::remove_all(user);  // now and then a first start
    const bool had_record = pawspa::probe_save_folder(user / "Save", key).player_record;
    const bool asked = pawspa::new_game_requested(user / "Save");
    fs::remove(user / "pawspa.log");
    // A start, some play with heartbeats, a pause and its save, more play, a quit.
    const std::string script = "wait " + std::to_string(pick(1, 400)) + "\npause\nwait " + std::to_string(pick(1, 30)) +
                               "\nresume\nwait " + std::to_string(pick(1, 400)) + "\nquit\n";
    dir.write("s.txt", script);
    const pid_t child = start_driver(user, dir.file("s.txt"));
    ASSERT_GT(child, 0);
    // The kill moment is drawn once the driver has saved, so a loaded machine never kills before.
    int status = 0;
    std::string end = "it ended before it saved";
    if (round >= rounds()) {
      end = "left to run";
      ::waitpid(child, &status, 0);
    } else if (wait_for_first_save(child, user / "Save", status)) {
      const int delay = pick(0, 1500);
      end = "killed " + std::to_string(delay) + " ms after its first save";
      std::this_thread::sleep_for(std::chrono::milliseconds(delay));
      killed += ::kill(child, SIGKILL) == 0;
      ::waitpid(child, &status, 0);
    }
    const std::string whole_log = engine::read_file(user / "pawspa.log").value_or("");
    const std::string log = whole_log.substr(whole_log.size() > 6000 ? whole_log.size() - 6000 : 0);  // its end
    const std::string told = "round " + std::to_string(round) + " (" + script +
                             (had_record ? "over a saved game" : "a first start") +
                             (asked ? ", a new game asked for" : "") + "; " + end + ")";
    if (WIFEXITED(status)) {
      ASSERT_EQ(WEXITSTATUS(status), 0) << told << ": the driver failed; its log:\n" << log;
    }

    const auto probe = pawspa::probe_save_folder(user / "Save", key);
    ASSERT_EQ(probe.opening, probe.existing)
        << told << ": a table opens neither file nor backup" << folder_report(user / "Save", key) << "\nthe log:\n"
        << log;
    const bool new_game = whole_log.find("Guest Login Complete") != std::string::npos;
    new_games += new_game;
    // A new game asked for and stopped half-way starts again: its first tables are no saved game.
    ASSERT_FALSE(had_record && !asked && new_game) << told << ": a new game over a saved one; the log:\n" << log;
  }
  EXPECT_GT(killed, 0);
  EXPECT_GT(new_games, 0);
}

}  // namespace
