// The toy train on the shipped tables and designs: the reward values (held at the 32-bit
// maximum), a trip from the tap to the return after the game was closed, the reward kind kept
// over a restart, one credit per token burst, a tap while driving, and the ad: doubled, paid also
// when the popup has gone, and the buttons back when it closes unwatched.
#include <gtest/gtest.h>

#include <climits>

#include "engine/ui/popup.h"
#include "engine/ui/ui.h"
#include "game/core/resources_manager.h"
#include "game/core/time_manager.h"
#include "game/guests/guest_fixture.h"
#include "game/rooms/fixed_steps.h"
#include "game/progression/guide_quest_manager.h"
#include "game/rooms/hair/data_hair_train.h"
#include "game/rooms/hair/ui_popup_train_adventure.h"
#include "game/services/ad_manager.h"
#include "game/services/sdk_manager.h"

namespace pawspa::testing {
namespace {

TEST(TrainReward, GrowsWithTheOwnedRowsAndForApplesWithHonorHeldAtTheMaximum) {
  struct Case {
    int kind, rows;
    double honor;
    std::int32_t value;
  } cases[] = {{1, 2, 1234.9, 49360},   {2, 2, 1234.9, 400}, {3, 2, 1234.9, 100}, {1, 0, 1234.9, 0},
               {1, 3, 1e12, INT32_MAX}, {1, 1, -5, 0},       {0, 2, 10, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(UI_Popup_Train_Adventure::Reward_Value(c.kind, c.rows, c.honor), c.value) << c.kind << " " << c.honor;
  }
  EXPECT_EQ(UI_Popup_Train_Adventure::Doubled(49360), 98720);
  EXPECT_EQ(UI_Popup_Train_Adventure::Doubled(INT32_MAX), INT32_MAX);
}

class ToyTrain : public GuestFixture {
 protected:
  void SetUp() override {
    GuestFixture::SetUp();
    prepare();
  }
  // The salon open with two train rows owned, honor 1234.9, play running, no tutorial showing.
  void prepare() {
    engine::popups(*world).hide_all();
    gm().isGameInitialize = true;
    if (gm().Tutorial_Canvas) gm().Tutorial_Canvas->set_active(false);
    if (gm().Tutorial_Fade) gm().Tutorial_Fade->set_active(false);
    salon().Cheat_HairOpen();
    for (std::size_t k = 0; k < 2; ++k) tables().hair_object.List_Hair_Train.at(k).Hair_get = 1;
    salon().Object_Hair_Rail->set_active(true);
    user().UserData_Honor = 1234.9;
    ResourcesManager::instance(*world)->Value_Honor = 1234.9;
    steps(1);
  }
  Data_User& user() { return tables().user_data.UserData; }
  Data_Hair_Train& train() { return *salon()._Train; }
  void steps(int n) { fixed_steps(*world, n); }
  template <class F>
  double until(F done, double limit) {
    return fixed_steps_until(*world, done, limit);
  }
  void tap() {
    gm().Select_Scale(train().object());
    engine::PointerEvent e;
    e.over = true;
    train().on_pointer_up(e);
  }
  UI_Popup_Train_Adventure* popup() {
    return engine::popups(*world).is_visible(UI_Popup_Train_Adventure::kPopup)
               ? UI_Popup_Train_Adventure::instance(*world)
               : nullptr;
  }
  // A returned train with a reward of `kind` waiting.
  void waiting(int kind) {
    user().UserData_TrainAdventure_Reward = kind;
    user().UserData_TrainAdventure_Time = 0;
    train().Train_Arrived();
  }
  int balance(int kind) {
    auto& r = *ResourcesManager::instance(*world);
    return kind == 1 ? r.Value_Apple : kind == 2 ? r.Value_Churu : r.Value_Wool;
  }
};

TEST_F(ToyTrain, ATripLeavesReturnsAfterTheGameWasClosedAndItsRewardKindSurvivesARestart) {
  ASSERT_TRUE(train().tap_area());
  tap();
  EXPECT_EQ(user().UserData_TrainAdventure_Time, Data_Hair_Train::kTripSeconds);
  EXPECT_EQ(user().UserData_TrainAdventure_Reward, 0);
  EXPECT_FALSE(train().tap_area());
  EXPECT_TRUE(train().m_Train_Effect->active_self());
  steps(5);
  // A second release while it drives does nothing.
  const double left = user().UserData_TrainAdventure_Time;
  tap();
  EXPECT_LT(user().UserData_TrainAdventure_Time, Data_Hair_Train::kTripSeconds);
  EXPECT_LE(user().UserData_TrainAdventure_Time, left);
  run(10);
  EXPECT_FALSE(train().object().active_self()) << "hidden once out";
  EXPECT_NEAR(train().object().transform().local_position.x, Data_Hair_Train::kOutX, 1e-6);

  // Closed for longer than the trip has left.
  user().UserData_TrainAdventure_Time = 50;
  TimeManager::instance(*world)->offline_time = 100;
  salon().Check_OfflineTime();
  EXPECT_DOUBLE_EQ(user().UserData_TrainAdventure_Time, 0.1);
  until([&] { return train().object().active_self(); }, 1);
  EXPECT_EQ(user().UserData_TrainAdventure_Time, 0);
  EXPECT_EQ(train().object().transform().local_scale.x, Data_Hair_Train::kScale) << "facing back";
  const double back = until([&] { return user().UserData_TrainAdventure_Reward != 0; }, 20);
  EXPECT_NEAR(back, 10.3, 0.1);
  const int kind = user().UserData_TrainAdventure_Reward;
  EXPECT_GE(kind, 1);
  EXPECT_LE(kind, 3);
  EXPECT_TRUE(train().m_Train_Reward->active_self());
  EXPECT_TRUE(train().tap_area());
  EXPECT_FALSE(train().m_Train_Effect->active_self());

  // A restart drives it back again with the same kind.
  settle();
  start(engine::DateTime::from_civil_or_min({2024, 6, 15, 15, 10, 0}));
  prepare();
  run(11);
  EXPECT_EQ(user().UserData_TrainAdventure_Reward, kind);
  EXPECT_TRUE(train().m_Train_Reward->active_self());
}

TEST_F(ToyTrain, TakingTheRewardCreditsItOnceWhenTheFirstTokenLandsAndPutsTheTrainAtRest) {
  for (int kind : {1, 2, 3}) {
    SCOPED_TRACE(kind);
    waiting(kind);
    const int before = balance(kind);
    tap();
    ASSERT_NE(popup(), nullptr);
    EXPECT_FALSE(train().tap_area());
    const int value = popup()->reward_value;
    EXPECT_EQ(value, kind == 1 ? 49360 : kind == 2 ? 400 : 100);
    popup()->Get_TrainReward();
    EXPECT_EQ(popup(), nullptr);
    run(0.5);
    tap();  // while the tokens fly: the popup does not open again
    EXPECT_EQ(popup(), nullptr);
    run(2.0);
    EXPECT_EQ(balance(kind), before + value) << "credited once";
    EXPECT_EQ(user().UserData_TrainAdventure_Reward, 0);
    EXPECT_EQ(user().UserData_TrainAdventure_Time, 0);
    EXPECT_TRUE(train().tap_area());
    EXPECT_FALSE(train().m_Train_Reward->active_self());
    run(3.0);
    EXPECT_EQ(balance(kind), before + value);
  }
}

TEST_F(ToyTrain, TheAdDoublesTheRewardAlsoWhenThePopupHasGoneAndAnUnwatchedAdGivesTheButtonsBack) {
  waiting(1);
  tap();
  ASSERT_NE(popup(), nullptr);
  popup()->Get_TrainReward_To_Ad();
  EXPECT_FALSE(popup()->Btn_Reward->interactable);
  EXPECT_FALSE(popup()->Btn_ADReward->interactable);
  // The ad closes unwatched: both buttons come back.
  SdkManager::instance(*world)->pending.reset();
  steps(1);
  EXPECT_TRUE(popup()->Btn_Reward->interactable);
  EXPECT_TRUE(popup()->Btn_ADReward->interactable);

  // Asked again, then the popup is closed by the back key: the train can be tapped again.
  popup()->Get_TrainReward_To_Ad();
  engine::popups(*world).hide(UI_Popup_Train_Adventure::kPopup);
  steps(1);
  EXPECT_TRUE(train().tap_area());
  const int before = balance(1);
  auto& ads = *ADManager::instance(*world);
  ASSERT_EQ(ads.AD_Placement, ADType::TrainReward);
  ads.List_Reward_Complete();  // the ad reported watched
  EXPECT_FALSE(train().tap_area());
  run(2.5);
  EXPECT_EQ(balance(1), before + 98720);
  EXPECT_EQ(user().UserData_TrainAdventure_Reward, 0);
  ads.List_Reward_Complete();  // a repeated answer pays nothing more
  run(2.5);
  EXPECT_EQ(balance(1), before + 98720);
}

TEST_F(ToyTrain, TapsAreIgnoredWhileAPopupShowsOrDuringTheTutorialAndADepartureCountsTheAilyQuest) {
  // Aily quest 112 is the current one; the train's guide arrow shows.
  Data_AilyQuest* tap_quest = nullptr;
  for (auto& q : tables().aily_quest.List_AilyQuest) {
    q.Aily_Clear_Check = q.index < Data_Hair_Train::kAilyQuest ? 1 : 0;
    if (q.index == Data_Hair_Train::kAilyQuest) tap_quest = &q;
  }
  ASSERT_NE(tap_quest, nullptr);
  const int before = tap_quest->Aily_Now_Value;
  auto* guide = GuideQuestManager::instance(*world);
  ASSERT_NE(guide->GuideArrow_Train, nullptr);
  guide->GuideArrow_Train->set_active(true);
  engine::popups(*world).show("UI-Popup_Menu");
  tap();
  EXPECT_EQ(user().UserData_TrainAdventure_Time, 0);
  engine::popups(*world).hide_all();
  ASSERT_NE(gm().Tutorial_Canvas, nullptr);
  gm().Tutorial_Canvas->set_active(true);
  steps(1);
  tap();
  EXPECT_EQ(user().UserData_TrainAdventure_Time, 0);
  gm().Tutorial_Canvas->set_active(false);
  steps(1);
  tap();
  EXPECT_EQ(user().UserData_TrainAdventure_Time, Data_Hair_Train::kTripSeconds);
  EXPECT_EQ(tap_quest->Aily_Now_Value, before + 1);
  EXPECT_FALSE(guide->GuideArrow_Train->active_self());
}

}  // namespace
}  // namespace pawspa::testing
