// The start-up road from the title scene to the main scene: network, consent, login, events.
#include "boot_fixture.h"
#include "engine/ui/ui.h"
#include "game/boot/backend_auth.h"
#include "game/text/json_text_data.h"
#include "game/boot/title_scene.h"
#include "game/save/table_load_road.h"
#include "engine/text/datetime_format.h"

namespace pawspa::testing {
namespace {

using platform::BackendOp;

// The offset is cut to whole hours towards zero before it is compared: 239 minutes give 3 and -179
// give -2, both inside, while 240 give 4 and -180 give -3, both outside.
TEST(ConsentZone, WholeHoursOfTheOffsetBetweenMinusTwoAndPlusThree) {
  struct Case {
    int minutes;
    bool shows;
  } cases[] = {
      {3 * 60 + 30, true}, {4 * 60, false}, {-(2 * 60 + 59), true}, {-3 * 60, false},
      {0, true},           {3 * 60 + 59, true}, {-2 * 60, true},   {5 * 60 + 30, false}, {-12 * 60, false},
  };
  for (const auto& c : cases) EXPECT_EQ(consent_zone(c.minutes), c.shows) << c.minutes << " minutes";
}

class BootRoad : public BootFixture {};

TEST_F(BootRoad, ConsentPopupStopsTheRoadUntilConfirmedAndOnlyOnce) {
  for (int offset : {3 * 60 + 30, -(2 * 60 + 59)}) {
    // Dropping the user folder drops the stored consent too, so the second offset meets a player
    // who has not been asked yet.
    std::filesystem::remove_all(folder);
    start({.utc_offset_minutes = offset});
    ASSERT_TRUE(run_until_popup("UI-Popup_GDPR")) << offset;
    // Two seconds of frames, time enough for a road that ignored the popup to log in or change the
    // scene.
    frames(120);
    EXPECT_EQ(world->scenes().active_scene(), "Loading");
    EXPECT_EQ(backend->count(BackendOp::login), 0) << "no login before consent";
    auto* title = world->find_object("UI-Popup_GDPR/Text_Title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->get_component<engine::Label>()->text(), Json_TextData::instance(*world)->GetTextData("Popup_GDPR_Title"));
    // Needed beside the check above, which would also pass if the label and the lookup both gave
    // the bare key.
    EXPECT_NE(title->get_component<engine::Label>()->text(), "Popup_GDPR_Title") << "the text comes from the language table";
    ASSERT_TRUE(press("UI-Popup_GDPR/Btn_Confirm"));
    EXPECT_FALSE(popup_visible(*world, "UI-Popup_GDPR"));
    ASSERT_TRUE(run_until_scene("Main"));
    EXPECT_EQ(world->prefs().get_int("HasShownGDPR"), 1);
  }
  // Consent given once: a later start in the zone goes straight through.
  start({.utc_offset_minutes = 0});
  // The folder is kept this time, so HasShownGDPR is still set. A popup here would stop the road,
  // and Main would not be reached.
  ASSERT_TRUE(run_until_scene("Main"));
  // start makes a new recorder, so zero means that this run sent nothing, not that the earlier
  // count was lost.
  EXPECT_EQ(analytics->count("Tutorial1_EnterGame (Login)"), 0) << "sent once, in the first run";
}

TEST_F(BootRoad, OutsideTheZoneNoConsentPopup) {
  for (int offset : {4 * 60, -3 * 60}) {
    std::filesystem::remove_all(folder);
    start({.utc_offset_minutes = offset});
    ASSERT_TRUE(run_until_scene("Main")) << offset;
    // Passing through outside the zone must not be recorded as consent.
    EXPECT_EQ(world->prefs().get_int("HasShownGDPR", 0), 0);
  }
}

TEST_F(BootRoad, NoInternetStopsTheRoadAndItsButtonResumesIt) {
  start({.online = false});
  ASSERT_TRUE(run_until_popup("UI-Popup_NeedInternet"));
  // Five seconds of frames show that the road is really stopped and does not carry on by itself
  // after a while.
  frames(300);
  EXPECT_EQ(world->scenes().active_scene(), "Loading");
  EXPECT_EQ(backend->count(BackendOp::login), 0);
  EXPECT_EQ(analytics->count("Tutorial1_EnterGame (Login)"), 0) << "the road stopped before the event";

  // Closing it while still offline shows it again.
  ASSERT_TRUE(press("UI-Popup_NeedInternet/Btn_Retry"));
  frames(2);
  EXPECT_TRUE(popup_visible(*world, "UI-Popup_NeedInternet"));
  EXPECT_EQ(backend->count(BackendOp::login), 0);

  reach->online = true;
  ASSERT_TRUE(press("UI-Popup_NeedInternet/Btn_Retry"));
  ASSERT_TRUE(run_until_scene("Main"));
  // Exactly one login: neither the offline wait nor the retry made while still offline may have
  // sent one.
  EXPECT_EQ(backend->count(BackendOp::login), 1);
  EXPECT_EQ(analytics->count("Tutorial1_EnterGame (Login)"), 1);
}

TEST_F(BootRoad, FailedLoginShowsThePopupAndClosingItRetries) {
  start();
  // Set after start but before any frame has run, so the road's first login has not gone out yet
  // and both failures hit it and its retry.
  backend->fail_next(BackendOp::login, 2);
  ASSERT_TRUE(run_until_popup("UI-TitlePopup_LoginFailed"));
  frames(120);
  EXPECT_EQ(world->scenes().active_scene(), "Loading");
  // Neither the table load nor the stored login type may run ahead of a successful login.
  EXPECT_EQ(tables()->loadCount, 0);
  EXPECT_EQ(world->prefs().get_int("LoginType", 0), 0);
  auto* auth = BackendAuth::instance(*world);
  EXPECT_TRUE(auth->messageIsError);
  EXPECT_TRUE(world->log().contains("Guest login failed"));

  ASSERT_TRUE(press("UI-TitlePopup_LoginFailed/Btn_Close"));
  ASSERT_TRUE(run_until_popup("UI-TitlePopup_LoginFailed")) << "second failure shows it again";
  ASSERT_TRUE(press("UI-TitlePopup_LoginFailed/Btn_Close"));
  ASSERT_TRUE(run_until_scene("Main"));
  // Two failed attempts and the one that got through.
  EXPECT_EQ(backend->count(BackendOp::login), 3);
  EXPECT_EQ(world->prefs().get_int("LoginType"), 2);
}

TEST_F(BootRoad, LoginNamesThePlayerAndStartsTheLoadBeforeTheTimeReply) {
  start();
  // Holds the time reply back for half a second. Without the delay it could arrive before the load
  // begins, and the order would go untested.
  backend->set_delay_frames(BackendOp::server_time, 30);
  // The manager does not exist during the first frames, so it has to be tested for null before it
  // is asked about loading.
  ASSERT_TRUE(world->run_until([&] { return tables() && tables()->loading(); }, 600, kFrame));
  auto* auth = BackendAuth::instance(*world);
  EXPECT_EQ(auth->loginTime, engine::DateTime::min()) << "the table load starts before the time reply";
  EXPECT_EQ(auth->backendId, backend->player_id);
  EXPECT_EQ(auth->userName, "Guest_" + backend->player_id);
  ASSERT_TRUE(run_until_scene("Main"));
  EXPECT_EQ(backend->display_name, "Guest_" + backend->player_id);
  EXPECT_EQ(backend->avatar_url, "guest");
  // The road does not wait for the time reply, but by the main scene it has come in and replaced
  // the minimum value.
  EXPECT_EQ(auth->loginTime, backend->server_time);
  // The identifier has to be there first, or looking for it in the log would say nothing.
  EXPECT_FALSE(backend->custom_id.empty());
  EXPECT_FALSE(world->log().contains(backend->custom_id)) << "the device identifier is never logged";
}

// The backend's time is UTC; a new game stores its login time in the device's zone like every
// other time it compares, or its first start would count the zone's hours as time away.
TEST_F(BootRoad, ANewGamesLoginTimeFromTheBackendIsInTheDevicesZone) {
  start({.utc_offset_minutes = 9 * 60});
  ASSERT_TRUE(run_until_scene("Main"));
  auto* auth = BackendAuth::instance(*world);
  // 00:30 UTC plus the nine hours of the zone gives the 09:30 expected below.
  auth->loginTime = engine::DateTime::from_civil_or_min({2025, 1, 1, 0, 30, 0, 0});
  EXPECT_EQ(table_load_road(*world).login_time_text(*world),
            engine::format_general(engine::DateTime::from_civil_or_min({2025, 1, 1, 9, 30, 0, 0})));
  // The minimum value stands for a reply that has not come, so it must pass through without the
  // zone's hours added.
  auth->loginTime = engine::DateTime::min();
  EXPECT_EQ(table_load_road(*world).login_time_text(*world), engine::format_general(engine::DateTime::min()))
      << "no reply yet: the record falls back to the clock itself";
}

TEST_F(BootRoad, ReturnToTheTitleRunsTheRoadAgainWithoutRepeatingEvents) {
  start();
  ASSERT_TRUE(run_until_scene("Main"));
  // Goes back to the title within the same run, so the recorder, the backend and the managers are
  // those of the first pass and their counts add up over both.
  world->scenes().load_now("Title");
  ASSERT_TRUE(run_until_scene("Loading"));
  ASSERT_TRUE(run_until_scene("Main"));
  EXPECT_EQ(analytics->count("Tutorial0_OpenApp"), 1);
  EXPECT_EQ(analytics->count("Tutorial1_EnterGame (Login)"), 1);
  EXPECT_EQ(backend->count(BackendOp::login), 2);
  EXPECT_EQ(tables()->LoadType, 2) << "the second pass loads the files written by the first";
  // The second pass must find the existing managers and use them again; a second instance would
  // hold a state of its own.
  EXPECT_EQ(world->find_components<BackendAuth>(true).size(), 1u);
  EXPECT_EQ(world->find_components<JsonManager>(true).size(), 1u);
}

}  // namespace
}  // namespace pawspa::testing

namespace pawspa::testing {
namespace {

TEST_F(BootRoad, ALeftOverSocialLoginTypeStillLogsInAsAGuest) {
  start();
  // Written after start and before the first frame, so the road reads it as left over from an
  // earlier run; the guest login then replaces it with 2.
  world->prefs().set_int("LoginType", 1);
  ASSERT_TRUE(run_until_scene("Main"));
  EXPECT_EQ(backend->count(platform::BackendOp::login), 1);
  EXPECT_EQ(world->prefs().get_int("LoginType"), 2);
}

TEST_F(BootRoad, TheTitleClickPlaysOnTheFirstIdleOfFivePlayers) {
  start();
  ASSERT_TRUE(run_until_scene("Loading"));  // the loading scene has its own copy for the consent button
  auto* sound = TitleSoundManager::instance(*world);
  ASSERT_TRUE(sound);
  ASSERT_EQ(sound->Effects.size(), 5u);
  // No frame runs between these calls, so the earlier players are still busy and the index climbs
  // from 0 to 4.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(sound->SFX_Sound(), i);
  EXPECT_EQ(sound->SFX_Sound(), -1) << "all five busy: the click is dropped";
  EXPECT_EQ(sound->clicksPlayed, 5);
  // 12 frames are 0.2 seconds, long enough for the click to end and short enough to stay in the
  // loading scene, whose sound manager is the one being held here.
  frames(12);
  ASSERT_EQ(world->scenes().active_scene(), "Loading");
  EXPECT_EQ(sound->SFX_Sound(), 0) << "a finished player is idle again";
}

}  // namespace
}  // namespace pawspa::testing
