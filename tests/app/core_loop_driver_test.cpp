// The main loop and the clock through the headless driver: the heartbeat over a midnight, and
// the app's pause and resume with the device and network clocks.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "driver_support.h"
#include "engine/storage/files.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

const std::string kOnline = " --set network_reachability=online";

std::map<std::string, std::string> save_files(const std::filesystem::path& folder) {
  std::map<std::string, std::string> out;
  if (!std::filesystem::exists(folder)) return out;
  for (const auto& f : std::filesystem::directory_iterator(folder))
    if (f.path().extension() == ".json") out[f.path().filename().string()] = engine::read_file(f.path()).value_or("");
  return out;
}

// Whether the shipped data holds the tutorial table (its folder name is matched without case).
bool shipped_tutorial_table() {
  for (const char* folder : {"00_Json", "00_JSON", "00_json"})
    if (std::filesystem::exists(std::filesystem::path(PAWSPA_SOURCE_DATA_DIR) / folder / "JsonData_14_Tutorial.json"))
      return true;
  return false;
}

TEST(CoreLoopDriver, ThirteenMinutesOverMidnightAfterTheTutorial) {
  if (!shipped_tutorial_table()) GTEST_SKIP() << "the shipped tutorial table is not in data/ yet";
  ScratchDir dir("core-midnight");
  const std::string user = " --user-dir " + quote(dir.file("user")) + kOnline;
  // A first start that ends the tutorial, some minutes before.
  dir.write("first.txt", "tutorial-done\nwait 2\nquit\n");
  auto first = run_headless(user + " --clock \"3/5/2024 11:50:00 PM\" --until Main --script " + quote(dir.file("first.txt")));
  ASSERT_EQ(first.status, 0) << first.output;
  const auto save_dir = std::filesystem::path(dir.file("user")) / "Save";
  const auto before = save_files(save_dir);

  auto r = run_headless(user + " --clock \"3/5/2024 11:58:00 PM\" --until Main --seconds 780 --dump " +
                        quote(dir.file("out.json")));
  ASSERT_EQ(r.status, 0) << r.output;
  auto d = testsupport::read_json(dir.file("out.json"));
  const auto& gm = d["game_manager"];
  const auto& tm = d["time_manager"];
  EXPECT_EQ(d["scene"], "Main");
  EXPECT_EQ(gm["isGameInitialize"], true);
  // A guest request at the start of play and one every minute after it.
  EXPECT_EQ(gm["heartbeats"], 12);
  EXPECT_EQ(gm["guest_requests"], 13);
  // Five day checks, a save, five day checks, a save.
  EXPECT_EQ(gm["day_checks"], 10);
  EXPECT_EQ(gm["heartbeat_saves"], 2);
  EXPECT_EQ(gm["saveTime"], 0);
  // The start-up's check and ten heartbeat checks; the one just past midnight saw the new day.
  EXPECT_EQ(tm["last_day_check"]["count"], 11);
  EXPECT_EQ(tm["last_day_check"]["new_days"], 1);
  EXPECT_TRUE(tm["login_time"].get<std::string>().starts_with("3/6/2024 12:10:")) << tm["login_time"];
  EXPECT_GT(tm["offline_time"].get<double>(), 7 * 60.0);  // away since the first start

  // Every save file is rewritten by the game-wide save (each write draws a new cipher vector).
  const auto after = save_files(save_dir);
  EXPECT_EQ(before.size(), 26u);
  EXPECT_EQ(after.size(), 26u);
  for (const auto& [name, content] : before) {
    ASSERT_TRUE(after.contains(name)) << name;
    EXPECT_NE(after.at(name), content) << name << " was not rewritten";
  }
}

struct PauseResult {
  nlohmann::json at_resume, after;
};

PauseResult pause_for(ScratchDir& dir, const std::string& away, const std::string& net = "") {
  dir.write("s.txt", "tutorial-done\nwait 5\npause\nwait " + away + "\n" + net + "resume\ndump " +
                         dir.file("resume.json") + "\nwait 2\n");
  auto r = run_headless("--user-dir " + quote(dir.file("user")) + kOnline +
                        " --clock \"3/5/2024 10:00:00 AM\" --until Main --script " + quote(dir.file("s.txt")) + " --dump " +
                        quote(dir.file("after.json")));
  EXPECT_EQ(r.status, 0) << r.output;
  return {testsupport::read_json(dir.file("resume.json")), testsupport::read_json(dir.file("after.json"))};
}

TEST(CoreLoopDriver, APauseOf299SecondsCatchesUpAnd300Restarts) {
  {
    ScratchDir dir("core-pause-299");
    auto p = pause_for(dir, "299");
    EXPECT_EQ(p.at_resume["game_manager"]["restarts"], 0);
    EXPECT_NEAR(p.at_resume["time_manager"]["offline_time"].get<double>(), 299, 1);
    EXPECT_TRUE(p.at_resume["time_manager"]["pause_time"].get<std::string>().starts_with("3/5/2024 10:00:0"));
    EXPECT_EQ(p.after["scene"], "Main");
  }
  {
    ScratchDir dir("core-pause-300");
    auto p = pause_for(dir, "300");
    EXPECT_EQ(p.at_resume["game_manager"]["restarts"], 1);
    EXPECT_EQ(p.at_resume["game_manager"]["isGameInitialize"], false);
    // The boot ran again: a fresh main scene whose start-up has run.
    EXPECT_EQ(p.after["scene"], "Main");
    EXPECT_EQ(p.after["game_manager"]["restarts"], 0);
    EXPECT_EQ(p.after["game_manager"]["fade_alpha"], 0.0);
    EXPECT_EQ(p.after["time_manager"]["last_day_check"]["count"], 1);
  }
}

TEST(CoreLoopDriver, OfflineSecondsFollowTheNetworkClock) {
  ScratchDir dir("core-pause-net");
  auto p = pause_for(dir, "10", "clock net +3600\n");
  EXPECT_EQ(p.at_resume["game_manager"]["restarts"], 0);  // the pause itself is 10 s on the device
  EXPECT_NEAR(p.at_resume["time_manager"]["offline_time"].get<double>(), 3610, 1);
}

}  // namespace
