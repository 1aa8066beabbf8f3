#include <cmath>
#include <limits>

#include "core_fixture.h"
#include "game/guests/pooling_guest.h"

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

// The clock manager in a main scene whose start-up is over, its trace cleared.
class TimeManagerTest : public CoreFixture {
 protected:
  void start(const std::string& login_time, bool tutorial_done = true) {
    saved_game(login_time, tutorial_done);
    start_main();
    trace().clear();
  }
  // Runs one day check with the clock at `now` after the login time `login`.
  void day_check(const std::string& login, engine::DateTime now) {
    boot->login_time = login;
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
    EXPECT_EQ(boot->login_time, engine::format_general(c.now));
    tm().GetServerTime(TimeType::DayChange);
    EXPECT_FALSE(tm().Change_Day);
  }
}

TEST_F(TimeManagerTest, NewDayResetsTheDayAndWritesTheStoreAtOnce) {
  start("3/5/2024 9:00:00 AM");
  boot->get_attendance = 1;
  boot->d_day = 7;
  boot->free_employee = 1;
  for (auto list : {StoreList::List_Data_Store_Apple, StoreList::List_Data_Store_Wool})
    for (int pos : {0, 1, 4}) boot->set_Shop_Buy_Count(list, pos, 3);

  day_check("3/5/2024 11:59:00 PM", at(2024, 3, 6, 0, 1, 0));

  EXPECT_EQ(boot->get_attendance, 0);
  EXPECT_EQ(boot->d_day, 8);
  EXPECT_EQ(boot->free_employee, 0);
  for (auto list : {StoreList::List_Data_Store_Apple, StoreList::List_Data_Store_Wool}) {
    EXPECT_EQ(boot->Shop_Buy_Count(list, 0), 0);
    EXPECT_EQ(boot->Shop_Buy_Count(list, 4), 0);
    EXPECT_EQ(boot->Shop_Buy_Count(list, 1), 3);
  }
  EXPECT_EQ(only({"Json_Achievement_Quest.Count_Achievement(0,1)", "Json_Store.Save_Json_Store",
                  "QuestManager.Accept_DailyQuest(0)", "Json_UserData.Save_Json_UserData"}),
            (std::vector<std::string>{"Json_Achievement_Quest.Count_Achievement(0,1)", "Json_Store.Save_Json_Store",
                                      "QuestManager.Accept_DailyQuest(0)", "Json_UserData.Save_Json_UserData"}));
  EXPECT_EQ(calls("ReportManager.Get_Report(4)"), 0);

  // Same day: only the deal (which deals nothing without a new day) and the record's save.
  trace().clear();
  day_check(engine::format_general(at(2024, 3, 6, 0, 1, 0)), at(2024, 3, 6, 0, 2, 0));
  EXPECT_EQ(only({"Json_Store.Save_Json_Store", "QuestManager.Accept_DailyQuest(0)",
                  "Json_UserData.Save_Json_UserData"}),
            (std::vector<std::string>{"QuestManager.Accept_DailyQuest(0)", "Json_UserData.Save_Json_UserData"}));
  EXPECT_EQ(boot->d_day, 8);
}

TEST_F(TimeManagerTest, ReportFourCountsOnTheThirtiethDayOnly) {
  start("3/5/2024 9:00:00 AM");
  struct Case {
    int d_day_before;
    int reports;
  } cases[] = {{28, 0}, {29, 1}, {30, 0}};
  for (const auto& c : cases) {
    trace().clear();
    boot->d_day = c.d_day_before;
    day_check("3/5/2024 9:00:00 AM", at(2024, 3, 6, 9, 0, 0));
    EXPECT_EQ(calls("ReportManager.Get_Report(4)"), c.reports) << c.d_day_before;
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
    boot->login_time = c.login;
    tm().GetServerTime(TimeType::OfflineTime);
    EXPECT_DOUBLE_EQ(tm().offline_time, c.offline);
  }
  // Offline, the device clock stands in.
  net->set_online(false);
  net->set_offset_seconds(3600);
  boot->login_time = "3/5/2024 9:00:00 AM";
  tm().GetServerTime(TimeType::OfflineTime);
  EXPECT_DOUBLE_EQ(tm().offline_time, 3600);
}

TEST_F(TimeManagerTest, OfflineFanOutRunsInItsFixedOrder) {
  start("3/5/2024 9:00:00 AM");
  const std::vector<std::string> pause_order = {
      "GameManager.Offline_SpawnGuest",       "BusinessManager.Check_OfflineTime",
      "CraftManager.Check_OfflineTime",       "HairManager.Check_OfflineTime",
      "RestManager.Check_StaffTired_OfflineTime", "RestManager.Check_Rest_OfflineTime",
      "Data_Counter.Check_Offline_Apple",     "StoreManager.Check_OfflineTime",
      "Data_Hair_SaleStand.Check_OfflineSale",
  };
  auto start_order = pause_order;
  start_order.push_back("Json_UserData.Save_Json_UserData");  // the litter's catch-up
  // The fan-out comes before the day check.
  start_order.push_back("Json_UserData.Save_Json_UserData");
  auto with_save = pause_order;
  with_save.push_back("Json_UserData.Save_Json_UserData");

  auto names = with_save;  // each name once
  tm().GetServerTime(TimeType::OfflineTime);
  EXPECT_EQ(only(names), start_order);
  trace().clear();
  tm().GetServerTime(TimeType::GamePause);
  EXPECT_EQ(only(names), with_save);
}

TEST_F(TimeManagerTest, SaveNowStoresTheNetworkTimeAsLoginTimeAndSavesEveryTable) {
  start("3/5/2024 9:00:00 AM");
  net->set_offset_seconds(90);
  tm().GetServerTime(TimeType::SaveNowTime);
  EXPECT_EQ(boot->login_time, engine::format_general(clock->local_now().add_seconds(90)));
  EXPECT_EQ(tm().prev_login_time, boot->login_time);
  std::vector<std::string> expected(kGameSaveOrder.begin(), kGameSaveOrder.end());
  EXPECT_EQ(trace().starting_with("Json_"), expected);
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
    world->set_paused(true);
    EXPECT_TRUE(gm().isPaused);
    EXPECT_EQ(trace().starting_with("Json_").size(), kGameSaveOrder.size());  // the pause saves
    EXPECT_EQ(boot->login_time, engine::format_general(clock->local_now()));
    trace().clear();
    clock->advance(c.away);
    world->set_paused(false);
    EXPECT_FALSE(gm().isPaused);
    if (c.restart) {
      EXPECT_FALSE(gm().isGameInitialize);
      EXPECT_TRUE(popup().is_visible("UI-Popup_Block"));
      EXPECT_EQ(gm().counters().restarts, restarts + 1);
      EXPECT_EQ(calls("GameManager.Offline_SpawnGuest"), 0);
      EXPECT_TRUE(world->run_until([&] { return world->scenes().active_scene() == "Title"; }, 30, kFrame));
    } else {
      EXPECT_TRUE(gm().isGameInitialize);
      EXPECT_FALSE(popup().is_visible("UI-Popup_Block"));
      EXPECT_EQ(calls("GameManager.Offline_SpawnGuest"), 1);
      EXPECT_EQ(calls("ItemManager.Initialize_Trash"), 0);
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
  trace().clear();
  world->set_paused(false);
  EXPECT_TRUE(gm().isPaused);
  EXPECT_TRUE(trace().lines().empty());
}

TEST_F(TimeManagerTest, CricketHoursFollowTheNetworkHour) {
  start("3/5/2024 9:00:00 AM");
  auto* pool = Pooling_Guest::instance(*world);
  ASSERT_NE(pool, nullptr);
  pool->Special_Cricket->object().set_active(true);
  day_check("3/5/2024 9:00:00 AM", at(2024, 3, 5, 17, 59, 0));
  EXPECT_EQ(calls("Guest_Special_Cricket.Exit_Special_Guest"), 1);
  EXPECT_FALSE(pool->Check_Active_Cricket());

  day_check("3/5/2024 9:00:00 AM", at(2024, 3, 5, 18, 0, 0));
  EXPECT_EQ(calls("GameManager.Spawn_Guest_Cricket"), 1);
  pool->Special_Cricket->object().set_active(true);
  day_check("3/5/2024 9:00:00 AM", at(2024, 3, 5, 23, 0, 0));
  EXPECT_EQ(calls("GameManager.Spawn_Guest_Cricket"), 1);  // one is here already

  // Before the opening tutorial is done no cricket comes, and a present one stays while the
  // game is not initialised.
  boot->set_Tutorial_Get(TutorialList::Tutorial_Complete, 0);
  pool->Special_Cricket->object().set_active(false);
  day_check("3/5/2024 9:00:00 AM", at(2024, 3, 5, 3, 0, 0));
  EXPECT_EQ(calls("GameManager.Spawn_Guest_Cricket"), 1);
  pool->Special_Cricket->object().set_active(true);
  gm().isGameInitialize = false;
  day_check("3/5/2024 9:00:00 AM", at(2024, 3, 5, 12, 0, 0));
  EXPECT_EQ(calls("Guest_Special_Cricket.Exit_Special_Guest"), 1);
}

}  // namespace
}  // namespace pawspa::testing
