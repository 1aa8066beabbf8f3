// The quest window on the shipped quest rows: the daily rows in their three groups and the bonus
// count, the short apple counts, the claims (each pays once, after its flyer lands), the ad bonus
// offer (twice for a watched ad, once for a cancel, nothing for a late answer) and the tab dots.
#include <gtest/gtest.h>

#include "engine/ui/popup.h"
#include "game/core/resources_manager.h"
#include "game/progression/progression_rows.h"
#include "game/progression/spa_fixture.h"
#include "game/progression/ui_popup_achievement_bonus.h"
#include "game/progression/ui_quest.h"
#include "game/services/ad_manager.h"

namespace pawspa::testing {
namespace {

// Opens the quest window on prepared table rows, presses its buttons and checks the tables, the
// window and the balances. Daily rows are listed as soon as the window opens, so tests prepare
// them first; achievement rows are built over the following waits, so tests run a second before
// using them. Items on both pages point back to their table row by position, and daily position 0
// is the bonus row. A plain claim marks its row at once and pays when its flyer lands, while an
// achievement with the ad flag goes through the bonus offer first.
class QuestWindow : public SpaFixture {
 protected:
  void SetUp() override {
    SpaFixture::SetUp();
    // Clears the shipped acceptance so that the daily page lists only the rows a test accepts
    // itself.
    for (auto& r : daily()) r.Daily_Quest_Accept = 0;
  }
  std::vector<Data_DailtyQuest>& daily() { return tables().daily_quest.List_Daily_Quest; }
  std::vector<Data_Achievement>& achievements() { return tables().achievement_quest.List_Achievement_Quest; }
  // Takes a position in the list, not a quest index. A negative count means the row's own goal, so
  // accept(3, -1) makes a claimable row, accept(1, 0) a running one and accept(5, -1, 1) a claimed
  // one.
  void accept(int position, int count, int complete = 0) {
    auto& r = daily().at(static_cast<std::size_t>(position));
    r.Daily_Quest_Accept = 1;
    r.Daily_Quest_Count = count < 0 ? r.Daily_Quest_Max_Count : count;
    r.Daily_Quest_Complete = complete;
  }
  UI_Quest& open() {
    engine::Popup* p = engine::popups(*world).show(UI_Quest::kPopup);
    EXPECT_NE(p, nullptr);
    return *p->window<UI_Quest>();
  }
  // Reads one int member from each item in display order through a pointer to member, so the same
  // helper can check the sorting of both pages.
  template <class Item>
  static std::vector<int> nums(const std::vector<engine::GameObject*>& rows, int Item::*num) {
    std::vector<int> out;
    for (auto* o : rows) out.push_back(o->get_component<Item>()->*num);
    return out;
  }
  // Searches by Daily_num because the window sorts its items, so a table position says nothing
  // about the place in List_Daily. A miss is recorded as a failure, and the first item only serves
  // to return a valid reference.
  UI_Daily_Quest& daily_row(UI_Quest& q, int position) {
    for (auto* o : q.List_Daily)
      if (auto* d = o->get_component<UI_Daily_Quest>(); d->Daily_num == position) return *d;
    ADD_FAILURE() << "no daily row " << position;
    return *q.List_Daily.front()->get_component<UI_Daily_Quest>();
  }
  // Achievement items appear over time, so the window has to run before this search can find its
  // row.
  UI_Achievement_Quest& achievement_row(UI_Quest& q, int position) {
    for (auto* o : q.List_Achievemnt)
      if (auto* a = o->get_component<UI_Achievement_Quest>(); a->Achievement_num == position) return *a;
    ADD_FAILURE() << "no achievement row " << position;
    return *q.List_Achievemnt.front()->get_component<UI_Achievement_Quest>();
  }
  // Returns whether the button accepted the press, which lets tests prove that a disabled button
  // or one on a hidden page does nothing.
  static bool press(engine::GameObject* button) { return button->get_component<engine::Button>()->click(); }
  ResourcesManager& money() { return *ResourcesManager::instance(*world); }
  // The first achievement row of a reward code and ad flag, made claimable.
  int claimable_achievement(int reward, int ad) {
    for (std::size_t i = 0; i < achievements().size(); ++i) {
      auto& r = achievements()[i];
      if (r.Achievement_Quest_Reward != reward || r.Achievement_Quest_Reward_Ad != ad) continue;
      // Raises only the count, leaving the claimed flag alone, and returns the position in the
      // table, which is what Achievement_num holds.
      r.Achievement_Quest_Count = r.Achievement_Quest_Max_Count;
      return static_cast<int>(i);
    }
    ADD_FAILURE() << "no achievement with reward " << reward << " and ad " << ad;
    return 0;
  }
};

TEST_F(QuestWindow, DailyRowsComeClaimableThenRunningThenClaimedAndTheBonusCountsClaims) {
  accept(1, 0);
  accept(3, -1);
  accept(5, -1, 1);
  accept(7, 0);
  accept(9, -1);
  daily()[2].Daily_Quest_Complete = 1;  // claimed but no longer accepted: counts for the bonus only
  UI_Quest& q = open();
  // Rows 3 and 9 are full, 1 and 7 are running and 5 is claimed; within a group the table order is
  // kept. Row 2 is missing because it is not accepted.
  EXPECT_EQ(nums(q.List_Daily, &UI_Daily_Quest::Daily_num), (std::vector<int>{3, 9, 1, 7, 5}));
  // Opening the window brings the bonus count up to date: claimed rows 2 and 5 make 2.
  EXPECT_EQ(daily()[0].Daily_Quest_Count, 2);
  EXPECT_EQ(q.bonus()->parts.Progress_Text->text(), "2 / " + std::to_string(daily()[0].Daily_Quest_Max_Count));

  const auto& claimable = daily_row(q, 3).parts;
  EXPECT_EQ(claimable.Reward_Text->text(), "Claim");
  EXPECT_TRUE(claimable.Reward_Complete->get_component<engine::Button>()->interactable);
  EXPECT_FALSE(claimable.Quest_Complete->active_self());
  const auto& running = daily_row(q, 1).parts;
  EXPECT_FALSE(running.Reward_Complete->get_component<engine::Button>()->interactable);
  EXPECT_EQ(running.Reward_Complete->get_component<engine::Image>()->sprite, running.Reward_Btn_Sprite[0]);
  EXPECT_EQ(running.Progress_Text->text(), "0 / " + std::to_string(daily()[1].Daily_Quest_Max_Count));
  const auto& claimed = daily_row(q, 5).parts;
  EXPECT_FALSE(claimed.Reward_Complete->active_self());
  EXPECT_TRUE(claimed.Quest_Complete->active_self());
  EXPECT_EQ(daily_row(q, 3).parts.Reward_Value_Text->text(), "<sprite=0>" + std::to_string(daily()[3].Daily_Quest_Reward_Value));

  // Achievements come after the first wait, one per wait, in the same three groups.
  EXPECT_TRUE(q.List_Achievemnt.empty());
  // Changed after the window opened but before any achievement item exists, so the items are still
  // built and sorted from these values.
  achievements()[4].Achievement_Quest_Count = achievements()[4].Achievement_Quest_Max_Count;
  achievements()[2].Achievement_Quest_Complete = 1;
  run(0.015);
  EXPECT_LE(q.List_Achievemnt.size(), 1u);
  run(1.0);
  ASSERT_EQ(q.List_Achievemnt.size(), achievements().size());
  const auto order = nums(q.List_Achievemnt, &UI_Achievement_Quest::Achievement_num);
  // Full row 4 comes first, row 0 leads the running rows and claimed row 2 ends the list.
  EXPECT_EQ(order.front(), 4);
  EXPECT_EQ(order[1], 0);
  EXPECT_EQ(order.back(), 2);
}

TEST_F(QuestWindow, ADailyClaimRaisesTheBonusAtOnceAndPaysOnceWhenItsFlyerLands) {
  accept(3, -1);
  daily()[3].Daily_Quest_Reward_Type = 0;
  const int reward = daily()[3].Daily_Quest_Reward_Value;
  UI_Quest& q = open();
  const double honor = money().Value_Honor;
  UI_Daily_Quest& row = daily_row(q, 3);
  ASSERT_TRUE(press(row.parts.Reward_Complete));
  EXPECT_EQ(daily()[3].Daily_Quest_Complete, 1);
  EXPECT_EQ(saved("JsonData_99_Daily_Quest_List")[3].value("Daily_Quest_Complete", 0), 1);
  EXPECT_EQ(daily()[0].Daily_Quest_Count, 1);
  EXPECT_EQ(q.bonus()->parts.Progress_Text->text(), "1 / " + std::to_string(daily()[0].Daily_Quest_Max_Count));
  EXPECT_FALSE(press(row.parts.Reward_Complete)) << "the claim button is off after the claim";
  // Calls the handler directly to get past the disabled button, so the handler itself must refuse
  // a claimed row. The final balance, up by exactly one reward, shows that no second flyer was
  // sent.
  row.Daily_Complete();  // even a direct second call pays nothing
  EXPECT_DOUBLE_EQ(money().Value_Honor, honor) << "paid only when the flyer lands";
  run(1.0);
  EXPECT_DOUBLE_EQ(money().Value_Honor, honor + reward);
}

TEST_F(QuestWindow, TheBonusPaysItsValueInHonorWhateverItsType) {
  for (int p : {1, 3, 5, 7, 9}) accept(p, -1, 1);
  // Type 0 is honor, so a different type shows that the bonus ignores this field. Wool is watched
  // too, to catch a payment in another currency.
  daily()[0].Daily_Quest_Reward_Type = 2;
  const int reward = daily()[0].Daily_Quest_Reward_Value;
  UI_Quest& q = open();
  EXPECT_EQ(daily()[0].Daily_Quest_Count, 5);
  const double honor = money().Value_Honor;
  const int wool = money().Value_Wool;
  ASSERT_TRUE(press(q.bonus()->parts.Reward_Complete));
  EXPECT_EQ(daily()[0].Daily_Quest_Complete, 1);
  EXPECT_TRUE(q.bonus()->parts.Quest_Complete->active_self());
  run(1.0);
  EXPECT_DOUBLE_EQ(money().Value_Honor, honor + reward);
  EXPECT_EQ(money().Value_Wool, wool);
}

TEST(QuestValues, ApplesAreWrittenShortRoundingHalvesAway) {
  // The unit is chosen before rounding, so 999999 stays in thousands and becomes 1000K rather than
  // 1M. Halves round up: 1500 gives 2K and 2500000 gives 3M, where rounding halves to even would
  // give 2M.
  struct Case {
    double value;
    const char* shown;
  } cases[] = {{0, "0"},          {999, "999"},         {1000, "1K"},        {1499, "1K"},
               {1500, "2K"},      {12345, "12K"},       {999999, "1000K"},   {1000000, "1M"},
               {2500000, "3M"},   {2499999, "2M"}};
  for (const auto& c : cases) EXPECT_EQ(ConvertValue(c.value), c.shown) << c.value;
}

TEST_F(QuestWindow, OnlyApplesAchievementsShowShortCounts) {
  // A value of -1 means no such row was found, and the assertions below stop the test before it
  // could be used as a position.
  int apples = -1, honor = -1;
  for (std::size_t i = 0; i < achievements().size(); ++i) {
    if (achievements()[i].Achievement_Quest_Type == 1 && apples < 0) apples = static_cast<int>(i);
    if (achievements()[i].Achievement_Quest_Type == 5 && honor < 0) honor = static_cast<int>(i);
  }
  ASSERT_GE(apples, 0);
  ASSERT_GE(honor, 0);
  // Both rows get the same numbers, so only their type can explain why one reads 12K / 1M and the
  // other shows the full digits.
  for (int k : {apples, honor}) {
    achievements()[static_cast<std::size_t>(k)].Achievement_Quest_Count = 12345;
    achievements()[static_cast<std::size_t>(k)].Achievement_Quest_Max_Count = 1000000;
  }
  UI_Quest& q = open();
  run(1.0);
  EXPECT_EQ(achievement_row(q, apples).parts.Progress_Text->text(), "12K / 1M");
  EXPECT_EQ(achievement_row(q, honor).parts.Progress_Text->text(), "12345 / 1000000");
}

class AchievementBonus : public QuestWindow {
 protected:
  // Leaves each test with the offer already open over a claimed press. The order matters: the
  // achievement items need the second of run time, their page must be selected before it takes
  // presses, and the wool balance is read before the claim. A failed ASSERT here keeps the test
  // body from running with null pointers.
  void SetUp() override {
    QuestWindow::SetUp();
    world->prefs().set_int("TutorialFinish", 1);
    position = claimable_achievement(2, 1);  // the ad-doubled rows pay wool
    reward = achievements()[static_cast<std::size_t>(position)].Achievement_Quest_Reward_Value;
    UI_Quest& q = open();
    run(1.0);
    q.SelectMenu(1);
    row = &achievement_row(q, position);
    wool = money().Value_Wool;
    ASSERT_TRUE(press(row->parts.Reward_Complete));
    offer = UI_Popup_AchievementBonus::instance(*world);
    ASSERT_NE(offer, nullptr);
  }
  // Delivers the ad's answer directly, without playing an ad, so a test can choose whether it
  // arrives before or after a cancel.
  void watched() { ADManager::instance(*world)->List_Reward_Complete(); }
  int position = 0, reward = 0;
  int wool = 0;
  // Both pointers refer to objects that belong to the world's window and popup; the fixture does
  // not own them.
  UI_Achievement_Quest* row = nullptr;
  UI_Popup_AchievementBonus* offer = nullptr;
};

TEST_F(AchievementBonus, AWatchedAdPaysTwiceAndTheOfferStaysOpenUntilThen) {
  // Pressing the claim only opened the offer, so the row is still unclaimed until the ad or the
  // cancel settles it.
  EXPECT_EQ(achievements()[static_cast<std::size_t>(position)].Achievement_Quest_Complete, 0);
  ASSERT_TRUE(press(offer->Btn_Ads));
  EXPECT_TRUE(engine::popups(*world).is_visible(UI_Popup_AchievementBonus::kPopup));
  watched();
  EXPECT_FALSE(engine::popups(*world).is_visible(UI_Popup_AchievementBonus::kPopup));
  EXPECT_EQ(achievements()[static_cast<std::size_t>(position)].Achievement_Quest_Complete, 1);
  run(1.0);
  EXPECT_EQ(money().Value_Wool, wool + 2 * reward);
}

TEST_F(AchievementBonus, CancelWorksOnlyAfterTwoSecondsAndPaysOnceEvenWithALateAdAnswer) {
  EXPECT_EQ(offer->Btn_Cancle->transform().local_scale.x, 0);
  EXPECT_FALSE(press(offer->Btn_Cancle));
  // Stops just short of the 2 s wait. The further 0.2 s below brings the total to 2.1 s, when the
  // button has grown to full size and accepts a press.
  run(1.9);
  EXPECT_FALSE(press(offer->Btn_Cancle));
  // Starts an ad while the cancel button is still off, so that an answer is outstanding when the
  // cancel is pressed.
  ASSERT_TRUE(press(offer->Btn_Ads));
  run(0.2);
  EXPECT_EQ(offer->Btn_Cancle->transform().local_scale.x, 1);
  ASSERT_TRUE(press(offer->Btn_Cancle));
  EXPECT_FALSE(engine::popups(*world).is_visible(UI_Popup_AchievementBonus::kPopup));
  watched();  // the ad answer arrives after the cancel
  run(1.0);
  // The cancel pays one reward. If the late answer paid as well, its double reward would bring the
  // total to three.
  EXPECT_EQ(money().Value_Wool, wool + reward);
  EXPECT_EQ(achievements()[static_cast<std::size_t>(position)].Achievement_Quest_Complete, 1);
}

TEST_F(QuestWindow, AnAchievementWithoutTheAdFlagPaysAtOnceAndTheTabDotsFollowTheTables) {
  const int position = claimable_achievement(1, 0);
  // The rows were written directly, so isComplete has to be worked out again before the tab dots
  // can show it. The daily table gets the same call below.
  tables().achievement_quest.Check_Complete();
  accept(3, -1);
  daily()[3].Daily_Quest_Reward_Type = 0;  // honor, so only the achievement pays apples
  tables().daily_quest.Check_Complete();
  UI_Quest& q = open();
  run(1.0);
  EXPECT_TRUE(q.Quest_Daily_Point->active_self());
  EXPECT_TRUE(q.Quest_Achievement_Point->active_self());
  const int apples = money().Value_Apple;
  ASSERT_TRUE(press(daily_row(q, 3).parts.Reward_Complete));
  EXPECT_FALSE(press(achievement_row(q, position).parts.Reward_Complete)) << "the hidden page takes no press";
  q.SelectMenu(1);
  ASSERT_TRUE(press(achievement_row(q, position).parts.Reward_Complete));
  // Without the ad flag the claim never brings up an offer, so there is no instance to find.
  EXPECT_EQ(UI_Popup_AchievementBonus::instance(*world), nullptr);
  run(kFrame * 2);
  EXPECT_FALSE(q.Quest_Daily_Point->active_self());
  // Compared with the table's flag instead of a fixed false, because other achievement rows may
  // still be claimable after this claim.
  EXPECT_EQ(q.Quest_Achievement_Point->active_self(), tables().achievement_quest.isComplete);
  run(1.0);
  EXPECT_EQ(money().Value_Apple, apples + achievements()[static_cast<std::size_t>(position)].Achievement_Quest_Reward_Value);

  EXPECT_FALSE(q.Quest_Daily->active_self());
  EXPECT_TRUE(q.Quest_Achievement->active_self());
  // Sprite 0 marks the selected tab and sprite 1 the other one, so the two buttons must have
  // swapped together with their pages.
  EXPECT_EQ(q.Btn_Achievement->sprite, q.Sprite_Menu_Achievement[0]);
  EXPECT_EQ(q.Btn_Daily->sprite, q.Sprite_Menu_Daily[1]);
}

}  // namespace
}  // namespace pawspa::testing
