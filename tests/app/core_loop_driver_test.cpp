// The main loop and the clock through the headless driver: the heartbeat over a midnight, and
// the app's pause and resume with the device and network clocks.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "driver_support.h"
#include "engine/files.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

const std::string kOnline = " --set network_reachability=online";

TEST(CoreLoopDriver, ThirteenMinutesOverMidnightAfterTheTutorial) {
  ScratchDir dir("core-midnight");
  dir.write("s.txt", "tutorial-done\n");
  auto r = run_headless("--user-dir " + quote(dir.file("user")) + kOnline +
                        " --clock \"3/5/2024 11:58:00 PM\" --script " + quote(dir.file("s.txt")) +
                        " --seconds 780 --dump " + quote(dir.file("out.json")));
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
  EXPECT_EQ(tm["login_time"], "3/6/2024 12:10:00 AM");
  EXPECT_EQ(tm["offline_time"], 0.0);

  // Every table is written at each game-wide save.
  const auto& calls = d["stand_in_calls"];
  if (!calls.empty() && calls.contains("Json_UserData.Save_Json_UserData")) {
    for (const char* save : {"Json_OptionData.Save_Json_OptionData", "Json_Hair_Wig.Save_Json_Hair_Wig",
                             "Json_Attendance.Save_Json_AttendData", "Json_Report.Save_Json_Report"})
      EXPECT_EQ(calls.value(save, 0), 2) << save;
    EXPECT_EQ(calls.value("Json_Store.Save_Json_Store", 0), 3);  // and once at the new day
  }
  const auto save_dir = std::filesystem::path(dir.file("user")) / "Save";
  if (std::filesystem::exists(save_dir)) {
    int files = 0;
    for (const auto& f : std::filesystem::directory_iterator(save_dir))
      if (f.path().extension() == ".json") ++files;
    EXPECT_EQ(files, 26);
  }
}

struct PauseResult {
  nlohmann::json at_resume, after;
};

PauseResult pause_for(ScratchDir& dir, const std::string& away, const std::string& net = "") {
  dir.write("s.txt", "tutorial-done\nwait 5\npause\nwait " + away + "\n" + net + "resume\ndump " +
                         dir.file("resume.json") + "\nwait 2\n");
  auto r = run_headless("--user-dir " + quote(dir.file("user")) + kOnline +
                        " --clock \"3/5/2024 10:00:00 AM\" --script " + quote(dir.file("s.txt")) + " --dump " +
                        quote(dir.file("after.json")));
  EXPECT_EQ(r.status, 0) << r.output;
  return {testsupport::read_json(dir.file("resume.json")), testsupport::read_json(dir.file("after.json"))};
}

TEST(CoreLoopDriver, APauseOf299SecondsCatchesUpAnd300Restarts) {
  {
    ScratchDir dir("core-pause-299");
    auto p = pause_for(dir, "299");
    EXPECT_EQ(p.at_resume["game_manager"]["restarts"], 0);
    EXPECT_EQ(p.at_resume["game_manager"]["isGameInitialize"], true);
    EXPECT_NEAR(p.at_resume["time_manager"]["offline_time"].get<double>(), 299, 1);
    EXPECT_EQ(p.at_resume["time_manager"]["pause_time"], "3/5/2024 10:00:05 AM");
    EXPECT_EQ(p.after["scene"], "Main");
  }
  {
    ScratchDir dir("core-pause-300");
    auto p = pause_for(dir, "300");
    EXPECT_EQ(p.at_resume["game_manager"]["restarts"], 1);
    EXPECT_EQ(p.at_resume["game_manager"]["isGameInitialize"], false);
    // The boot ran again: a fresh main scene, started up and playing.
    EXPECT_EQ(p.after["scene"], "Main");
    EXPECT_EQ(p.after["game_manager"]["restarts"], 0);
    EXPECT_EQ(p.after["game_manager"]["isGameInitialize"], true);
  }
}

TEST(CoreLoopDriver, OfflineSecondsFollowTheNetworkClock) {
  ScratchDir dir("core-pause-net");
  auto p = pause_for(dir, "10", "clock net +3600\n");
  EXPECT_EQ(p.at_resume["game_manager"]["restarts"], 0);  // the pause itself is 10 s on the device
  EXPECT_NEAR(p.at_resume["time_manager"]["offline_time"].get<double>(), 3610, 1);
}

}  // namespace
