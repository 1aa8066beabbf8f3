// The space rabbit's visit on the shipped tables and designs: the UFO counts from its arrival to
// its recall and turns back when called while it leaves; which endings enter the rabbit in the
// book; and a right answer after the one-more-try ad pays as a first one.
#include <gtest/gtest.h>

#include "engine/ui/popup.h"
#include "engine/ui/ui.h"
#include "game/core/resources_manager.h"
#include "game/guests/guest_special_spacerabbit.h"
#include "game/guests/pooling_guest.h"
#include "game/guests/special_guest_manager.h"
#include "game/guests/ui_minigame_spacerabbit.h"
#include "game/guests/ui_special_story.h"
#include "game/progression/spa_fixture.h"
#include "game/services/ad_manager.h"

namespace pawspa::testing {
namespace {

class SpaceRabbit : public SpaFixture {
 protected:
  void SetUp() override {
    SpaFixture::SetUp();
    gm().isGameInitialize = true;
    for (auto* g : pool().List_Guest) g->Exit_Guest();
    rabbit_row()->Guest_Open = 1;
  }
  Pooling_Guest& pool() { return *Pooling_Guest::instance(*world); }
  Guest_Special_Spaceship& ship() { return *pool().Special_Guest_SpaceShip; }
  Guest_Special_Spacerabbit& rabbit() { return *pool().Special_Guest_SpaceRabbit; }
  UI_Special_Story& story() {
    return *SpecialGuestManager::instance(*world)->SpecialStory_Canvas->get_component<UI_Special_Story>();
  }
  engine::PopupLayer& popups() { return engine::popups(*world); }
  // The special kind's row (the last special row of look 10, as the book takes it).
  Data_Guest* rabbit_row() {
    auto& rows = tables().guest.List_Guest_Normal;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
      if (it->Guest_Type == 1 && it->Guest_Sprite_Num == 10) return &*it;
    return nullptr;
  }
  // The spawner's start: the UFO at (0, 10), shown, invited; after the drop it is leaving.
  void visit() {
    ship().object().set_position({0, 10, 0});
    ship().object().set_active(true);
    ship().data_special = GuestRowRef(*world, *rabbit_row());
    ship().Invite_Special_Guest();
    ASSERT_TRUE(world->run_until([&] { return ship().flight() == 1; }, 15 * 60, kFrame)) << "the UFO leaves after the drop";
  }
  UI_Minigame_SpaceRabbit& quiz() {
    auto* q = UI_Minigame_SpaceRabbit::instance(*world);
    EXPECT_NE(q, nullptr);
    return *q;
  }
  // Into the answer phase of a quiz the rabbit starts.
  void to_answers() {
    rabbit().Start_Minigame();
    run(3.6);
    ASSERT_STREQ(quiz().phase(), "answer");
  }
  template <class Window>
  Window& window(const char* popup) {
    auto* p = popups().show(popup);
    EXPECT_NE(p, nullptr) << popup;
    return *p->object().get_component<Window>();
  }
};

TEST_F(SpaceRabbit, CancellingWhileTheUfoLeavesTurnsItBackAndTheVisitEnds) {
  visit();
  EXPECT_EQ(gm().SpecialGuest_Count, 1);
  rabbit().Cancle_Spacerabbit();
  EXPECT_EQ(gm().SpecialGuest_Count, 0);
  EXPECT_EQ(ship().flight(), 2);  // the recall, from where it was
  EXPECT_TRUE(ship().object().active_self());
  run(20);
  EXPECT_FALSE(rabbit().object().active_self());
  EXPECT_FALSE(ship().object().active_self());
  EXPECT_EQ(gm().SpecialGuest_Count, 0);
  EXPECT_EQ(rabbit_row()->Guest_Get, 0);
}

TEST_F(SpaceRabbit, OnlyDecliningTheAdOfferEntersTheRabbitInTheBook) {
  struct Case {
    const char* name;
    int entered;
  };
  for (const Case c : {Case{"quiz offer declined", 0}, Case{"quiz cancelled", 0}, Case{"ad offer declined", 1}}) {
    SCOPED_TRACE(c.name);
    rabbit_row()->Guest_Get = 0;
    visit();
    const std::string name = c.name;
    if (name == "quiz offer declined") {
      window<UI_SpecialGuest_SpaceRabbit>(UI_SpecialGuest_SpaceRabbit::kPopup).Special_Cancle();
    } else if (name == "quiz cancelled") {
      rabbit().Start_Minigame();
      quiz().Cancle_Game();
    } else {
      window<UI_SpecialGuest_SpaceRabbitToAd>(UI_SpecialGuest_SpaceRabbitToAd::kPopup).Special_Cancle();
    }
    EXPECT_EQ(rabbit_row()->Guest_Get, c.entered);
    EXPECT_EQ(gm().SpecialGuest_Count, 0);
    popups().hide_all();
    run(20);
    EXPECT_FALSE(rabbit().object().active_self());
  }
}

TEST_F(SpaceRabbit, ARightAnswerAfterTheAdPaysAsAFirstOne) {
  auto& res = *ResourcesManager::instance(*world);
  tables().user_data.UserData.UserData_Honor = res.Value_Honor = 7.99;
  visit();
  to_answers();
  quiz().Select_Answer((quiz().Quiz_Answer + 1) % 3);  // a miss
  EXPECT_EQ(rabbit().replay_game, 1);
  EXPECT_EQ(story().shown_list(), 5200);
  story().Story_Skip();
  ASSERT_TRUE(popups().is_visible(UI_SpecialGuest_SpaceRabbitToAd::kPopup));
  window<UI_SpecialGuest_SpaceRabbitToAd>(UI_SpecialGuest_SpaceRabbitToAd::kPopup).Special_Minigame();
  EXPECT_TRUE(popups().is_visible(UI_SpecialGuest_SpaceRabbitToAd::kPopup));  // it stays while the ad runs
  ADManager::instance(*world)->List_Reward_Complete();
  EXPECT_FALSE(popups().is_visible(UI_SpecialGuest_SpaceRabbitToAd::kPopup));
  const int before = res.Value_Apple;
  run(3.6);
  ASSERT_STREQ(quiz().phase(), "answer");
  // The button bound to the right answer, wherever the shuffle put it.
  const auto& order = quiz().Btn_Answer;
  const auto at = std::find(order.begin(), order.end(), quiz().Quiz_Answer) - order.begin();
  quiz().Answer_Btn[static_cast<std::size_t>(at)]->get_component<engine::Button>()->click();
  EXPECT_EQ(story().shown_list(), 5300);
  story().Story_Skip();
  EXPECT_EQ(rabbit_row()->Guest_Get, 1);
  run(3);
  EXPECT_EQ(res.Value_Apple, before + 140);
}

TEST_F(SpaceRabbit, TwoTimeoutsSendTheRabbitHomeUnpaid) {
  auto& res = *ResourcesManager::instance(*world);
  tables().user_data.UserData.UserData_Honor = res.Value_Honor = 7.99;
  const int before = res.Value_Apple;
  visit();
  to_answers();
  run(5.2);  // time is up: the first miss
  EXPECT_EQ(story().shown_list(), 5200);
  story().Story_Skip();
  window<UI_SpecialGuest_SpaceRabbitToAd>(UI_SpecialGuest_SpaceRabbitToAd::kPopup).Special_Minigame();
  ADManager::instance(*world)->List_Reward_Complete();
  run(3.6);
  ASSERT_STREQ(quiz().phase(), "answer");
  run(5.2);  // and the second
  EXPECT_EQ(story().shown_list(), 5400);
  story().Story_Skip();
  run(3);
  EXPECT_EQ(res.Value_Apple, before);
  EXPECT_EQ(rabbit_row()->Guest_Get, 1);  // home by the book's door
  EXPECT_EQ(gm().SpecialGuest_Count, 0);
}

}  // namespace
}  // namespace pawspa::testing
