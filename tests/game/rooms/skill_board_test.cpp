// The skill board, its window and the skill detail window on the shipped tables: the badges,
// the board taps by their paths, the rows' opening and marks, the guide arrows, learning and
// upgrading, and the detail window's views.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/tutorial_probe.h"
#include "game/core/small_behaviours.h"
#include "engine/ui/popup.h"
#include "engine/ui/ui.h"
#include "game/core/resources_manager.h"
#include "game/progression/guide_quest_manager.h"
#include "game/progression/quest_line_checks.h"
#include "game/progression/spa_fixture.h"
#include "game/progression/tutorial_manager.h"
#include "game/rooms/skills/ui_popup_massage_skill.h"
#include "game/rooms/skills/ui_popup_massage_skill_info.h"
#include "game/rooms/skills/ui_popup_massage_skill_open.h"
#include "game/services/sdk_manager.h"

namespace pawspa::testing {
namespace {

// Fixture for the skill board tests. Its helpers reach the live game objects and the loaded tables
// through the world, so a change to a returned reference changes what the game itself reads. The
// window and the detail window are given as pointers because each can be null before its popup has
// been made. Tests tap the board or call a row or detail method, let time run where rows or badges
// need it, then compare the tables, the save and the popups.
class SkillBoard : public SpaFixture {
 protected:
  UI_Popup_Massage_Skill_Open& board() { return *UI_Popup_Massage_Skill_Open::instance(*world); }
  ResourcesManager& res() { return *ResourcesManager::instance(*world); }
  std::vector<Data_Skill_Massage>& skills() { return tables().skill_massage.List_Skill_Massage; }
  engine::PopupLayer& popups() { return engine::popups(*world); }
  UI_Popup_Massage_Skill* window() { return UI_Popup_Massage_Skill::instance(*world); }
  UI_Popup_Massage_Skill_Info* info() { return UI_Popup_Massage_Skill_Info::instance(*world); }
  // Counts exact matches in the whole request log. The total is cumulative, so a second identical
  // request within one test reads as 2.
  int asked(const std::string& request) {
    const auto& r = SdkManager::instance(*world)->requests;
    return static_cast<int>(std::count(r.begin(), r.end(), request));
  }
  // Marks every row of the learn-skill chapter as done, so that taps and learning behave as in
  // ordinary play instead of moving the tutorial on.
  void learn_chapter_done() {
    for (auto& r : tables().tutorial.Tutorial_LearnSkill) r.Tutorial_Get = 1;
  }
  // A press and release on the board.
  void tap_board() {
    engine::PointerEvent e;
    e.over = true;
    board().on_pointer_down(e);
    board().on_pointer_up(e);
  }
  // The window must exist already. A row that has not been made yet makes at() throw instead of
  // reading past the list.
  UI_Massage_Skill& row(int k) { return *window()->List_Massage_Skills.at(static_cast<std::size_t>(k))->get_component<UI_Massage_Skill>(); }
  // Opens the board window in play and lets every row be made.
  void open_board() {
    // Without this flag the board opens only through the tutorial's own gate, as the cases in
    // BoardTapsFollowTheirPaths show.
    gm().isGameInitialize = true;
    tap_board();
    // Rows are made one per hundredth of a second, so forty need about 0.4 s; half a second leaves
    // some room.
    run(0.5);
    ASSERT_NE(window(), nullptr);
    ASSERT_EQ(window()->List_Massage_Skills.size(), skills().size());
  }
  // Reads the skills back from the save, not from memory, so a test can tell a changed table from
  // a written one.
  std::vector<nlohmann::json> saved_skills() {
    std::vector<nlohmann::json> out;
    for (const auto& r : saved("JsonData_07_skill_massage")) out.push_back(r);
    return out;
  }
};

TEST_F(SkillBoard, HonorLightsTheBadgeAtOnceButTheRowOpensAndSavesAtTheNextBuild) {
  // With all the other skills learned, only skill 1 can light the badge.
  for (auto& r : skills()) r.Skill_massage_get = 1;
  skills()[1].Skill_massage_get = 0;
  res().Value_Honor = 0;
  // Leaves honor half a point below the requirement. The next 0.5 reaches it exactly, which shows
  // that equal honor is enough.
  res().Update_Honor("+", skills()[1].Skill_massage_honor - 0.5, 0);
  EXPECT_FALSE(board().skill_notice->active_self());
  res().Update_Honor("+", 0.5, 0);
  EXPECT_TRUE(board().skill_notice->active_self()) << "learnable, whatever the apples";
  // Gaining honor only lights the badge. The open flag stays 0 in memory and in the save until the
  // window builds the row.
  EXPECT_EQ(skills()[1].Skill_massage_open, 0);
  EXPECT_EQ(saved_skills().at(1)["Skill_massage_open"], 0);

  open_board();
  EXPECT_EQ(skills()[1].Skill_massage_open, 1);
  EXPECT_EQ(skills()[1].Skill_massage_notice, 1);
  EXPECT_EQ(saved_skills().at(1)["Skill_massage_open"], 1);
  EXPECT_TRUE(row(1).Skill_Notice->active_self());
  EXPECT_TRUE(row(1).button->interactable);
  // Skill 2 was marked learned above and is still locked, so the learned flag alone does not
  // unlock a row that has not opened.
  EXPECT_FALSE(row(2).button->interactable) << "honor short: locked";
  EXPECT_TRUE(row(2).Skill_Lock->active_self());
  EXPECT_LT(row(1).skill_icon->color.r, 1.0) << "not learned: grey";
}

TEST_F(SkillBoard, RowsComeOneEveryHundredthOfASecondAndTakeTapsMeanwhile) {
  learn_chapter_done();
  gm().isGameInitialize = true;
  tap_board();
  // At one row per 0.01 s this is about 20 rows. The range of 19 to 21 below allows for where the
  // frames happen to fall.
  run(0.205);
  ASSERT_NE(window(), nullptr);
  const auto made = window()->List_Massage_Skills.size();
  EXPECT_GE(made, 19u);
  EXPECT_LE(made, 21u);
  row(0).Open_Skill_Info();
  EXPECT_TRUE(popups().is_visible(UI_Popup_Massage_Skill_Info::kPopup));
  // The detail window now lies over the grid, and the remaining rows must still be made behind it:
  // 0.205 + 0.2 s is just past the 0.4 s that forty rows need.
  run(0.2);
  EXPECT_EQ(window()->List_Massage_Skills.size(), 40u) << "forty by 0.4 s";
  EXPECT_EQ(window()->List_Massage_Skills[39]->name(), "Skill_39");
}

TEST_F(SkillBoard, ASkillLearnedBeforeItOpensShowsNewOnceThenLosesIt) {
  // Learned but not open is a state that ordinary learning from an open row does not give, so it
  // is set by hand. Building the row then opens the skill and shows the mark.
  skills()[0].Skill_massage_get = 1;  // the tutorial's skip-all
  skills()[0].Skill_massage_open = 0;
  open_board();
  EXPECT_EQ(skills()[0].Skill_massage_open, 1);
  EXPECT_TRUE(row(0).Skill_Notice->active_self());
  // Checking the row a second time drops the mark, because by now the skill is both open and
  // learned. The icon keeps its full colour.
  row(0).Check_Skill();
  EXPECT_FALSE(row(0).Skill_Notice->active_self());
  EXPECT_DOUBLE_EQ(row(0).skill_icon->color.r, 1.0);
}

TEST_F(SkillBoard, BoardTapsFollowTheirPaths) {
  struct Case {
    const char* what;
    bool started, popup, story, flag, chapter_open;
    bool opens, scroll, step2;
  };
  // The first five flags are the state before the tap and the last three the expected result. In
  // the fifth row play has not started, but the flag is set and the chapter is open: the window
  // opens, scrolling is off and the tutorial steps on. In the sixth the chapter is done, so the
  // window still opens without scrolling but no step follows.
  const Case cases[] = {
      {"in play", true, false, false, false, false, true, true, false},
      {"a popup shows", true, true, false, false, false, false, false, false},
      {"a story runs", true, false, true, false, false, false, false, false},
      {"the tutorial without its flag", false, false, false, false, true, false, false, false},
      {"the tutorial with its flag", false, false, false, true, true, true, false, true},
      {"the flag after the chapter", false, false, false, true, false, true, false, false},
  };
  auto* tm = TutorialManager::instance(*world);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one world, so popups left by the previous case are closed first; an open one
    // would block the next tap.
    popups().hide(UI_Popup_Massage_Skill_Open::kPopup);
    popups().hide("UI-Popup_Option");
    run(0.1);
    auto* hole = tm->Tutorial_Alpha->get_component<AlphaModule>();
    ASSERT_NE(hole, nullptr);
    // Clears the width left by an earlier case, so a width of 165 after the tap can only come from
    // this tap.
    hole->alpha_width = 0;
    gm().isGameInitialize = c.started;
    gm().isStory = c.story;
    tm->Tutorial_MassageSkill = c.flag;
    // A row value of 0 leaves the chapter open and 1 closes it.
    for (auto& r : tables().tutorial.Tutorial_LearnSkill) r.Tutorial_Get = c.chapter_open ? 0 : 1;
    if (c.popup) popups().show("UI-Popup_Option");
    tap_board();
    EXPECT_EQ(gm().Select_Guest, nullptr) << "the selection ends";
    EXPECT_EQ(popups().is_visible(UI_Popup_Massage_Skill_Open::kPopup), c.opens);
    // Scrolling is checked only where the window opened, since in the other cases there may be no
    // window to ask.
    if (c.opens) {
      EXPECT_EQ(window()->Scroll_Skill->scroll_enabled, c.scroll);
    }
    EXPECT_EQ(hole->alpha_width == 165, c.step2) << "the hole moves to the first skill row";
    if (c.step2) {
      // The tap uses the flag up, so a second tap before play starts would need it set again.
      EXPECT_FALSE(tm->Tutorial_MassageSkill) << "the gate lets one tap through";
    }
  }
  gm().isStory = false;
}

TEST_F(SkillBoard, TheGuideArrowPointsAtItsSkillAndARowTapHidesIt) {
  auto* guide = GuideQuestManager::instance(*world);
  // A plain object stands in for the arrow in the room, so the test can see the board hide it when
  // the window's own arrow takes over.
  engine::GameObject& room_arrow = world->create_object("Room arrow");
  guide->GuideArrow_Massage_Skill = &room_arrow;
  guide->isGuide = true;
  // Makes quest 103 the current one of the guide line; the window's arrow shows for that quest,
  // here at the first row.
  make_current(*world, QuestLineKind::guide, 103);
  learn_chapter_done();
  open_board();
  EXPECT_FALSE(room_arrow.active_self());
  ASSERT_TRUE(window()->GuideArrow->active_self());
  EXPECT_FALSE(window()->Scroll_Skill->scroll_enabled);
  EXPECT_DOUBLE_EQ(window()->GuideArrow->transform().local_position.x, 165);
  // The arrow is in motion, so its exact height depends on the frame. 330 with a tolerance of 30.5
  // accepts 299.5 to 360.5, which covers the whole path.
  EXPECT_NEAR(window()->GuideArrow->transform().local_position.y, 330, 30.5) << "moving between 360 and 330";
  row(0).Open_Skill_Info();
  EXPECT_FALSE(window()->GuideArrow->active_self());
  EXPECT_FALSE(window()->Scroll_Skill->scroll_enabled) << "scrolling stays off";
  EXPECT_EQ(asked("ShowAd(2,805)"), 1);
  EXPECT_EQ(asked("ShowAd(7,701)"), 1) << "the detail window asks for its native picture";
  popups().hide(UI_Popup_Massage_Skill_Info::kPopup);
  // The request that follows the closing is looked for only after some frames have run.
  run(0.1);
  EXPECT_EQ(asked("ShowAd(8,702)"), 1);

  // A locked row: the honor toast with its requirement, and the interstitial again.
  row(5).Open_Skill_Info();
  EXPECT_FALSE(popups().is_visible(UI_Popup_Massage_Skill_Info::kPopup));
  // One request came from row 0 and one from this locked row, so a tap asks whether or not the
  // detail window opens.
  EXPECT_EQ(asked("ShowAd(2,805)"), 2);
}

TEST_F(SkillBoard, LearningTakesThePriceCountsOnceAndOneAppleShortChangesNothing) {
  learn_chapter_done();
  const int position = 3;  // skill 1003
  auto& skill = skills()[position];
  // No board window is built in this test, so nothing else would open the skill.
  skill.Skill_massage_open = 1;
  const int price = skill.Skill_massage_buy;
  auto& report = tables().report.List_Report.at(1);
  const int report_before = report.Report_Check_num;
  // Returns -1 when the table has no such row. Before and after would then both be -1, and the
  // check for one more would fail instead of passing unnoticed.
  auto achievement = [&] {
    for (const auto& r : tables().achievement_quest.List_Achievement_Quest)
      if (r.Achievement_Quest_Type == UI_Popup_Massage_Skill_Info::kSkillLearned) return r.Achievement_Quest_Count;
    return -1;
  };
  const int learned_before = achievement();
  // A guest kind waiting only for this skill opens with the learning.
  Data_Guest& kind = tables().guest.List_Guest_Normal.at(0);
  // The blank record drops the shipped requirements, leaving the skill as the only condition. The
  // requirement holds the skill's index (1003), not its position in the list (3).
  kind = Data_Guest{};
  kind.index = 999;
  kind.Guest_Require_Massage_01 = skill.index;
  auto* p = popups().show(UI_Popup_Massage_Skill_Info::kPopup);
  ASSERT_NE(p, nullptr);
  info()->Open_Skill_Info(position);
  EXPECT_TRUE(info()->Field_Learning_Info->active_self());
  // One apple below the price: the purchase must be refused as a whole, with the balance and the
  // learned flag untouched.
  res().Value_Apple = price - 1;
  info()->Buy_Skill();
  EXPECT_EQ(skill.Skill_massage_get, 0);
  EXPECT_EQ(res().Value_Apple, price - 1);
  EXPECT_TRUE(popups().is_visible("UI-Popup_EnoughApple"));
  EXPECT_TRUE(popups().is_visible(UI_Popup_Massage_Skill_Info::kPopup)) << "the window stays";
  popups().hide("UI-Popup_EnoughApple");

  // Exactly the price is enough and leaves a balance of 0.
  res().Value_Apple = price;
  info()->Buy_Skill();
  EXPECT_EQ(res().Value_Apple, 0);
  EXPECT_EQ(skill.Skill_massage_get, 1);
  EXPECT_EQ(saved_skills().at(position)["Skill_massage_get"], 1);
  EXPECT_EQ(report.Report_Check_num, report_before + 1);
  EXPECT_EQ(achievement(), learned_before + 1);
  EXPECT_EQ(kind.Guest_Open, 1) << "the guest kinds were checked";
  EXPECT_FALSE(popups().is_visible(UI_Popup_Massage_Skill_Info::kPopup));
  // The chapter was closed at the start, so learning must not start its next step again.
  EXPECT_NE(testsupport::tutorial_step(*world), "Tutorial_Skill_Step4") << "the chapter is done";
}

TEST_F(SkillBoard, TheSkillChapterStepsOnAtTheRowTapAndTheLearningAndClosesTheGrid) {
  auto* tm = TutorialManager::instance(*world);
  tm->Tutorial_MassageSkill = true;
  ASSERT_EQ(tables().tutorial.Tutorial_LearnSkill.at(0).Tutorial_Get, 0);
  // The board is tapped directly because open_board() would also start play, and this path has to
  // work through the tutorial flag alone.
  tap_board();
  run(0.5);
  ASSERT_NE(window(), nullptr);
  EXPECT_FALSE(window()->Scroll_Skill->scroll_enabled);
  row(0).Open_Skill_Info();
  EXPECT_EQ(testsupport::tutorial_step(*world), "Tutorial_Skill_Step3");
  // Learning in the tutorial still costs the full price, so the balance is set to exactly that.
  res().Value_Apple = skills()[0].Skill_massage_buy;
  info()->Buy_Skill();
  EXPECT_EQ(testsupport::tutorial_step(*world), "Tutorial_Skill_Step4");
  EXPECT_TRUE(tables().tutorial.is_done(130));
  EXPECT_EQ(testsupport::tutorial_shown(*world), 140);
  EXPECT_FALSE(popups().is_visible(UI_Popup_Massage_Skill_Open::kPopup)) << "the grid closes for the next step";
  EXPECT_FALSE(popups().is_visible(UI_Popup_Massage_Skill_Info::kPopup));
}

TEST_F(SkillBoard, AFullBarUpgradesForFreeAndTheExcessIsLost) {
  auto& skill = skills()[0];
  skill.Skill_massage_open = 1;
  skill.Skill_massage_get = 1;
  skill.Skill_massage_lv = 1;
  // 30 points fill the bar at level 1. After the upgrade the experience is 0, so no remainder is
  // carried to level 2.
  skill.Skill_massage_exp = 30;
  // The board window is opened first so that the upgrade has a row whose mark it can refresh.
  open_board();
  EXPECT_TRUE(row(0).Skill_Upgradeable->active_self());
  popups().show(UI_Popup_Massage_Skill_Info::kPopup);
  info()->Open_Skill_Info(0);
  EXPECT_TRUE(info()->Field_Learned_Info->active_self());
  EXPECT_FALSE(info()->Field_Learning_Info->active_self());
  EXPECT_FLOAT_EQ(static_cast<float>(info()->Field_Price_Info_Exp->fill_amount()), 1.0f);
  EXPECT_TRUE(info()->Upgrade_Btn->active_self());
  EXPECT_FALSE(info()->NonUpgrade_Btn->active_self());
  const int apples = res().Value_Apple;
  info()->Upgrade_Skill();
  EXPECT_EQ(skill.Skill_massage_lv, 2);
  EXPECT_EQ(skill.Skill_massage_exp, 0);
  EXPECT_EQ(res().Value_Apple, apples);
  EXPECT_EQ(info()->Learned_Field_01_Value, 270);
  EXPECT_EQ(info()->Learned_Field_02_Value, 440);
  EXPECT_EQ(info()->Learned_Field_02_Value_Text->text(), "<sprite=0>440");
  EXPECT_FALSE(info()->Upgrade_Btn->active_self());
  EXPECT_TRUE(info()->NonUpgrade_Btn->active_self());
  EXPECT_FALSE(row(0).Skill_Upgradeable->active_self()) << "the board's marks are refreshed";
  EXPECT_TRUE(popups().is_visible(UI_Popup_Massage_Skill_Info::kPopup)) << "stays open";
  EXPECT_EQ(saved_skills().at(0)["Skill_massage_lv"], 2);
}

TEST_F(SkillBoard, TheUpgradeBadgeFollowsTheTableOncePlayHasStarted) {
  skills()[0].Skill_massage_get = 1;
  skills()[0].Skill_massage_exp = 1000;
  // The badge is not told of the table change; running a few frames is enough for it to catch up,
  // and the same holds when the experience drops back to 0.
  run(0.1);
  EXPECT_FALSE(board().skill_upgrade->active_self()) << "not before start-up";
  gm().isGameInitialize = true;
  run(0.1);
  EXPECT_TRUE(board().skill_upgrade->active_self());
  skills()[0].Skill_massage_exp = 0;
  run(0.1);
  EXPECT_FALSE(board().skill_upgrade->active_self());
}

TEST_F(SkillBoard, OddLearnedValuesShowTheHeaderAndAPositionOutsideTheListOpensNothing) {
  learn_chapter_done();
  popups().show(UI_Popup_Massage_Skill_Info::kPopup);
  // -1 is neither unlearned (0) nor learned (1), so neither view is chosen, while the position and
  // the header are still set.
  skills()[4].Skill_massage_get = -1;
  info()->Open_Skill_Info(4);
  EXPECT_EQ(info()->Id, 4);
  EXPECT_EQ(info()->Skill_Name->text(), "Ear Rub");
  EXPECT_TRUE(info()->Learning_Field_01_Text->text().empty()) << "neither view is filled";
  EXPECT_TRUE(info()->Learned_Field_01_Text->text().empty());
  // Only icon, name and description: neither view shows, so there is no learn button to press.
  EXPECT_FALSE(info()->Field_Learning_Info->active_self());
  EXPECT_FALSE(info()->Field_Learned_Info->active_self());
  res().Value_Apple = skills()[4].Skill_massage_buy;
  EXPECT_FALSE(info()->Btn_Learn->get_component<engine::Button>()->click());
  EXPECT_EQ(skills()[4].Skill_massage_get, -1);
  EXPECT_EQ(res().Value_Apple, skills()[4].Skill_massage_buy);
  // The list holds forty skills, so 40 is the first position past its end and -1 lies before its
  // start. Both calls return with skill 4 still selected.
  info()->Open_Skill_Info(40);
  info()->Open_Skill_Info(-1);
  EXPECT_EQ(info()->Id, 4) << "nothing changes";

  // Learning with no board window open skips its refreshes and does everything else.
  skills()[4].Skill_massage_get = 0;
  info()->Open_Skill_Info(4);
  // Makes sure that the purchase below really runs without a board window.
  ASSERT_EQ(window(), nullptr);
  res().Value_Apple = skills()[4].Skill_massage_buy;
  info()->Buy_Skill();
  EXPECT_EQ(skills()[4].Skill_massage_get, 1);
  EXPECT_EQ(skills()[4].Skill_massage_open, 0) << "opens only when the board builds its row";
}

TEST_F(SkillBoard, TheLearnByAdOfferBandsFollowTheHonor) {
  struct Case {
    double honor;
    int from, to;
  };
  // 99.9 still gets the first band and 100 the second, so the lower end of a band belongs to it.
  for (const Case& c : {Case{0, 3000, 8000}, Case{99.9, 3000, 8000}, Case{100, 10000, 50000}, Case{500, 35000, 100000},
                        Case{1000, 75000, 150000}}) {
    const auto b = UI_Popup_Massage_Skill_Info::AD_Band(c.honor);
    EXPECT_EQ(b.from, c.from) << c.honor;
    EXPECT_EQ(b.to, c.to) << c.honor;
  }
  // The ad's reward learns the skill for the whole balance.
  learn_chapter_done();
  popups().show(UI_Popup_Massage_Skill_Info::kPopup);
  info()->Open_Skill_Info(2);
  res().Value_Apple = 7;
  // Called directly, as if the ad had been watched. The cost is the balance itself, so 7 apples go
  // to 0 and the skill's price plays no part.
  info()->View_Ad_Complete();
  EXPECT_EQ(res().Value_Apple, 0);
  EXPECT_EQ(skills()[2].Skill_massage_get, 1);
}

}  // namespace
}  // namespace pawspa::testing
