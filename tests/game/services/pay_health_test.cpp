// The minors' play-time limits and the first-run notice.
#include <filesystem>

#include "services_fixture.h"

namespace pawspa::testing {
namespace {

// Starts a world at a chosen 2024 date and hour, steps frames and reads the limiter's notices and
// preferences. The night notice depends on age and clock, the time notice on the seconds in
// "gameTime"; each can show without the other. "lastDay" and "lastMonth" tell whether the stored
// seconds still count, and the limiter settles that when it starts. Tests that seed these
// preferences therefore do so between making the world and calling `limiter`.
engine::DateTime at(int mo, int d, int h, int mi = 0) { return engine::DateTime::from_civil_or_min({2024, mo, d, h, mi, 0, 0}); }

class PayHealthTest : public ServicesFixture {
 protected:
  // A run at `when` whose player is `age` (none: no real-name record).
  Pay_Health& run_at(engine::DateTime when, std::optional<std::string> age) {
    // The limiter is running before the real-name record arrives, so it has to pick up the age
    // later. The age is text because an unreadable one is a case too.
    make_world(when);
    sdk();
    auto& p = limiter();
    if (age) real_name("u1", *age);
    return p;
  }
  bool night(Pay_Health& p) { return p.juveniles->active_self(); }
  bool time_up(Pay_Health& p) { return p.juveniles_time->active_self(); }
};

TEST_F(PayHealthTest, TheNightNoticeFollowsTheAgeAndTheHour) {
  struct Case {
    const char* name;
    std::string age;
    int hour, minute;
    bool notice;
  };
  // The cases sit on the edges: age 8 is limited and 9 is not, 22:00 is already night, and 09:00
  // is day again. An age that is not a number brings no notice.
  for (const Case& c : {Case{"8 at 22:00", "8", 22, 0, true}, Case{"9 at 22:00", "9", 22, 0, false},
                        Case{"9 at 03:00", "9", 3, 0, false}, Case{"8 at 08:30", "8", 8, 30, true},
                        Case{"8 at 09:00", "8", 9, 0, false}, Case{"8 at 21:59", "8", 21, 59, false},
                        Case{"unreadable age at 23:00", "eight", 23, 0, false}}) {
    SCOPED_TRACE(c.name);
    auto& p = run_at(at(6, 15, c.hour, c.minute), c.age);
    frames(2);
    EXPECT_EQ(night(p), c.notice);
    EXPECT_EQ(p.Juveniles_bg->active_self(), c.notice);
    EXPECT_EQ(p.isPause, c.notice);
  }
  // Without a real-name record nothing is looked at.
  auto& p = run_at(at(6, 15, 23), std::nullopt);
  frames(2);
  EXPECT_FALSE(night(p));
}

TEST_F(PayHealthTest, OkHidesTheNoticeWhichReturnsWhileTheNightLasts) {
  auto& p = run_at(at(6, 15, 22, 30), "8");
  frames(1);
  ASSERT_TRUE(night(p));
  ASSERT_FALSE(p.OK_Buttons.empty());
  EXPECT_TRUE(p.OK_Buttons[0]->click());
  for (auto* panel : p.panels()) EXPECT_FALSE(panel->active_self());
  EXPECT_FALSE(p.isPause);
  // OK only clears the panels and the pause; the next frame checks the hour again, and at 22:30
  // the notice returns as showing number 2.
  frames(1);
  EXPECT_TRUE(night(p));
  EXPECT_EQ(p.night_shown, 2);
  ASSERT_FALSE(p.Exit_Buttons.empty());
  p.Exit_Buttons[0]->click();
  EXPECT_TRUE(world->quit_requested());
}

TEST_F(PayHealthTest, TheTimeNoticeComesOnceTheDayPassesNinetyMinutes) {
  make_world(at(6, 15, 14));
  // Day and month match the world's date, otherwise the 80 stored minutes would be dropped at the
  // start.
  world->prefs().set_int("lastDay", 15);
  world->prefs().set_int("lastMonth", 6);
  world->prefs().set_float("gameTime", 80 * 60);
  sdk();
  auto& p = limiter();
  real_name("u1", "8");
  frames(1200, 0.5);  // exactly ten minutes: 5400 s is not above the limit
  EXPECT_FALSE(time_up(p));
  // Another half second makes 5400.5 s, the first value above the limit.
  frames(1, 0.5);
  EXPECT_TRUE(time_up(p));
  EXPECT_FALSE(night(p));
}

TEST_F(PayHealthTest, BothNoticesShowInOneFrame) {
  make_world(at(6, 15, 23));
  world->prefs().set_int("lastDay", 15);
  world->prefs().set_int("lastMonth", 6);
  // 6000 s is past the 5400 s limit and 23:00 is night, so neither notice may hold back the other.
  world->prefs().set_float("gameTime", 6000);
  sdk();
  auto& p = limiter();
  real_name("u1", "5");
  frames(1);
  EXPECT_TRUE(night(p));
  EXPECT_TRUE(time_up(p));
}

TEST_F(PayHealthTest, TheStoredPlayTimeBelongsToOneDayOfOneMonth) {
  struct Case {
    const char* name;
    engine::DateTime next_start;
    bool kept;
  };
  // 15 July has the same day number as 15 June, so only the month can reveal that the time is old.
  for (const Case& c : {Case{"same day", at(6, 15, 20), true}, Case{"another day", at(6, 16, 10), false},
                        Case{"same day a month later", at(7, 15, 10), false}}) {
    SCOPED_TRACE(c.name);
    make_world(at(6, 15, 12));
    // Preferences outlive a world, so each case must wipe what the one before it saved.
    world->prefs().delete_all();
    sdk();
    limiter();
    real_name("u1", "8");
    frames(100, 1.0);
    world->quit();
    make_world(c.next_start);
    EXPECT_NEAR(world->prefs().get_float("gameTime"), 100, 0.01);  // read before the limiter starts
    limiter();
    EXPECT_EQ(world->prefs().get_float("gameTime") > 0, c.kept);
  }
}

TEST_F(PayHealthTest, APauseKeepsThePlayTimeThroughAKilledRun) {
  namespace fs = std::filesystem;
  make_world(at(6, 15, 12));
  sdk();
  limiter();
  real_name("u1", "8");
  frames(50, 1.0);
  world->set_paused(true);  // the app goes to the background and is killed there
  const fs::path prefs = user.path() / "prefs.json";
  ASSERT_TRUE(fs::exists(prefs));
  // Taking down the world may write the file again. Putting back the copy from the pause leaves
  // what a killed process would, so the 50 s must have been saved by the pause itself.
  const std::string at_pause = user.read("prefs.json");
  world.reset();
  user.write("prefs.json", at_pause);
  make_world(at(6, 15, 12, 5));
  EXPECT_NEAR(world->prefs().get_float("gameTime"), 50, 0.01);
  limiter();
  EXPECT_NEAR(world->prefs().get_float("gameTime"), 50, 0.01);
}

TEST_F(PayHealthTest, TheFirstRunNoticeIsShownUntilAccepted) {
  auto& n = notice();
  EXPECT_TRUE(n.shown());
  n.Btn_Privacy->click();
  n.Btn_User->click();
  EXPECT_EQ(browser->opened, (std::vector<std::string>{"https://pawspa.example.com/privacy", "https://pawspa.example.com/terms"}));
  // Accepting goes on to `SdkManager.ShowLogin`, so the SDK has to exist before Yes is pressed.
  sdk();
  n.Btn_Yes->click();
  EXPECT_FALSE(n.shown());
  EXPECT_EQ(world->prefs().get_int("isFirst"), 1);
  EXPECT_TRUE(world->log().contains("SdkManager.ShowLogin"));
  // A new world finds the stored "isFirst" of 1 and keeps the notice hidden.
  make_world(at(6, 16, 9));
  EXPECT_FALSE(notice().shown());
}

TEST_F(PayHealthTest, NoLeavesTheGame) {
  auto& n = notice();
  n.Btn_No->click();
  EXPECT_TRUE(world->quit_requested());
  // Refusing stores nothing, so the next run asks again.
  EXPECT_EQ(world->prefs().get_int("isFirst"), 0);
}

}  // namespace
}  // namespace pawspa::testing
