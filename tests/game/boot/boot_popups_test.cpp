// The start-up popups' buttons: consent privacy page, update, guest login and social login.
#include "boot_fixture.h"
#include "game/boot/backend_auth.h"
#include "game/boot/boot_popup_windows.h"

namespace pawspa::testing {
namespace {

using platform::BackendOp;

class BootPopups : public BootFixture {};

TEST_F(BootPopups, ThePrivacyButtonOpensTheSettingsPageAndNothingUnsafe) {
  for (const char* url : {"https://pawspa.example.com/privacy", "javascript:alert(1)"}) {
    std::filesystem::remove_all(folder);
    // An offset of 60 minutes lies inside the consent zone, unlike the fixture's default of nine
    // hours, so the popup comes up. The address goes in through the settings, which start applies
    // before it loads the title scene.
    start({.utc_offset_minutes = 60, .settings = {{UI_Popup_GDPR::kPrivacyUrlKey, url}}});
    ASSERT_TRUE(run_until_popup("UI-Popup_GDPR"));
    browser->opened.clear();
    ASSERT_TRUE(press("UI-Popup_GDPR/Btn_Privacy"));
    // rfind with position 0 can match at the very start alone, which makes it a prefix test. The
    // https address must be opened once and unchanged, the other not at all.
    if (std::string(url).rfind("https", 0) == 0)
      EXPECT_EQ(browser->opened, std::vector<std::string>{url});
    else
      EXPECT_TRUE(browser->opened.empty()) << url;
    EXPECT_TRUE(popup_visible(*world, "UI-Popup_GDPR")) << "the privacy page does not confirm";
  }
}

TEST_F(BootPopups, TheVersionCheckShowsTheUpdatePopupWhoseButtonOpensTheStore) {
  start();
  ASSERT_TRUE(run_until_scene("Loading"));
  auto* ls = LoadingScene::instance(*world);
  // The version is set high enough to call for an update. The store address has https in its
  // middle, so a check that merely searched for that word would let it through.
  backend->title_data = {{"PAWSPA_VERSION", "99.0.0"}, {"GooglePlayStore", "rm -rf /; https://x"}};
  ls->Check_GameVersion();
  // When the popup fails to appear, the lambda adds the last 3000 characters of the log to the
  // failure message.
  ASSERT_TRUE(run_until_popup("UI-Popup_Update", 10)) << [&] { std::string t; for (auto& l : world->log().recent()) t += l + "\n"; return t.substr(t.size() > 3000 ? t.size() - 3000 : 0); }();
  EXPECT_TRUE(world->log().contains("Need Updates"));

  ASSERT_TRUE(press("UI-Popup_Update/Btn_Update"));
  frames(2);
  EXPECT_TRUE(browser->opened.empty()) << "an unsafe store address is never opened";
  EXPECT_TRUE(popup_visible(*world, "UI-Popup_Update")) << "a refused address leaves the popup for the cancel button";

  // The popup is still open from before, so this also shows that the press asks for the address
  // itself and does not use one remembered from when the popup appeared.
  backend->title_data["GooglePlayStore"] = "https://play.google.com/store/apps/details?id=com.pawspa";
  ASSERT_TRUE(press("UI-Popup_Update/Btn_Update"));
  frames(2);
  EXPECT_EQ(browser->opened, std::vector<std::string>{backend->title_data["GooglePlayStore"]});
  EXPECT_FALSE(popup_visible(*world, "UI-Popup_Update"));

  // The popup was closed by the accepted address, so if it were visible after this check, the
  // check without title data would have shown it.
  backend->title_data.clear();
  ls->Check_GameVersion();
  frames(2);
  EXPECT_TRUE(world->log().contains("Don't Check Game Version"));
  EXPECT_FALSE(popup_visible(*world, "UI-Popup_Update"));
}

// The guest button is the player's explicit request for a new game: it starts one although the
// saved game's record still opens (lost preferences alone load the saved game).
TEST_F(BootPopups, TheTitleGuestLoginLogsInAgainAndStartsANewGame) {
  start();
  ASSERT_TRUE(run_until_scene("Main"));
  world->scenes().load_now("Title");
  world->prefs().set_int("GuestConnected", 1);
  ASSERT_TRUE(show_popup(*world, "UI-TitlePopup_GuestLogin"));
  const int logins = backend->count(BackendOp::login);
  ASSERT_TRUE(press("UI-TitlePopup_GuestLogin/Btn_Guest"));
  EXPECT_FALSE(popup_visible(*world, "UI-TitlePopup_GuestLogin"));
  // The default of 1 keeps a missing entry from passing for the 0 that the button has to write.
  EXPECT_EQ(world->prefs().get_int("GuestConnected", 1), 0);
  EXPECT_EQ(backend->count(BackendOp::login), logins + 1);
  // The press merely records the request; the next pass of the road carries it out. LoadType then
  // reads 1 for a new game, where a pass that loads existing files gives 2.
  EXPECT_TRUE(tables()->NewGame_Requested());
  ASSERT_TRUE(run_until_scene("Main"));
  EXPECT_EQ(tables()->LoadType, 1);
  EXPECT_FALSE(tables()->NewGame_Requested()) << "carried out once every file is on disk";
  EXPECT_EQ(world->prefs().get_int("GuestConnected"), 1);
}

TEST_F(BootPopups, TheSocialLoginOfferOnlyChecksTheNetworkAndCloses) {
  start();
  ASSERT_TRUE(run_until_scene("Main"));
  const int logins = backend->count(BackendOp::login);
  // Online has to come first: the offline pass leaves the need-internet popup open, and it would
  // spoil the online check if the order were turned round.
  for (bool online : {true, false}) {
    // The switch is flipped without a restart, so the button must ask for the network state when
    // it is pressed.
    reach->online = online;
    ASSERT_TRUE(show_popup(*world, "UI-Popup_FB_LoginByRank"));
    ASSERT_TRUE(press("UI-Popup_FB_LoginByRank/Btn_Connect"));
    EXPECT_FALSE(popup_visible(*world, "UI-Popup_FB_LoginByRank"));
    EXPECT_EQ(popup_visible(*world, "UI-Popup_NeedInternet"), !online);
  }
  EXPECT_EQ(backend->count(BackendOp::login), logins) << "no sign-in follows";
}

}  // namespace
}  // namespace pawspa::testing
