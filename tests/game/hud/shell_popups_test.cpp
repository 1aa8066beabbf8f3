// The main menu and the small popups, the screenshot sequence with its share, and the tap
// animation with sound.
#include <filesystem>
#include <fstream>

#include "hud_fixture.h"

#include "engine/ui/animator.h"
#include "engine/ui/input.h"
#include "engine/ui/picture_store.h"
#include "game/core/resources_manager.h"
#include "game/hud/shell_popups.h"
#include "game/services/ad_manager.h"
#include "game/core/share_picture.h"
#include "game/core/small_behaviours.h"
#include "platform/cache_folder.h"
#include "platform/fake/recording_share_sheet.h"
#include "platform/fake_game_backend.h"

namespace pawspa::testing {
namespace {

class Shell : public HudFixture {
 protected:
  UI_Popup_Menu& open_menu() {
    ui().UI_Menu_Open();
    auto* p = popup().find("UI-Popup_Menu");
    EXPECT_NE(p, nullptr);
    return *p->window<UI_Popup_Menu>();
  }
  engine::Button& rank(UI_Popup_Menu& m) { return *m.Rank_Btn->get_component<engine::Button>(); }
};

TEST_F(Shell, TheMenuAsksForItsNativePictureAndHidesItWhenItCloses) {
  play();
  open_menu();
  EXPECT_EQ(asked("SdkManager.ShowAd(7,738)"), 1);
  popup().hide("UI-Popup_Menu");
  run(0.05);
  EXPECT_EQ(asked("SdkManager.ShowAd(8,755)"), 1);
}

// The ranking button disables only this menu's copy and submits the truncated honor.
TEST_F(Shell, RankingPressesOnceAMenu) {
  auto backend = std::make_shared<platform::FakeGameBackend>(world->main_queue());
  world->provide<platform::GameBackend>(backend);
  play();
  ResourcesManager::instance(*world)->Value_Honor = 812.9;
  auto& menu = open_menu();
  ASSERT_TRUE(rank(menu).click());
  EXPECT_FALSE(rank(menu).click());
  EXPECT_EQ(asked("SdkManager.ShowAd(2,895)"), 1);
  run(0.1);
  EXPECT_EQ(backend->statistics["Ranking Honor"], 812);
  run(0.6);
  EXPECT_TRUE(popup().is_visible("UI-Popup_Rank"));
  EXPECT_FALSE(popup().is_visible("UI-Popup_Menu"));
  auto& again = open_menu();
  EXPECT_TRUE(rank(again).is_interactable());
}

TEST_F(Shell, TheBookAndTheOptionsReplaceTheMenuWithTheirInterstitials) {
  play();
  auto& menu = open_menu();
  menu.Btn_Dictionary->click();
  EXPECT_TRUE(popup().is_visible("UI-Popup_Dictionary"));
  EXPECT_FALSE(popup().is_visible("UI-Popup_Menu"));
  EXPECT_EQ(asked("SdkManager.ShowAd(2,890)"), 1);
  popup().hide("UI-Popup_Dictionary");
  run(0.05);
  auto& again = open_menu();
  again.Btn_Option->click();
  EXPECT_TRUE(popup().is_visible("UI-Popup_Option"));
  EXPECT_EQ(asked("SdkManager.ShowAd(2,898)"), 1);
  EXPECT_FALSE(popup().is_visible("UI-Popup_Menu"));
}

TEST_F(Shell, TheMenuBookDotFollowsTheHudFlag) {
  play();
  auto& menu = open_menu();
  ui().Dictionary_Notice = true;
  run(0.05);
  EXPECT_TRUE(menu.Dictionary_Point->active_self());
}

TEST_F(Shell, TheBoostOfferCanBeDeclinedOnlyAfterTwoSeconds) {
  play();
  ASSERT_TRUE(popup().show("UI-Popup_AD_Boostmode"));
  auto* offer = popup().find("UI-Popup_AD_Boostmode")->window<UI_Popup_AD_Boostmode>();
  EXPECT_EQ(offer->Text_Ads->text(), "AD_Button_01");  // the key: this world has no language tables
  auto& decline = *offer->Btn_Cancle->get_component<engine::Button>();
  run(1.9);
  EXPECT_FALSE(decline.click());
  EXPECT_EQ(offer->Btn_Cancle->transform().local_scale.x, 0);
  run(0.2);
  gm().BoostCoolTime = 0;
  ASSERT_TRUE(decline.click());
  EXPECT_FALSE(popup().is_visible("UI-Popup_AD_Boostmode"));
  EXPECT_EQ(gm().BoostCoolTime, 180);
}

TEST_F(Shell, TheBoostOfferAsksForItsAd) {
  play();
  popup().show("UI-Popup_AD_Boostmode");
  popup().find("UI-Popup_AD_Boostmode")->window<UI_Popup_AD_Boostmode>()->Boostmode_ViewAd();
  EXPECT_EQ(ADManager::instance(*world)->AD_Placement, ADType::BoostMode);
  EXPECT_EQ(asked("SdkManager.ShowAd(4,1)"), 1);
}

// A capture kept to show: at its size while it fits the picture store, halved until it does (a
// tall phone's screen); a picture whose pixels are missing is not kept.
TEST_F(Shell, ACaptureKeptToShowFitsThePictureStore) {
  struct Case {
    int w, h, kept_w, kept_h;
  };
  for (const Case c : {Case{720, 1280, 720, 1280}, Case{1080, 2400, 540, 1200}, Case{2048, 2048, 2048, 2048}}) {
    platform::ScreenPicture p{c.w, c.h, std::vector<std::uint8_t>(static_cast<std::size_t>(c.w) * c.h * 3, 0x40)};
    const auto key = keep_shown_picture(*world, p);
    ASSERT_TRUE(key) << c.w << "x" << c.h;
    const auto* kept = engine::picture_store(*world).find(*key);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->info.width, c.kept_w) << c.w << "x" << c.h;
    EXPECT_EQ(kept->info.height, c.kept_h) << c.w << "x" << c.h;
  }
  EXPECT_FALSE(keep_shown_picture(*world, platform::ScreenPicture{720, 1280, {}}));
}

// The capture: the block shows, the canvas shows the first capture, the second is written as a
// PNG of the screen size into the cache folder; 2 s later both are hidden and the share sheet
// gets the file, the subject text and the link.
TEST_F(Shell, TheScreenshotIsWrittenThenShared) {
  testsupport::TempDir cache;
  world->provide<platform::CacheFolder>(std::make_shared<platform::CacheFolder>(platform::CacheFolder{cache.path() / "pawspa"}));
  auto sheet = std::make_shared<platform::RecordingShareSheet>();
  world->provide<platform::ShareSheet>(sheet);
  world->settings().set_from_text("share_link=https://pawspa.example.com");
  engine::render_model(*world).set_screen_size(720, 1280);
  play();
  ui().UI_Capture();
  EXPECT_TRUE(popup().is_visible("UI-Popup_Block"));
  run(0.1);
  EXPECT_TRUE(ui().CaptureCanvas->active_self());
  // The canvas shows the first capture itself, kept in memory at the screen's size.
  const std::string shown = ui().CaptureImage->texture;
  const auto* kept = engine::picture_store(*world).find(shown);
  ASSERT_NE(kept, nullptr) << shown;
  EXPECT_EQ(kept->info.width, 720);
  EXPECT_EQ(kept->info.height, 1280);
  const auto file = cache.path() / "pawspa" / "shared img.png";
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ((std::filesystem::status(file.parent_path()).permissions() & std::filesystem::perms::others_all),
            std::filesystem::perms::none);
  EXPECT_TRUE(sheet->shared.empty());
  run(2.0);
  EXPECT_FALSE(ui().CaptureCanvas->active_self());
  EXPECT_EQ(engine::picture_store(*world).find(shown), nullptr);  // let go with the canvas
  EXPECT_FALSE(popup().is_visible("UI-Popup_Block"));
  ASSERT_EQ(sheet->shared.size(), 1u);
  EXPECT_EQ(sheet->shared[0].file, file);
  EXPECT_EQ(sheet->shared[0].subject, share_subject(*world));
  EXPECT_EQ(sheet->shared[0].text, "https://pawspa.example.com");
  EXPECT_EQ(last_share(*world).width, 720);
  EXPECT_EQ(last_share(*world).height, 1280);
  // A PNG of the screen's size: the header's width and height.
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> head(24);
  in.read(reinterpret_cast<char*>(head.data()), 24);
  auto be32 = [&](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
  EXPECT_EQ(head[1], 'P');
  EXPECT_EQ(be32(16), 720);
  EXPECT_EQ(be32(20), 1280);
}

TEST_F(Shell, ASecondTapDuringTheAnimationPlaysNothing) {
  play();
  data.write("anim/Tap.json",
             R"({"default": "Idle", "states": {"Idle": {"length": 1, "loop": true}, "Action": {"length": 1, "loop": false}},
                 "transitions": [{"from": "any", "to": "Action", "trigger": "Action"}]})");
  auto& o = world->create_object("Pond");
  auto& anim = o.add_component<engine::Animator>();
  const bool has = anim.set_controller("anim/Tap");
  auto& tap = o.add_component<Object_ActionWithSound>();
  tap.sfx_id = 31;
  run(0.05);
  engine::PointerEvent e{};
  const int before = sounds();
  tap.on_pointer_down(e);
  EXPECT_EQ(gm().Select_Guest, &o);
  tap.on_pointer_up(e);
  EXPECT_EQ(gm().Select_Guest, nullptr);
  EXPECT_EQ(sounds(), before + (has ? 1 : 0));
  tap.on_pointer_down(e);
  tap.on_pointer_up(e);
  EXPECT_EQ(sounds(), before + (has ? 1 : 0));
  tap.Anim_Complete();
  tap.on_pointer_down(e);
  tap.on_pointer_up(e);
  EXPECT_EQ(sounds(), before + (has ? 2 : 0));
  EXPECT_TRUE(has);
}

}  // namespace
}  // namespace pawspa::testing

namespace pawspa::testing {
namespace {

// Confirming the exit prompt saves the whole game, then quits through the app's quit path.
TEST_F(Shell, ConfirmingTheExitSavesAndQuits) {
  play();
  const int saves = gm().counters().game_saves;
  auto& exit = world->create_object("Exit").add_component<UI_Popupp_GameExit>();
  exit.GameExit();
  EXPECT_EQ(gm().counters().game_saves, saves + 1);
  EXPECT_TRUE(world->quit_requested());
}

}  // namespace
}  // namespace pawspa::testing
