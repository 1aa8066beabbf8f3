// The placeholder ad popups: the temporary panel goes by itself, the offerwall's cancel button
// waits 2 s, the reward notice shows the stored credits and pays nothing.
#include "engine/ui/input.h"
#include "engine/ui/popup.h"
#include "game/services/placeholder_ads.h"
#include "services_fixture.h"

namespace pawspa::testing {
namespace {

class PlaceholderAdsTest : public ServicesFixture {
 protected:
  void tap(engine::GameObject& o) {
    const auto p = o.get_component<engine::RectTransform>()->screen_rect().center();
    auto& in = engine::input(*world);
    in.pointer_down(p);
    world->frame(kFrame);
    in.pointer_up(p);
    world->frame(kFrame);
  }
};

TEST_F(PlaceholderAdsTest, TheTemporaryPanelHidesItselfAfterThirtySeconds) {
  ASSERT_TRUE(show_popup(*world, "UI-TempAD"));
  frames(29 * 60);
  EXPECT_TRUE(popup_visible(*world, "UI-TempAD"));
  frames(65);
  EXPECT_FALSE(popup_visible(*world, "UI-TempAD"));
}

TEST_F(PlaceholderAdsTest, TheOfferwallCancelCannotBePressedForTwoSeconds) {
  ASSERT_TRUE(show_popup(*world, "UI-Popup_Offerwall"));
  frames(1);
  auto* wall = engine::popups(*world).find("UI-Popup_Offerwall")->window<UI_Popup_Offerwall>();
  ASSERT_TRUE(wall && wall->Btn_Cancle);
  EXPECT_EQ(wall->Btn_Cancle->transform().local_scale.x, 0);
  tap(*wall->Btn_Cancle);
  EXPECT_TRUE(popup_visible(*world, "UI-Popup_Offerwall"));
  frames(2 * 60);
  EXPECT_EQ(wall->Btn_Cancle->transform().local_scale.x, 1);
  // Without the HUD's currency bar there is no store to open (the driver test opens it); the
  // offerwall stays.
  wall->Btn_Offer->click();
  EXPECT_FALSE(popup_visible(*world, "UI-Popup_Store"));
  EXPECT_TRUE(popup_visible(*world, "UI-Popup_Offerwall"));
  tap(*wall->Btn_Cancle);
  EXPECT_FALSE(popup_visible(*world, "UI-Popup_Offerwall"));
}

TEST_F(PlaceholderAdsTest, TheOfferwallRewardShowsTheStoredCreditsAndPaysNothing) {
  ASSERT_TRUE(show_popup(*world, "UI-Popup_OfferwallReward"));
  frames(1);
  auto* reward = engine::popups(*world).find("UI-Popup_OfferwallReward")->window<UI_Popup_OfferwallReward>();
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->Text_Reward->text(), "<sprite name=\"Icon_Apple\">0");
  EXPECT_FALSE(world->prefs().has_key("GiveCredits"));
  reward->Btn_Accept->click();
  EXPECT_FALSE(popup_visible(*world, "UI-Popup_OfferwallReward"));
  EXPECT_FALSE(world->prefs().has_key("GiveCredits"));
}

}  // namespace
}  // namespace pawspa::testing
