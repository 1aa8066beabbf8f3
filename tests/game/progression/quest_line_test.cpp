// The guide, Luna and Aily quest lines on the spa's shipped tables: the HUD buttons and their
// light, the windows' claims and go buttons, the hand-over between the lines, the arrows and the
// reward flyers.
#include <gtest/gtest.h>

#include "engine/ui/popup.h"
#include "engine/ui/ui.h"
#include "game/core/item_manager.h"
#include "game/core/object_pools.h"
#include "game/core/quest_flyer.h"
#include "game/core/resources_manager.h"
#include "game/progression/guide_quest_manager.h"
#include "game/progression/json_tutorial.h"
#include "game/progression/quest_line_checks.h"
#include "game/progression/tutorial_manager.h"
#include "game/progression/ui_popup_questline.h"
#include "game/progression/ui_tutorial.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/facility/facility_rooms.h"
#include "game/rooms/facility/ui_facility.h"
#include "game/rooms/facility/ui_facility_detail.h"
#include "game/rooms/skills/ui_popup_massage_skill_info.h"
#include "game/rooms/skills/ui_popup_massage_skill_open.h"
#include "game/staff/ui_employee_staff_select.h"
#include "spa_fixture.h"

namespace pawspa::testing {
namespace {

// Plays three quest lines through the HUD buttons, the popup windows and the tables of a fixture
// world. A test writes table rows directly or puts a line on a chosen quest with make_current,
// calls the matching Check_Remain method or opens the window, and then lets time pass with run.
// Results are read back from the HUD, the window, the rows, the save files and the balances. A
// claim has two stages: the row and the save change during the press, while the reward arrives
// later with its flyer. Quest indices start at 100 and rows are addressed by position, so
// List_GuideQuest[4] is quest 104.
class QuestLines : public SpaFixture {
 protected:
  // The base SetUp has to come first because it provides the world used here. Skipping the
  // tutorial gets its box out of the way, and the extra second lets the HUD settle before a test
  // reads it.
  void SetUp() override {
    SpaFixture::SetUp();
    if (auto* box = TutorialManager::instance(*world)->box()) box->Tutorial_AllSkip();
    run(1.0);
  }
  GuideQuestManager& guide() { return *GuideQuestManager::instance(*world); }
  engine::PopupLayer& popups() { return engine::popups(*world); }
  ResourcesManager& rm() { return *ResourcesManager::instance(*world); }
  // Gives 0 when there is no box, no canvas or a hidden canvas, so a chapter number left behind in
  // a hidden box does not count as shown.
  int chapter_shown() {
    auto* box = TutorialManager::instance(*world)->box();
    auto* tm = TutorialManager::instance(*world);
    return box && tm->Tutorial_Canvas && tm->Tutorial_Canvas->active_self() ? box->chapter() : 0;
  }
  // Gives null both for a popup that was not found and for one that is hidden. A non-null result
  // therefore proves the window is on screen, and tests assert it before they use the pointer.
  template <class Window>
  Window* window(const char* popup) {
    auto* p = popups().find(popup);
    return p && p->visible() ? p->window<Window>() : nullptr;
  }
  UI_Popup_GuideQuest* guide_window() { return window<UI_Popup_GuideQuest>("UI-Popup_GuideQuest"); }
  // Invokes the handler itself and reports nothing about whether the button accepts presses. A
  // test about a waiting button has to look at is_interactable() as well.
  void press(engine::GameObject* btn) { btn->get_component<engine::Button>()->on_click(); }
  bool lit() { return guide().UI_Guide_ClearLight->active_self(); }
};

TEST_F(QuestLines, ASkillLightsTheButtonAndTheClaimSavesAtOnceAndPaysOnLanding) {
  ASSERT_TRUE(gm().isGameInitialize);
  ASSERT_TRUE(guide().UI_Guide->active_in_hierarchy()) << "skip-all shows the guide button at once";
  EXPECT_EQ(guide().cur_Guide.index, 100);
  run(0.1);
  EXPECT_FALSE(lit());
  // Only the table changes here, with no call to the guide manager, so the light has to pick the
  // new state up by itself while time runs.
  tables().skill_massage.List_Skill_Massage[1].Skill_massage_get = 1;
  run(0.05);
  EXPECT_TRUE(lit());
  EXPECT_EQ(guide().UI_Guide->get_component<engine::Image>()->sprite, guide().UI_Guide_Icons[1]);
  tables().skill_massage.List_Skill_Massage[1].Skill_massage_get = 0;
  run(0.05);
  EXPECT_FALSE(lit()) << "the look follows the state both ways";
  // No time runs between this write and opening the window, so the completed state asserted below
  // must come from the window reading the table as it opens.
  tables().skill_massage.List_Skill_Massage[1].Skill_massage_get = 1;

  guide().Open_GuideQuest();
  auto* win = guide_window();
  ASSERT_NE(win, nullptr);
  EXPECT_TRUE(win->isComplete);
  EXPECT_EQ(win->GuideQuest_Progress->text(), "( 1 / 1 )");
  EXPECT_EQ(win->GuideQuest_Btn->get_component<engine::Image>()->sprite, win->GuideQuest_Btn_Sprites[2]);
  // Taken before the press so the two stages of the claim can be told apart: the row, the save and
  // the HUD change at once, while the apples stay the same until the flyer lands.
  const int apples = rm().Value_Apple;
  press(win->GuideQuest_Btn);
  EXPECT_FALSE(win->GuideQuest_Btn->active_self()) << "the claim cannot be pressed twice";
  EXPECT_EQ(tables().guide_quest.List_GuideQuest[0].Guide_Clear_Check, 1);
  EXPECT_EQ(saved("JsonData_23_Guide_Quest")[0]["Guide_Clear_Check"], 1) << "saved before the flight";
  EXPECT_EQ(rm().Value_Apple, apples);
  EXPECT_EQ(guide().cur_Guide.index, 101) << "the button moves on at once";
  // Long enough for both the flyer's landing and the window's 0.5 s wait before it moves on to
  // quest 101.
  run(0.65);
  EXPECT_EQ(rm().Value_Apple, apples + tables().guide_quest.List_GuideQuest[0].Guide_Reward_Value);
  ASSERT_NE(guide_window(), nullptr);
  EXPECT_EQ(guide_window()->cur_Guide.index, 101) << "0.5 s later the window shows the next quest";
  EXPECT_EQ(guide_window()->GuideQuest_Btn_Progress->text(), "Go");
}

TEST_F(QuestLines, PromotionsCountOnlyWhileQuest104IsShownAndItsButtonWaits) {
  ASSERT_TRUE(make_current(*world, QuestLineKind::guide, 103));
  guide().Check_RemainGuide();
  // This promotion must leave row 4, which is quest 104, at 0. Otherwise the 19 promotions below
  // would already reach the goal of 20.
  gm().Promote_Guest();
  EXPECT_EQ(tables().guide_quest.List_GuideQuest[4].Guide_Now_Value, 0) << "not counted while 103 is shown";
  ASSERT_TRUE(make_current(*world, QuestLineKind::guide, 104));
  guide().Check_RemainGuide();
  // Stops one short of the goal, so the light, the text and the button are checked at 19 of 20 and
  // the next promotion is the one that completes the quest.
  for (int i = 0; i < 19; ++i) gm().Promote_Guest();
  run(0.05);
  EXPECT_FALSE(lit());
  guide().Open_GuideQuest();
  auto* win = guide_window();
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->GuideQuest_Progress->text(), "<sprite=0> ( 19 / 20 )");
  // Quest 104 has no go action to offer while it is unfinished, so its button is disabled, unlike
  // the one of quest 105, which can be pressed before its goal is met.
  EXPECT_FALSE(win->GuideQuest_Btn->get_component<engine::Button>()->is_interactable());
  EXPECT_EQ(win->GuideQuest_Btn->get_component<engine::Image>()->sprite, win->GuideQuest_Btn_Sprites[0]);
  // The HUD and the open window learn of the 20th promotion by separate routes. The light follows
  // within 0.05 s, while the window keeps its old result until Refresh_GuideQuest runs.
  gm().Promote_Guest();
  run(0.05);
  EXPECT_TRUE(lit());
  EXPECT_FALSE(win->isComplete) << "only the window's own check completes it";
  win->Refresh_GuideQuest();
  EXPECT_TRUE(win->isComplete);
}

TEST_F(QuestLines, ClaimingQuest105ClosesTheWindowAndGoSwipesAndShowsAnArrow) {
  ASSERT_TRUE(make_current(*world, QuestLineKind::guide, 105));
  // With the counter not owned the quest is unfinished, so the same button takes the go path
  // instead of the claim path.
  tables().massage_object.List_Massage_Counter[0].Massage_get = 0;
  guide().Check_RemainGuide();
  guide().Open_GuideQuest();
  ASSERT_NE(guide_window(), nullptr);
  press(guide_window()->GuideQuest_Btn);  // go: not bought yet
  EXPECT_FALSE(popups().is_visible("UI-Popup_GuideQuest"));
  EXPECT_TRUE(guide().isGuide);
  EXPECT_TRUE(guide().GuideArrow_Facility->active_self());

  // Owning the counter turns the next press into a claim. The window has to be opened again first,
  // because the go press closed it.
  tables().massage_object.List_Massage_Counter[0].Massage_get = 1;
  guide().Open_GuideQuest();
  press(guide_window()->GuideQuest_Btn);
  // The two checks, at 0.4 s and 0.6 s, bracket the window's 0.5 s wait. Where quest 100 would
  // show its successor after that wait, quest 105 closes the window.
  run(0.4);
  EXPECT_TRUE(popups().is_visible("UI-Popup_GuideQuest"));
  run(0.2);
  EXPECT_FALSE(popups().is_visible("UI-Popup_GuideQuest")) << "quest 105's claim closes the window";
}

TEST_F(QuestLines, TheGuideWindowMovesOpenTheShopsMassageCategoryAndASkillsDetail) {
  guide().Open_GuideQuest();
  auto* win = guide_window();
  ASSERT_NE(win, nullptr);
  // One call has to open two popups, the shop on its massage tab and the detail page over it.
  // Checking Detail_Menu proves that 10700 selected the counter's page and not just some page.
  win->Guide_MoveFacility_Massage(10700);
  ASSERT_TRUE(popups().is_visible(UI_Facility::kPopup));
  EXPECT_EQ(UI_Facility::instance(*world)->tab(), 0) << "the massage tab";
  ASSERT_TRUE(popups().is_visible(MassageFacility::kPopup));
  EXPECT_EQ(UI_Facility_Menu_Detail_Massage::instance(*world)->Detail_Menu, "Massage_Counter");

  win->Guide_MoveSkill_Massage(2);
  ASSERT_TRUE(popups().is_visible(UI_Popup_Massage_Skill_Info::kPopup));
  EXPECT_EQ(UI_Popup_Massage_Skill_Info::instance(*world)->Id, 2);
  EXPECT_TRUE(popups().is_visible("UI-Popup_GuideQuest")) << "the moves leave the window open";
}

TEST_F(QuestLines, FinishedLinesHandOverThroughTheirChaptersAndTheAilyLineEndsIt) {
  // Quest 115 is the last guide row, so marking the back row claimed as well leaves the line with
  // nothing to show.
  ASSERT_TRUE(make_current(*world, QuestLineKind::guide, 115));
  tables().guide_quest.List_GuideQuest.back().Guide_Clear_Check = 1;
  guide().Check_RemainGuide();
  EXPECT_FALSE(guide().UI_Guide->active_self());
  EXPECT_EQ(chapter_shown(), 0) << "day 1 opens nothing";
  guide().Open_GuideQuest();
  run(0.05);
  EXPECT_FALSE(popups().is_visible("UI-Popup_GuideQuest")) << "a finished line's window closes itself";

  // Only the day and the attendance flag change between the two Check_RemainGuide calls, so they
  // are what lets the second call open chapter 250 where the first opened nothing.
  auto& user = tables().user_data.UserData;
  user.UserData_D_Day = 2;
  user.UserData_GetAttendance = 1;
  guide().Check_RemainGuide();
  EXPECT_EQ(chapter_shown(), 250);
  TutorialManager::instance(*world)->box()->Tutorial_AllSkip();
  Json_Tutorial::Complete_Tutorial_LunaQuest(*world);
  EXPECT_FALSE(guide().isLunaActive);
  run(2.6);
  EXPECT_TRUE(guide().isLunaActive) << "the pop-in ends in the Luna check";
  EXPECT_TRUE(guide().UI_Luna->active_in_hierarchy());
  EXPECT_TRUE(guide().UI_Luna->get_component<engine::Button>()->interactable);

  ASSERT_TRUE(make_current(*world, QuestLineKind::luna, 109));
  // Set before the claim because the hand-over chapter depends on the salon being open. The claim
  // opens chapter 270 within the press itself, so no time is run before the check.
  user.UserData_Hair_Open = 1;
  guide().Check_RemainLuna();
  guide().Open_LunaQuest();
  auto* luna = window<UI_Popup_LunaQuest>("UI-Popup_LunaQuest");
  ASSERT_NE(luna, nullptr);
  ASSERT_TRUE(luna->isComplete);
  press(luna->LunaQuest_Btn);
  EXPECT_EQ(chapter_shown(), 270) << "the last Luna claim with the salon open";

  // With all rows claimed there is no current quest left, which the manager shows as index 0 and a
  // hidden button.
  for (auto& r : tables().aily_quest.List_AilyQuest) r.Aily_Clear_Check = 1;
  guide().Check_RemainAily();
  EXPECT_FALSE(guide().UI_Aily->active_self()) << "nothing follows the Aily line";
  EXPECT_EQ(guide().cur_Aily.index, 0);
}

TEST_F(QuestLines, AHiddenHudParentDoesNotHandAnUnfinishedLineOver) {
  auto& user = tables().user_data.UserData;
  user.UserData_D_Day = 2;
  user.UserData_GetAttendance = 1;
  // Hides an ancestor two levels up. UI_Guide keeps its own active flag but is no longer active in
  // the hierarchy, so a check that took an invisible button for a finished line would hand over
  // here. The day and attendance set above would allow it, leaving the unfinished quest 100 as the
  // only thing that prevents it.
  guide().UI_Guide->parent()->parent()->set_active(false);
  guide().Check_RemainGuide();
  EXPECT_EQ(chapter_shown(), 0);
  EXPECT_EQ(guide().cur_Guide.index, 100);
}

TEST_F(QuestLines, ShownValuesAndTestsFollowTheirTables) {
  auto& business = tables().staff_business.List_Business_Staff;
  // Each pair is a stored state and the value the Luna window shows for it, which is the state
  // minus one: 0 shows -1, 1 shows 0 and 2 shows 1. Only state 2 completes the quest.
  const std::pair<int, int> luna100[] = {{0, -1}, {1, 0}, {2, 1}};
  for (auto [state, shown] : luna100) {
    business[0].Staff_Business_get = state;
    const auto p = window_progress(*world, QuestLineKind::luna, {100, 0, 1});
    ASSERT_TRUE(p);
    EXPECT_EQ(p->value, shown);
    EXPECT_EQ(p->complete, state == 2);
    EXPECT_EQ(*hud_done(*world, QuestLineKind::luna, {100, 0, 1}), state == 2);
  }
  auto& user = tables().user_data.UserData;
  // Reuses the pairs for Aily quest 105, whose value never goes negative. States 0 and 1 both show
  // 0, and state 2, the one paired with 1, shows 1.
  for (auto [state, shown] : luna100) {
    user.UserData_Hair_Salestand_Open = state;
    EXPECT_EQ(window_progress(*world, QuestLineKind::aily, {105, 0, 1})->value, shown == 1 ? 1 : 0);
    EXPECT_EQ(*hud_done(*world, QuestLineKind::aily, {105, 0, 1}), state == 2);
  }
  // An index outside the line gives an empty optional rather than a zero progress, so a caller has
  // to test the result before reading it.
  EXPECT_FALSE(window_progress(*world, QuestLineKind::aily, {113, 0, 1})) << "out of the line's range";
  EXPECT_FALSE(hud_done(*world, QuestLineKind::guide, {99, 0, 1}));

  // Cleared first so that the shipped training values cannot add to the count.
  for (auto& s : tables().staff_massage.List_Massage_Staff) s.Staff_Massage_training = 0;
  for (auto& s : tables().staff_hair.List_Staff_Hair) s.Staff_Hair_training = 0;
  tables().staff_massage.List_Massage_Staff[0].Staff_Massage_training = 1;
  tables().staff_massage.List_Massage_Staff[1].Staff_Massage_training = 1;
  tables().staff_hair.List_Staff_Hair[0].Staff_Hair_training = 2;
  // Counts staff, not levels: two massage rows and one hair row are above 0, which makes 3,
  // although their training values add up to 4.
  EXPECT_EQ(CacurationGuideQuest::Count_Staff_Training(*world, 0), 3);
  for (auto& s : business) s.Staff_Business_lv = 1;
  business[1].Staff_Business_lv = 2;
  business[1].Staff_Business_get = 0;  // not hired: counts too
  business[2].Staff_Business_lv = 3;
  // The threshold is exclusive. Levels 2 and 3 are above 1 and count, while the rows left at level
  // 1 do not.
  EXPECT_EQ(CacurationGuideQuest::Count_Business_Training(*world, 1), 2);

  auto& aily = tables().aily_quest;
  for (auto& r : aily.List_AilyQuest)
    if (r.index == 108) r.Aily_Now_Value = 90, r.Aily_Clear_Check = 1;
  // Adds to the stored value, 90 + 25 = 115, without looking at the claimed flag set just above.
  aily.PutData_AilyQuest_Value(108, 25);
  for (auto& r : aily.List_AilyQuest) {
    if (r.index == 108) {
      EXPECT_EQ(r.Aily_Now_Value, 115) << "uncapped, claimed rows too";
    }
  }
  aily.PutData_AilyQuest_Value(999, 1);  // no row: still saved
  EXPECT_EQ(saved("JsonData_26_Aily_Quest")[8]["Aily_Now_Value"], 115);
}

TEST_F(QuestLines, WoolPickupsCountTheAilyWoolQuestOnlyWhileItIsCurrent) {
  ASSERT_TRUE(make_current(*world, QuestLineKind::aily, 108));
  auto& row = tables().aily_quest.List_AilyQuest[8];
  auto& items = *ItemManager::instance(*world);
  const int wool = rm().Value_Wool;
  // The pickup has two separate effects to check, the progress of quest 108 and the wool balance.
  items.All_Wool_Value = 7;
  items.GetAll_Wool_Action();
  EXPECT_EQ(row.Aily_Now_Value, 7);
  EXPECT_EQ(rm().Value_Wool, wool + 7);
  ASSERT_TRUE(make_current(*world, QuestLineKind::aily, 109));
  // The same amount is set again, so a pickup wrongly counted while 109 is current would show as
  // 14 instead of 7.
  items.All_Wool_Value = 7;
  items.GetAll_Wool_Action();
  EXPECT_EQ(row.Aily_Now_Value, 7) << "not counted while another quest is current";
}

TEST_F(QuestLines, ArrowsBobFor10AndAHalfSecondsAndARestartClearsOnce) {
  guide().Active_GuideArrow_Facility();
  EXPECT_TRUE(guide().isGuide);
  // The checks at 10.4 s and 10.6 s bracket the end of the bobbing at 10.5 s. The end must hide
  // the arrow, clear isGuide and put the arrow back at its resting height of 80.
  run(10.4);
  EXPECT_TRUE(guide().GuideArrow_Facility->active_self());
  run(0.2);
  EXPECT_FALSE(guide().GuideArrow_Facility->active_self());
  EXPECT_FALSE(guide().isGuide);
  EXPECT_NEAR(guide().GuideArrow_Facility->transform().local_position.y, 80, 1e-6);

  guide().Active_GuideArrow_Facility();
  run(3);
  guide().GuideArrow_Facility->set_active(false);  // its screen hides it
  EXPECT_TRUE(guide().isGuide) << "the flag waits for the tween";
  // The first tween is 3 s old here and would end 7.5 s from now. If its end still cleared the
  // flag, isGuide would be false at the 10.4 s check below.
  guide().Active_GuideArrow_Facility();
  run(10.4);
  EXPECT_TRUE(guide().isGuide) << "the second show counts its own 10.5 s";
  run(0.2);
  EXPECT_FALSE(guide().isGuide);

  guide().Active_GuideArrow_Facility();
  guide().Active_LunaArrow_Facility();  // cuts the guide's bobbing short
  EXPECT_FALSE(guide().isGuide) << "the cut tween's flag does not stay set for the run";
  EXPECT_TRUE(guide().isLuna);
  run(10.6);
  EXPECT_FALSE(guide().isLuna);
}

// The room arrows end their bob over their targets, unstretched by the targets' own scales; the
// stand's arrow also shows while the stand's field has given way to its building site.
TEST_F(QuestLines, RoomArrowsEndOverTheirTargetsAtOneSize) {
  auto& g = guide();
  HairManager& hair = *HairManager::instance(*world);
  // Pairs each show method with the arrow it should raise and the object that arrow should end
  // over, so one loop can check arrows from different rooms.
  struct Case {
    void (GuideQuestManager::*show)();
    engine::GameObject* arrow;
    engine::GameObject* target;
  };
  const Case cases[] = {
      {&GuideQuestManager::Active_GuideArrow_MassageSkill, g.GuideArrow_Massage_Skill,
       &UI_Popup_Massage_Skill_Open::instance(*world)->object()},
      {&GuideQuestManager::Active_GuideArrow_Employee, g.GuideArrow_Employee,
       &world->find_components<UI_Employee_Staff_Select>(true).front()->object()},
      {&GuideQuestManager::Active_AilyArrow_Salestand, g.GuideArrow_Salestand, hair.Salestand_Buy},
      {&GuideQuestManager::Active_AilyArrow_HasSalestand, g.GuideArrow_HasSalestand, hair.Object_SaleStand},
      {&GuideQuestManager::Active_AilyArrow_Train, g.GuideArrow_Train, hair.Object_Hair_Train},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.arrow, nullptr);
    ASSERT_NE(c.target, nullptr);
    (g.*c.show)();
    // Falls after the last leg of the bob and before the arrow is hidden at 10.5 s, so the
    // position is read at rest but still during the show. The 0.1 s at the end of the loop passes
    // that end before the next case starts.
    run(10.45);  // the last leg of the bob ends at its target y
    const engine::Vec3 at = c.arrow->position(), on = c.target->position(), size = c.arrow->lossy_scale();
    // Compares the world scale, where an uneven scale inherited from a target would make the two
    // axes differ.
    EXPECT_NEAR(size.x, size.y, 1e-9) << c.arrow->name();
    EXPECT_NEAR(at.x, on.x, 0.05) << c.arrow->name();
    EXPECT_GE(at.y, on.y) << c.arrow->name();
    EXPECT_LT(at.y, on.y + 1.0) << c.arrow->name() << " floats high over its target";
    run(0.1);
  }
  hair.Hairshop_Open->set_active(true);
  // An arrow nested under this field would now be inactive in the hierarchy, whatever its own flag
  // says.
  hair.Salestand_Buy->set_active(false);  // the stand is being built: its field gives way
  g.Active_AilyArrow_Salestand();
  EXPECT_TRUE(g.GuideArrow_Salestand->active_in_hierarchy());
}

TEST_F(QuestLines, FlyersCloseTheBoardByKindTheEleventhPaysAtOnceAndAPauseLandsThem) {
  // The board is checked where its design ships (the attendance board's own issue brings it).
  const bool board = popups().show("UI-Popup_Attendance") != nullptr;
  const int wool = rm().Value_Wool;
  fly_quest_reward(*world, QuestFlyerKind::wool, 5, 0, 0);
  run(0.65);
  EXPECT_EQ(rm().Value_Wool, wool + 5);
  // Compared with board rather than true, so the check also holds where the attendance popup could
  // not be shown.
  EXPECT_EQ(popups().is_visible("UI-Popup_Attendance"), board) << "wool leaves the board open";
  const int churu = rm().Value_Churu;
  fly_quest_reward(*world, QuestFlyerKind::churu, 3, 0, 0);
  run(0.65);
  EXPECT_EQ(rm().Value_Churu, churu + 3);
  EXPECT_FALSE(popups().is_visible("UI-Popup_Attendance")) << "churu closes it";

  const int apples = rm().Value_Apple;
  // Ten flights use up the free flyers, so the next call returns false and pays without one. The
  // amounts differ to keep the two routes apart: the balance first rises by exactly 100, and the
  // ten single apples follow only when the flyers land.
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(fly_quest_reward(*world, QuestFlyerKind::apple, 1, 0, 0));
  EXPECT_FALSE(fly_quest_reward(*world, QuestFlyerKind::apple, 100, 0, 0));
  EXPECT_EQ(rm().Value_Apple, apples + 100) << "no free flyer: credited at once";
  // No time is run after this call, so the remaining 10 apples can only come from the pause
  // itself.
  world->set_paused(true);
  EXPECT_EQ(rm().Value_Apple, apples + 110) << "a pause lands the flyers before its save";
  world->set_paused(false);
}

}  // namespace
}  // namespace pawspa::testing
