// The developer menu's data reset over a played game, quit at once: the reset asks for a new game
// on disk, so the next start rebuilds every table, not only the 22 the reset writes (the guide,
// Luna and Aily lines and the attendance board too), as a first start writes them.
#include <gtest/gtest.h>

#include "app/played_game_fixture.h"

namespace {

namespace fs = std::filesystem;
using testsupport::quote;

TEST(DataResetDriver, AResetThenAQuitGivesANewGameOfFreshTables) {
  testsupport::ScratchDir dir("data-reset");
  const fs::path user = dir.path / "user";
  std::string error;
  ASSERT_TRUE(testsupport::PlayedGameFixture::copy_to(user, &error)) << error;
  const std::string common = "--user-dir " + quote(user.string()) + " --clock " + testsupport::kFixtureClock;
  dir.write("reset.txt", "wait 2\ncheat open\ncheat press Cheat_Data_Reset\nquit\n");
  auto r = testsupport::run_headless_dev(common + " --until Main --script " + quote(dir.file("reset.txt")));
  ASSERT_EQ(r.status, 0) << r.output;

  dir.write("start.txt", "wait 2\nquit\n");
  r = testsupport::run_headless(common + " --until Main --script " + quote(dir.file("start.txt")) + " --dump " +
                                quote(dir.file("out.json")));
  ASSERT_EQ(r.status, 0) << r.output;
  const auto d = testsupport::read_json(dir.file("out.json"));
  EXPECT_EQ(d["boot"]["LoadType"], 1);
  EXPECT_EQ(d["boot"]["new_game_requested"], false);
  EXPECT_EQ(d["currencies"]["balances"]["apple"], 1000);
  EXPECT_EQ(d["attendance"]["GetAttendance"], 0);
  const auto now = testsupport::opened_tables(user / "Save");
  const auto first = testsupport::opened_tables(testsupport::PlayedGameFixture::get().first_start() / "Save");
  ASSERT_EQ(now.size(), 26u);
  for (const auto& [name, json] : now) {
    if (!name.starts_with("JsonData_00_")) {
      EXPECT_EQ(json, first.at(name)) << name;
    }
  }
}

}  // namespace
