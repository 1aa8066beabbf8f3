// A pause just after midnight: its save is the first stamp of the new date, and the day change
// is counted all the same, as it is without the pause.
#include <gtest/gtest.h>

#include "app/saved_game_fixture.h"

namespace {

using testsupport::quote;

struct Played {
  nlohmann::json dump;
  nlohmann::json record;
};

Played play_over_midnight(const std::string& name, const std::string& script) {
  testsupport::ScratchDir dir(name);
  const auto user = dir.path / "user";
  std::string error;
  EXPECT_TRUE(testsupport::SavedGameFixture::copy_to(user, &error)) << error;
  dir.write("s.txt", script);
  auto r = testsupport::run_headless("--user-dir " + quote(user.string()) +
                                     " --clock \"3/5/2024 11:59:40 PM\" --until Main --script " + quote(dir.file("s.txt")) +
                                     " --dump " + quote(dir.file("out.json")));
  EXPECT_EQ(r.status, 0) << r.output;
  return {testsupport::read_json(dir.file("out.json")), testsupport::open_record(testsupport::player_record(user))};
}

TEST(MidnightPause, ThePauseSaveJustAfterMidnightCountsTheNewDay) {
  const Played paused = play_over_midnight("midnight-pause", "wait 25\npause\nwait 5\nresume\nwait 70\n");
  const Played straight = play_over_midnight("midnight-straight", "wait 100\n");
  for (const Played* run : {&paused, &straight}) {
    EXPECT_EQ(run->dump["time_manager"]["last_day_check"]["new_days"], 1) << run->dump["time_manager"];
    EXPECT_EQ(run->record.value("UserData_D_Day", 0), testsupport::kFixtureDay + 1);
    EXPECT_TRUE(run->record.value("UserData_Login_Time", "").starts_with("3/6/2024 12:0")) << run->record;
  }
}

}  // namespace
