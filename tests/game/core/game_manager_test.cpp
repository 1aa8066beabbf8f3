#include <algorithm>
#include <cmath>

#include "core_fixture.h"
#include "game/boot/backend_cloud_save.h"
#include "game/core/item_manager.h"
#include "game/guests/waiting_manager.h"
#include "game/progression/guide_quest_manager.h"
#include "game/rooms/massage/data_massage_table.h"
#include "game/core/resources_manager.h"
#include "engine/ui/render.h"
#include "game/services/sdk_manager.h"
#include "game/staff/staff_time_manager.h"
#include "platform/fake/fake_channel_activity.h"

namespace pawspa::testing {

// Guests walk in and queue when no seat is free; the promote hint shows only while nobody waits:
// every table is free and the line empty.
void seats_for_everyone(engine::World& w) {
  for (auto* t : w.find_components<Data_MassageTable>(true)) {
    t->isEnable = true;
    t->isEmpty = true;
  }
  if (auto* line = WaitingManager::instance(w)) line->List_Waiting.clear();
}
namespace {

class GameManagerTest : public CoreFixture {
 protected:
  // Runs until play has started (the start-up takes 0.7 s) and clears the writes.
  void play(const std::string& login = "3/5/2024 9:00:00 AM") {
    saved_game(login, true);
    start_main();
    ASSERT_TRUE(gm().isGameInitialize);
    popup().hide_all();  // the attendance popup, closed
    clear_calls();
  }
  // Runs whole fixed steps of game time.
  void run_steps(int steps) {
    for (int i = 0; i < steps; ++i) world->frame(world->clock().fixed_delta_time());
  }
};

TEST_F(GameManagerTest, StartUpRunsItsStepsInOrder) {
  saved_game("3/5/2024 9:00:00 AM", true);
  // The SDK bridge of the title scene, kept across scenes, with the tutorial gate open.
  auto channel = std::make_shared<platform::FakeChannelActivity>();
  world->provide<platform::ChannelActivity>(channel);
  world->prefs().set_int("TutorialFinish", 1);
  world->create_object("SdkManager").add_component<SdkManager>();
  user().UserData_Apple = 1234;
  user().UserData_Trash_Count = 2;
  // A massage staff member saved at work, whom step 1 sends back to rest, and the daily quest
  // that counts the guest the hour away brings.
  tables().staff_massage.List_Massage_Staff.at(0).Staff_Massage_work = 1;
  accept_daily(4);
  clear_calls();
  world->scenes().load_now("Main");
  // Step 0 re-pairs the staff slots and saves them, massage first.
  const std::vector<std::string> step0 = {"JsonData_11_Staff_Massage_Inven", "JsonData_12_Staff_Hair_Inven"};

  run(0.05);  // the first frame runs step 0
  EXPECT_EQ(written(step0), step0);
  EXPECT_EQ(tables().staff_massage.List_Massage_Staff.at(0).Staff_Massage_work, 1);
  EXPECT_EQ(daily(4), 0);
  EXPECT_EQ(ResourcesManager::instance(*world)->Value_Apple, 1234);  // the balances are loaded
  // Step 0 asked for the cloud copy first (this world has no backend, so the read fails).
  EXPECT_TRUE(world->log().contains("cloud data not read: no game backend"));
  EXPECT_EQ(SoundManager::instance(*world)->current_BGM, 0);
  EXPECT_EQ(ItemManager::instance(*world)->Check_Trash_Count(), 0);
  run(0.1);
  EXPECT_EQ(written(step0), step0);  // once
  EXPECT_EQ(tables().staff_massage.List_Massage_Staff.at(0).Staff_Massage_work, 0);
  EXPECT_EQ(daily(4), 1);  // a guest came for the hour away
  EXPECT_TRUE(StaffTimeManager::instance(*world)->TimeOn);  // the business timers run
  // Step 1 also places the litter piles: the two saved and two for the hour away.
  EXPECT_EQ(ItemManager::instance(*world)->Check_Trash_Count(), 4);
  EXPECT_FALSE(gm().isGameInitialize);
  EXPECT_GT(tm().last_day_check().count, 0);

  // The black cover fades out over 0.5 s, then play starts.
  run(0.2);
  EXPECT_GT(gm().fade_alpha(), 0.0);
  EXPECT_LT(gm().fade_alpha(), 1.0);
  run(0.45);
  EXPECT_EQ(gm().fade_alpha(), 0.0);
  EXPECT_FALSE(gm().fade->active_self());
  // The interstitial asked for as the cover goes never reaches the channel.
  EXPECT_TRUE(world->log().contains("IntersAd 800"));
  EXPECT_TRUE(channel->calls.empty());
  EXPECT_TRUE(gm().isGameInitialize);
  EXPECT_TRUE(popup().back_button_enabled());
  EXPECT_EQ(gm().counters().offline_spawn_runs, 1);
  EXPECT_EQ(gm().counters().guest_requests, 1);
  EXPECT_EQ(gm().spawn_log().arrivals(), 2);  // the hour away and the start of play
  // The guide quests show their first open quest.
  auto* guide = GuideQuestManager::instance(*world);
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(guide->cur_Guide.index, tables().guide_quest.List_GuideQuest.at(0).index);
  EXPECT_TRUE(guide->UI_Guide->active_self());
  EXPECT_TRUE(popup().is_visible("UI-Popup_Attendance"));
}

TEST_F(GameManagerTest, CloudStepUploadsWhenThereIsNoCloudCopy) {
  JsonManager::instance(*world)->hasCloud = false;
  start_main();
  // The keeper builds a copy at once and sends it (this world has no backend, so the upload fails).
  auto* cloud = BackendCloudSave::instance(*world);
  ASSERT_NE(cloud, nullptr);
  EXPECT_EQ(cloud->uploads_failed, 1);
  EXPECT_TRUE(world->log().contains("no game backend"));
  EXPECT_FALSE(world->log().contains("cloud data not read"));
}

TEST_F(GameManagerTest, AttendanceOpensOnlyWhenTodaysRewardIsNotTaken) {
  user().UserData_GetAttendance = 1;
  saved_game("3/5/2024 9:00:00 AM", true);
  start_main();
  EXPECT_FALSE(popup().is_visible("UI-Popup_Attendance"));
  EXPECT_TRUE(gm().isGameInitialize);
}

TEST_F(GameManagerTest, TutorialResumesWhereThePlayerStopped) {
  struct Case {
    int F, W, P, RI, R;
    std::vector<std::string> expected;
  } cases[] = {
      {0, 0, 0, 0, 0, {"TutorialManager.Show_Tutorial(100)"}},
      {0, 0, 1, 1, 1, {"TutorialManager.Show_Tutorial(100)"}},
      {1, 0, 0, 0, 0, {"TutorialManager.Show_Tutorial(110)"}},
      {1, 0, 1, 0, 0, {"tutorial guest"}},
      {1, 0, 2, 0, 0, {}},
      {1, 1, 1, 0, 0, {"TutorialManager.Show_Tutorial(160)"}},
      {0, 1, 0, 0, 1, {"TutorialManager.Show_Tutorial(170)"}},
      {1, 1, 1, 0, 2, {}},
      {1, 1, 1, 1, 1, {"guide line opens"}},
      {2, 0, 0, 0, 0, {"guide line opens"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.F << c.W << c.P << c.RI << c.R);
    make_world(at(2024, 3, 5, 10, 0, 0));
    auto& boot = boot_layer(*world);
    boot.set_Tutorial_Get(TutorialList::Tutorial_Facility, c.F);
    boot.set_Tutorial_Get(TutorialList::Tutorial_Working, c.W);
    boot.set_Tutorial_Get(TutorialList::Tutorial_Promote, c.P);
    boot.set_Tutorial_Get(TutorialList::Tutorial_Rest_Instant, c.RI);
    boot.set_Tutorial_Get(TutorialList::Tutorial_Rest, c.R);
    accept_daily(4);
    start_main();
    std::vector<std::string> seen;
    if (daily(4) != 0) seen.push_back("a guest for the time away");
    if (const int chapter = tutorial_shown()) seen.push_back("TutorialManager.Show_Tutorial(" + std::to_string(chapter) + ")");
    for (const auto& r : gm().spawn_log().records())
      if (r.guest == "tutorial") seen.push_back("tutorial guest");
    EXPECT_FALSE(gm().isGameInitialize);
    // Rule 1 plays the button sound first.
    auto* sound = SoundManager::instance(*world);
    EXPECT_EQ(sound->effects_played(), c.F == 0 && c.W == 0 ? 1 : 0);
    // Opening the guide line pops its button in (2.5 s); play starts half a second later.
    run(3.1);
    if (gm().isGameInitialize) seen.push_back("guide line opens");
    EXPECT_EQ(seen, c.expected);
  }
}

TEST_F(GameManagerTest, NoHeartbeatDuringTheOpeningTutorial) {
  saved_game("3/5/2024 9:00:00 AM", false);
  start_main();
  clear_calls();
  run(400);
  EXPECT_EQ(gm().counters().heartbeats, 0);
  EXPECT_EQ(gm().counters().guest_requests, 0);
  EXPECT_EQ(tm().last_day_check().count, 1);  // the start-up's own
  EXPECT_EQ(game_saves(), 0);

  // The end of the tutorial starts play; the heartbeat follows a minute later.
  clear_calls();
  const int days = achievement(0);
  gm().Complete_OpenGuide();
  run(0.6);
  EXPECT_TRUE(gm().isGameInitialize);
  EXPECT_EQ(user().UserData_D_Day, 1);
  EXPECT_EQ(achievement(0), days + 1);
  // The day's quests are drawn, then day one counts; the first guest then counts its daily
  // quest, its report and its achievement.
  EXPECT_EQ(written({"JsonData_99_Daily_Quest_List", "JsonData_19_Achievement_Quest", "JsonData_15_Report"}),
            (std::vector<std::string>{"JsonData_99_Daily_Quest_List", "JsonData_19_Achievement_Quest",
                                      "JsonData_99_Daily_Quest_List", "JsonData_15_Report", "JsonData_15_Report",
                                      "JsonData_19_Achievement_Quest"}));
  EXPECT_EQ(gm().spawn_log().arrivals(), 1);
  run(60);
  EXPECT_EQ(gm().counters().heartbeats, 1);
}

TEST_F(GameManagerTest, FirstHeartbeatComesSixtySecondsAfterStartUpAndTheSixthSaves) {
  saved_game("3/5/2024 9:00:00 AM", true);
  world->scenes().load_now("Main");
  ASSERT_TRUE(world->run_until([&] { return gm().isGameInitialize; }, 1000, world->clock().fixed_delta_time()));
  clear_calls();
  const double dt = world->clock().fixed_delta_time();
  const int steps_per_minute = static_cast<int>(GameManager::kHeartbeatSeconds / dt + 0.5);
  run_steps(steps_per_minute - 2);
  EXPECT_EQ(gm().counters().heartbeats, 0);
  run_steps(3);
  EXPECT_EQ(gm().counters().heartbeats, 1);
  EXPECT_EQ(gm().counters().guest_requests, 2);  // the start of play's and the heartbeat's

  // Minutes 2 to 5 check the day; minute 6 stores the login time and saves every table.
  run_steps(steps_per_minute * 4);
  EXPECT_EQ(gm().counters().heartbeats, 5);
  EXPECT_EQ(gm().counters().day_checks, 5);
  EXPECT_EQ(game_saves(), 0);
  run_steps(steps_per_minute);
  EXPECT_EQ(gm().counters().heartbeats, 6);
  EXPECT_EQ(gm().counters().heartbeat_saves, 1);
  EXPECT_EQ(gm().saveTime, 0);
  EXPECT_EQ(game_saves(), 1);  // every table, in the game-wide save's order
  EXPECT_EQ(user().UserData_Login_Time, engine::format_general(clock->local_now()));

  // Then five day checks again before the next save.
  run_steps(steps_per_minute * 5 + 2);
  EXPECT_EQ(gm().counters().day_checks, 10);
  EXPECT_EQ(gm().counters().heartbeat_saves, 1);
  run_steps(steps_per_minute);
  EXPECT_EQ(gm().counters().heartbeat_saves, 2);
  EXPECT_EQ(gm().counters().guest_requests, 13);
}

TEST_F(GameManagerTest, BackKeySavesAndPromptsOnlyWithoutAVisiblePopup) {
  struct Case {
    const char* visible;  // a popup shown before the key, or null
    bool tutorial;
    int saves, prompts;
  } cases[] = {
      {nullptr, false, 1, 1},
      {"UI-Popup_NeedInternet", false, 1, 0},
      {nullptr, true, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.visible ? c.visible : (c.tutorial ? "tutorial" : "none"));
    make_world(at(2024, 3, 5, 10, 0, 0));
    play();
    if (c.visible) popup().show(c.visible);
    gm().Tutorial_Canvas->set_active(c.tutorial);
    const int saves = gm().counters().game_saves;
    press_key("Escape");
    run(0.05);
    EXPECT_EQ(gm().counters().game_saves - saves, c.saves);
    EXPECT_FALSE(popup().is_visible("UI-Popup_GameExit"));  // not before 0.1 s
    run(0.1);
    EXPECT_EQ(gm().counters().exit_prompts, c.prompts);
    EXPECT_EQ(popup().is_visible("UI-Popup_GameExit"), c.prompts == 1);
  }
}

TEST_F(GameManagerTest, NoInternetPopupShowsOnlyWhileNoOtherPopupIsVisible) {
  reach->state = platform::NetworkReachability::NotReachable;
  saved_game("3/5/2024 9:00:00 AM", false);
  world->scenes().load_now("Main");
  run(0.05);  // also before start-up ends
  EXPECT_TRUE(popup().is_visible("UI-Popup_NeedInternet"));
  EXPECT_EQ(gm().counters().need_internet_shown, 1);
  run(1);
  EXPECT_EQ(gm().counters().need_internet_shown, 1);

  popup().hide_all();
  popup().show("UI-Popup_Attendance");
  run(1);
  EXPECT_FALSE(popup().is_visible("UI-Popup_NeedInternet"));
  popup().hide_all();
  reach->state = platform::NetworkReachability::ReachableViaLocalAreaNetwork;
  run(1);
  EXPECT_FALSE(popup().is_visible("UI-Popup_NeedInternet"));
}

TEST_F(GameManagerTest, AMissingPopupIsSkipped) {
  std::filesystem::remove(data.path() / "designs/popups/UI-Popup_GameExit.json");
  std::filesystem::remove(data.path() / "designs/popups/UI-Popup_Attendance.json");
  make_world(at(2024, 3, 5, 10, 0, 0));
  play();
  EXPECT_FALSE(popup().is_visible("UI-Popup_Attendance"));
  press_key("Escape");
  run(0.2);
  EXPECT_EQ(gm().counters().game_saves, 1);
  EXPECT_EQ(gm().counters().exit_prompts, 0);
  EXPECT_FALSE(any_popup_visible(*world));
}

TEST_F(GameManagerTest, SpecialGuestsAndPromoteHintFollowTheirTimers) {
  play();
  seats_for_everyone(*world);
  run(170);
  EXPECT_FALSE(gm().isSpecialGuest);
  run(11);
  EXPECT_TRUE(gm().isSpecialGuest);
  // The hint showed after 10 s with nobody waiting and honor below 200.
  EXPECT_TRUE(gm().Promote_Guide->active_self());
  const double y = gm().Promote_Guide->transform().local_position.y;
  EXPECT_GE(y, 80 - 1e-9);
  EXPECT_LE(y, 125 + 1e-9);

  make_world(at(2024, 3, 5, 10, 0, 0));
  user().UserData_Honor = 200;
  play();
  run(30);
  EXPECT_FALSE(gm().Promote_Guide->active_self());
}

}  // namespace
}  // namespace pawspa::testing

namespace pawspa::testing {
namespace {

class GameManagerFeedback : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    saved_game("3/5/2024 9:00:00 AM", true);
    start_main();
  }
  double scale_of(engine::GameObject& o) { return o.transform().local_scale.x; }
  // Runs whole fixed steps of 0.02 s, so tween ends fall on frame ends.
  void steps(int n) {
    for (int i = 0; i < n; ++i) world->frame(0.02);
  }
};

TEST_F(GameManagerFeedback, PunchesAreThreeScaleStepsFromTheirFirstValue) {
  struct Case {
    const char* name;
    void (GameManager::*punch)(engine::GameObject&);
    double first, mid, last;
  } cases[] = {
      {"Punch_Sacle", &GameManager::Punch_Sacle, 0.9, 1.1, 1.0},
      {"Punch_Sacle_Guest", &GameManager::Punch_Sacle_Guest, 0.9, 1.1, 1.0},
      {"Punch_Sacle_Promote", &GameManager::Punch_Sacle_Promote, 0.9, 1.0, 0.9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& target = world->create_object("Icon");
    (gm().*c.punch)(target);
    steps(1);
    EXPECT_GT(std::abs(scale_of(target) - 1.0), 1e-9);  // on its way from the first value
    steps(7);   // 0.16 s: the second step is over
    EXPECT_NEAR(scale_of(target), c.mid, 0.02);
    steps(8);   // 0.32 s: done
    EXPECT_NEAR(scale_of(target), c.last, 1e-9);
  }
  auto& icon = world->create_object("HudIcon");
  gm().Punch_Scale_Size(icon, 0.75);
  steps(16);
  EXPECT_NEAR(scale_of(icon), 0.75, 1e-9);
}

TEST_F(GameManagerFeedback, SelectionScalesAndRemembersTheObject) {
  auto& guest = world->create_object("Guest");
  gm().Select_Scale(guest);
  EXPECT_EQ(gm().Select_Guest, &guest);
  steps(6);
  EXPECT_NEAR(scale_of(guest), 1.1, 1e-9);
  gm().UnSelect_Scale(guest);
  EXPECT_EQ(gm().Select_Guest, nullptr);
  steps(6);
  EXPECT_NEAR(scale_of(guest), 1.0, 1e-9);
  gm().Select_DontScale(guest);
  EXPECT_EQ(gm().Select_Guest, &guest);
  gm().UnSelect_DontScale(guest);
  EXPECT_EQ(gm().Select_Guest, nullptr);
}

TEST_F(GameManagerFeedback, PromoteHintMovesBackAndForth) {
  popup().hide_all();
  seats_for_everyone(*world);
  run(10.1);
  auto& hint = *gm().Promote_Guide;
  ASSERT_TRUE(hint.active_self());
  double low = 1e9, high = -1e9;
  for (int i = 0; i < 150; ++i) {
    steps(1);
    low = std::min(low, hint.transform().local_position.y);
    high = std::max(high, hint.transform().local_position.y);
  }
  EXPECT_NEAR(low, 80, 1.5);
  EXPECT_NEAR(high, 125, 1.5);
}

TEST_F(GameManagerFeedback, ToastsShowTheirCanvasAndResourcesPanelFollowsItsSwitch) {
  EXPECT_FALSE(gm().Canvas_SystemMessage->active_self());
  gm().Send_System_Message("Popup_Apple_Message_00");
  EXPECT_TRUE(gm().Canvas_SystemMessage->active_self());
  EXPECT_EQ(gm().last_system_message(), "Popup_Apple_Message_00");
  gm().Popup_Resources_UI(false);
  EXPECT_FALSE(gm().Resources_Apple->active_self());
  gm().Popup_Resources_UI(true);
  EXPECT_TRUE(gm().Resources_Apple->active_self());
  auto& obj = world->create_object("Sprite");
  auto& sprite = obj.add_component<engine::SpriteRenderer>();
  gm().Sprite_Sort_Group(obj, "UI", 7);
  EXPECT_EQ(sprite.sorting_layer, "UI");
  EXPECT_EQ(sprite.sorting_order, 7);
}

}  // namespace
}  // namespace pawspa::testing

namespace pawspa::testing {
namespace {

TEST_F(GameManagerFeedback, ChanceReportsDrawOneInTwentyOnlyInTheirHours) {
  struct Case {
    int hour;
    bool strike_done;  // report 45's count has reached its maximum
    bool gatekeeper, strike;
  } cases[] = {
      {21, true, false, false}, {22, false, true, false}, {23, true, true, false},
      {7, true, false, false},  {8, true, false, true},   {10, false, false, false},
      {10, true, false, true},  {11, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hour);
    clock->set_local(at(2024, 3, 5, c.hour, 30, 0));
    // Each draw on fresh rows: report 47 never full, report 45 one short of its maximum or at it.
    auto& gatekeeper = tables().report.List_Report.at(47);
    auto& striker = tables().report.List_Report.at(45);
    int gate = 0, strike = 0;
    for (int i = 0; i < 400; ++i) {
      gatekeeper.Report_Check_num = gatekeeper.Report_Get = 0;
      gatekeeper.Report_Max_Num = 1000;
      striker.Report_Max_Num = 3;
      striker.Report_Check_num = c.strike_done ? 3 : 2;
      striker.Report_Get = 0;
      gm().GetReport_GateKeeper();
      gm().GetReport_Strike();
      gate += gatekeeper.Report_Check_num;
      strike += striker.Report_Get;
    }
    if (c.gatekeeper) {
      EXPECT_GT(gate, 5);
      EXPECT_LT(gate, 40);
    } else {
      EXPECT_EQ(gate, 0);
    }
    if (c.strike) {
      EXPECT_GT(strike, 5);
      EXPECT_LT(strike, 40);
    } else {
      EXPECT_EQ(strike, 0);
    }
  }
}

}  // namespace
}  // namespace pawspa::testing
