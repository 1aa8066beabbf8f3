#include <cmath>
#include <limits>

#include "core_fixture.h"
#include "engine/text/datetime_format.h"
#include "game/core/item_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/server_time.h"
#include "game/guests/pooling_guest.h"
#include "platform/fake/fake_time_server.h"

namespace pawspa::testing {
namespace {

TEST(TimeManagerCountdown, SplitsSecondsIntoTruncatedParts) {
  struct Case {
    float seconds;
    int day, hour, minute, second;
  } cases[] = {
      {3725.0f, 0, 1, 2, 5},
      {299.5f, 0, 0, 4, 59},
      {59.99f, 0, 0, 0, 59},
      {86400.0f * 1.5f, 1, 12, 0, 0},
      {86400.0f * 365, 0, 0, 0, 0},  // days wrap at 365
      {86400.0f * 366 + 3600 * 25, 2, 1, 0, 0},
      {-61.0f, 0, 0, -1, -1},  // towards zero
      {0.0f, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(TimeManager::GetDay(c.seconds), c.day);
    EXPECT_EQ(TimeManager::GetHour(c.seconds), c.hour);
    EXPECT_EQ(TimeManager::GetMinute(c.seconds), c.minute);
    EXPECT_EQ(TimeManager::GetSecond(c.seconds), c.second);
  }
  const float odd[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e30f};
  for (float s : odd) {
    EXPECT_GE(TimeManager::GetDay(s), 0);
    EXPECT_LT(TimeManager::GetDay(s), 365);
    EXPECT_LT(TimeManager::GetSecond(s), 60);
  }
}

// The clock manager in a main scene whose start-up is over, its writes cleared.
class TimeManagerTest : public CoreFixture {
 protected:
  void start(const std::string& login_time, bool tutorial_done = true) {
    saved_game(login_time, tutorial_done);
    start_main();
    clear_calls();
  }
  std::string& login_time() { return user().UserData_Login_Time; }
  // Runs one day check with the clock at `now` after the login time `login`.
  void day_check(const std::string& login, engine::DateTime now) {
    login_time() = login;
    clock->set_local(now);
    tm().GetServerTime(TimeType::DayChange);
  }
};

TEST_F(TimeManagerTest, DayCheckComparesTheCalendarDate) {
  start("3/5/2024 9:00:00 AM");
  struct Case {
    const char* login;
    engine::DateTime now;
    bool new_day;
  } cases[] = {
      {"3/5/2024 11:59:00 PM", at(2024, 3, 6, 0, 1, 0), true},
      {"3/5/2024 12:00:00 AM", at(2024, 3, 5, 23, 59, 59), false},
      {"3/5/2024 9:00:00 AM", at(2024, 4, 5, 9, 0, 0), true},   // same day number, next month
      {"3/5/2024 9:00:00 AM", at(2025, 3, 5, 9, 0, 0), true},   // same date, next year
      {"", at(2024, 3, 6, 9, 0, 0), false},                      // unreadable: no new day
      {"not a date", at(2024, 3, 6, 9, 0, 0), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.login);
    day_check(c.login, c.now);
    EXPECT_EQ(tm().Change_Day, c.new_day);
    EXPECT_EQ(tm().last_day_check().new_day, c.new_day);
    // The login time always becomes the checked time, so the next check sees no new day.
    EXPECT_EQ(login_time(), engine::format_general(c.now));
    tm().GetServerTime(TimeType::DayChange);
    EXPECT_FALSE(tm().Change_Day);
  }
}

TEST_F(TimeManagerTest, NewDayResetsTheDayAndWritesTheStoreAtOnce) {
  start("3/5/2024 9:00:00 AM");
  user().UserData_GetAttendance = 1;
  user().UserData_D_Day = 7;
  user().UserData_Free_Employee = 1;
  auto& store = tables().store;
  for (auto* list : {&store.List_Data_Store_Apple, &store.List_Data_Store_Wool})
    for (int pos : {0, 1, 4}) list->at(static_cast<std::size_t>(pos)).Shop_Buy_Count = 3;
  const int days = achievement(0);
  const int report_four = report(4);
  const std::vector<std::string> files = {"JsonData_19_Achievement_Quest", "JsonData_20_Shop",
                                          "JsonData_99_Daily_Quest_List", "JsonData_00_UserData"};

  day_check("3/5/2024 11:59:00 PM", at(2024, 3, 6, 0, 1, 0));

  EXPECT_EQ(user().UserData_GetAttendance, 0);
  EXPECT_EQ(user().UserData_D_Day, 8);
  EXPECT_EQ(user().UserData_Free_Employee, 0);
  for (auto* list : {&store.List_Data_Store_Apple, &store.List_Data_Store_Wool}) {
    EXPECT_EQ(list->at(0).Shop_Buy_Count, 0);
    EXPECT_EQ(list->at(4).Shop_Buy_Count, 0);
    EXPECT_EQ(list->at(1).Shop_Buy_Count, 3);
  }
  EXPECT_EQ(achievement(0), days + 1);
  // The day's achievement, the store at once, the day's quests drawn, then the record.
  EXPECT_EQ(written(files), files);
  EXPECT_EQ(report(4), report_four);

  // Same day: no quests are drawn; only the record is saved.
  clear_calls();
  day_check(engine::format_general(at(2024, 3, 6, 0, 1, 0)), at(2024, 3, 6, 0, 2, 0));
  EXPECT_EQ(written(files), (std::vector<std::string>{"JsonData_00_UserData"}));
  EXPECT_EQ(user().UserData_D_Day, 8);
  EXPECT_EQ(achievement(0), days + 1);
}

TEST_F(TimeManagerTest, ReportFourCountsOnTheThirtiethDayOnly) {
  start("3/5/2024 9:00:00 AM");
  struct Case {
    int d_day_before;
    int reports;
  } cases[] = {{28, 0}, {29, 1}, {30, 0}};
  for (const auto& c : cases) {
    const int before = report(4);
    user().UserData_D_Day = c.d_day_before;
    day_check("3/5/2024 9:00:00 AM", at(2024, 3, 6, 9, 0, 0));
    EXPECT_EQ(report(4) - before, c.reports) << c.d_day_before;
  }
}

TEST_F(TimeManagerTest, OfflineTimeIsNetworkTimeSinceTheLoginAndNeverNegative) {
  start("3/5/2024 9:00:00 AM");
  struct Case {
    const char* login;
    double net_offset;
    double offline;
  } cases[] = {
      {"3/5/2024 7:29:45 AM", 0, 9015},
      {"3/5/2024 7:29:45 AM", 3600, 12615},  // the network clock decides, not the device
      {"3/5/2024 11:00:00 AM", 0, 0},        // login time ahead of the clock
      {"", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.login);
    clock->set_local(at(2024, 3, 5, 10, 0, 0));
    net->set_offset_seconds(c.net_offset);
    login_time() = c.login;
    tm().GetServerTime(TimeType::OfflineTime);
    EXPECT_DOUBLE_EQ(tm().offline_time, c.offline);
  }
  // Offline, the device clock stands in.
  net->set_online(false);
  net->set_offset_seconds(3600);
  login_time() = "3/5/2024 9:00:00 AM";
  tm().GetServerTime(TimeType::OfflineTime);
  EXPECT_DOUBLE_EQ(tm().offline_time, 3600);
}

TEST_F(TimeManagerTest, OfflineFanOutRunsInItsFixedOrder) {
  start("3/5/2024 9:00:00 AM");
  // An hour away, each catch-up seen in what it saves: the guest it brings counts first.
  const std::vector<std::string> pause_order = {
      "JsonData_99_Daily_Quest_List",  // the guest's daily count
      "JsonData_04_staff_business",    // the business staff
      "JsonData_09_Hair_Wig",          // the wig crafts
      "JsonData_00_UserData",          // the salon's stand and train clocks
      "JsonData_05_staff_massage",     // the rest room: tired staff, then the cushions
      "JsonData_06_staff_hair",       "JsonData_08_cushion_restroom",
      "JsonData_00_UserData",  // the counter's catch-up
      "JsonData_20_Shop",      // the store's timers
  };
  auto start_order = pause_order;
  start_order.push_back("JsonData_00_UserData");  // the litter's catch-up
  start_order.push_back("JsonData_00_UserData");  // the day check after the fan-out
  auto with_save = pause_order;
  with_save.push_back("JsonData_00_UserData");

  login_time() = "3/5/2024 9:00:00 AM";
  tm().GetServerTime(TimeType::OfflineTime);
  EXPECT_EQ(writer->names, start_order);
  clear_calls();
  login_time() = "3/5/2024 9:00:00 AM";
  tm().GetServerTime(TimeType::GamePause);
  EXPECT_EQ(writer->names, with_save);
}

TEST_F(TimeManagerTest, SaveNowStoresTheNetworkTimeAsLoginTimeAndSavesEveryTable) {
  start("3/5/2024 9:00:00 AM");
  net->set_offset_seconds(90);
  tm().GetServerTime(TimeType::SaveNowTime);
  EXPECT_EQ(login_time(), engine::format_general(clock->local_now().add_seconds(90)));
  EXPECT_EQ(tm().prev_login_time, login_time());
  EXPECT_EQ(writer->names, kGameSaveFiles);
  EXPECT_EQ(writer->last("JsonData_00_UserData")["UserData_Login_Time"], login_time()) << "saved after the stamp";
}

TEST_F(TimeManagerTest, APauseUnderFiveMinutesCatchesUpInPlaceAndLongerRestarts) {
  struct Case {
    double away;
    bool restart;
  } cases[] = {{10, false}, {299, false}, {300, true}, {3600, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.away);
    SetUp();
    start("3/5/2024 9:00:00 AM");
    const int restarts = gm().counters().restarts;
    const int runs = gm().counters().offline_spawn_runs;
    // Litter to lay out, which only the start's catch-up does.
    user().UserData_Trash_Count = 2;
    const int piles = ItemManager::instance(*world)->Check_Trash_Count();
    world->set_paused(true);
    EXPECT_TRUE(gm().isPaused);
    EXPECT_EQ(game_saves(), 1);  // the pause saves
    EXPECT_EQ(login_time(), engine::format_general(clock->local_now()));
    clear_calls();
    clock->advance(c.away);
    world->set_paused(false);
    EXPECT_FALSE(gm().isPaused);
    if (c.restart) {
      EXPECT_FALSE(gm().isGameInitialize);
      EXPECT_TRUE(popup().is_visible("UI-Popup_Block"));
      EXPECT_EQ(gm().counters().restarts, restarts + 1);
      EXPECT_EQ(gm().counters().offline_spawn_runs, runs);
      EXPECT_TRUE(world->run_until([&] { return world->scenes().active_scene() == "Title"; }, 30, kFrame));
    } else {
      EXPECT_TRUE(gm().isGameInitialize);
      EXPECT_FALSE(popup().is_visible("UI-Popup_Block"));
      EXPECT_EQ(gm().counters().offline_spawn_runs, runs + 1);
      EXPECT_EQ(ItemManager::instance(*world)->Check_Trash_Count(), piles);
      EXPECT_NEAR(tm().offline_time, c.away, 1.0);
      EXPECT_EQ(tm().last_day_check().count, 2);  // start-up and the resume
      run(0.2);
      EXPECT_EQ(world->scenes().active_scene(), "Main");
    }
  }
}

TEST_F(TimeManagerTest, AResumeWithoutANotedPauseDoesNothing) {
  start("3/5/2024 9:00:00 AM");
  world->set_paused(true);
  tm().pause_time.clear();
  clear_calls();
  const int checks = tm().last_day_check().count;
  world->set_paused(false);
  EXPECT_TRUE(gm().isPaused);
  EXPECT_TRUE(writer->names.empty());
  EXPECT_EQ(tm().last_day_check().count, checks);
}

TEST_F(TimeManagerTest, CricketHoursFollowTheClockHour) {
  auto& guests = tables().guest.List_Guest_Normal;
  auto row = std::find_if(guests.begin(), guests.end(), [](const Data_Guest& g) { return g.index == 1047; });
  ASSERT_NE(row, guests.end());
  row->Guest_Open = 1;
  start("3/5/2024 9:00:00 AM");
  auto* pool = Pooling_Guest::instance(*world);
  ASSERT_NE(pool, nullptr);
  auto& cricket = *pool->Special_Guest_Cricket;
  const auto gone = [&] {
    run(15);
    return !pool->Check_Active_Cricket();
  };
  // (hour, minute, present before, present after the check); a leaving cricket walks out first.
  struct Case {
    int hour, minute;
    bool present, stays;
  } cases[] = {
      {17, 59, true, false}, {18, 0, false, true}, {5, 59, true, true},
      {5, 59, false, true},  {6, 0, true, false},  {23, 0, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.hour << ":" << c.minute << " present " << c.present);
    if (c.present && !pool->Check_Active_Cricket()) gm().Spawn_Guest_Cricket();
    if (!c.present && pool->Check_Active_Cricket()) {
      cricket.Exit_Special_Guest();
      ASSERT_TRUE(gone());
    }
    ASSERT_EQ(pool->Check_Active_Cricket(), c.present);
    day_check("3/5/2024 9:00:00 AM", at(2024, 3, 5, c.hour, c.minute, 0));
    EXPECT_EQ(cricket.in_room(), c.stays);
    if (!c.stays) {
      EXPECT_TRUE(gone());
    }
  }
  EXPECT_EQ(gm().SpecialGuest_Count, 0);  // never counted

  // Leaving in the night look turns it off, with the day music.
  gm().ChangeNightTime(0);
  gm().SwitchNightTime();
  ASSERT_TRUE(gm().NightObject->active_self());
  day_check("3/5/2024 9:00:00 AM", at(2024, 3, 5, 12, 0, 0));
  EXPECT_FALSE(cricket.in_room());
  EXPECT_FALSE(gm().isNight);
  EXPECT_FALSE(gm().NightObject->active_self());
  EXPECT_EQ(SoundManager::instance(*world)->current_BGM, 0);

  // Before the opening tutorial is done no cricket comes, and a present one stays while the
  // game is not initialised.
  ASSERT_TRUE(gone());
  boot_layer(*world).set_Tutorial_Get(TutorialList::Tutorial_Complete, 0);
  day_check("3/5/2024 9:00:00 AM", at(2024, 3, 5, 3, 0, 0));
  EXPECT_FALSE(pool->Check_Active_Cricket());
  gm().Spawn_Guest_Cricket();
  gm().isGameInitialize = false;
  day_check("3/5/2024 9:00:00 AM", at(2024, 3, 5, 12, 0, 0));
  EXPECT_TRUE(cricket.in_room());
}

// The minute heartbeat asks for the network time without stopping the game: its day check runs
// when the reply comes, with the reply's time, or after the deadline with the device clock.
class HeartbeatTimeTest : public TimeManagerTest {
 protected:
  void SetUp() override {
    TimeManagerTest::SetUp();
    fake = std::make_shared<platform::FakeTimeServer>();
    world->provide<platform::TimeServer>(fake);
    world->settings().set(ServerTime::kFirstServerKey, "first.example");
    world->settings().set(ServerTime::kSecondServerKey, "second.example");
    world->settings().set(ServerTime::kTimeoutKey, 500);
    fake->answer("first.example", ms_since_1900(at(2024, 3, 5, 10, 0, 0)));
    start("3/5/2024 9:00:00 AM");
    fake->answer("first.example", ms_since_1900(at(2024, 3, 6, 7, 30, 0)));
  }
  static std::uint64_t ms_since_1900(engine::DateTime utc) {
    return static_cast<std::uint64_t>(utc.seconds_since(at(1900, 1, 1, 0, 0, 0)) * 1000.0);
  }
  // Forces the heartbeat into the next fixed step and holds the server's reply.
  void heartbeat_with_held_reply() {
    fake->hold();
    gm().changeTime = GameManager::kHeartbeatSeconds;
    gm().saveTime = 0;
    checks_before = tm().last_day_check().count;
    new_days_before = tm().last_day_check().new_days;
    queries_before = fake->queries().size();
    world->frame(0.02);
    ASSERT_EQ(fake->held(), 1u);
  }
  std::shared_ptr<platform::FakeTimeServer> fake;
  int checks_before = 0;
  int new_days_before = 0;
  std::size_t queries_before = 0;
};

TEST_F(HeartbeatTimeTest, TheDayCheckRunsWhenTheDelayedReplyArrivesWithItsTime) {
  heartbeat_with_held_reply();
  const auto frames = world->frame_count();
  for (int i = 0; i < 20; ++i) world->frame(0.02);  // 0.4 s: inside the deadline
  EXPECT_EQ(world->frame_count() - frames, 20);     // frames went on meanwhile
  EXPECT_EQ(tm().last_day_check().count, checks_before);
  // A second request while one is pending joins it.
  tm().RequestServerTime(TimeType::DayChange);
  EXPECT_EQ(fake->held(), 1u);
  fake->release();
  world->frame(0.02);
  EXPECT_EQ(tm().last_day_check().count, checks_before + 2);
  EXPECT_EQ(tm().last_day_check().checked_at, "3/6/2024 7:30:00 AM");
  EXPECT_EQ(tm().last_day_check().new_days, new_days_before + 1);  // the first saw the new day
  EXPECT_EQ(fake->queries().size(), queries_before + 1);
}

TEST_F(HeartbeatTimeTest, WithoutAReplyTheDayCheckRunsAfterTheDeadlineOnTheDeviceClock) {
  heartbeat_with_held_reply();
  int frames = 0;
  while (tm().last_day_check().count == checks_before && frames < 100) {
    world->frame(0.02);
    ++frames;
  }
  EXPECT_GE(frames * 0.02, 0.5 - 0.02);  // not before the deadline
  EXPECT_LE(frames * 0.02, 0.5 + 0.04);
  EXPECT_EQ(tm().last_day_check().checked_at, engine::format_general(clock->local_now()));
  EXPECT_FALSE(ServerTime::of(*world).isInitialized);
  EXPECT_EQ(ServerTime::of(*world).failNum, 1);
  // The reply that comes after the deadline changes nothing; the next query asks the other server.
  fake->release();
  world->frame(0.02);
  EXPECT_EQ(tm().last_day_check().count, checks_before + 1);
  EXPECT_EQ(ServerTime::of(*world).failNum, 1);
  tm().RequestServerTime(TimeType::None);
  EXPECT_EQ(fake->queries().back().server, "second.example");
}

}  // namespace
}  // namespace pawspa::testing
