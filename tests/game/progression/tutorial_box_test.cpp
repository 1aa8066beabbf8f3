// The tutorial's dialogue box and its steps on the shipped tables: a new game opens the first
// chapter; lines, portraits, the end of each chapter, the Chinese guide phrases, the spotlight's
// moves and the skip-all that ends the opening tutorial at once.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/player/json_option_data.h"
#include "game/core/boot_layer.h"
#include "game/core/resources_manager.h"
#include "game/core/screen_control.h"
#include "game/core/small_behaviours.h"
#include "game/progression/guide_quest_manager.h"
#include "game/progression/json_tutorial.h"
#include "game/progression/spa_fixture.h"
#include "game/progression/tutorial_manager.h"
#include "game/progression/ui_tutorial.h"
#include "game/services/sdk_manager.h"
#include "platform/fake/recording_analytics.h"
#include "support/tutorial_probe.h"

namespace pawspa::testing {
namespace {

// Each test starts from the fixture's new game, where the welcome chapter is already on screen. It
// drives the box by pressing on, skipping, or calling the manager's steps directly, in any order
// it needs. What happened is then read back from independent places: the chapter and step reported
// by the probe, the done marks in the live table, the recorded analytics and SDK requests, and the
// positions of the spotlight hole and the pointing hand. Marks and events appear within the call
// itself, while glides and pop-ins need the world to run first.
class TutorialBox : public SpaFixture {
 protected:
  TutorialManager& tm() { return *TutorialManager::instance(*world); }
  UI_Tutorial& box() { return *tm().box(); }
  Json_Tutorial& table() { return tables().tutorial; }
  int shown() { return testsupport::tutorial_shown(*world); }
  std::string step() { return testsupport::tutorial_step(*world); }
  // Gives the tutorial events in the order they were sent. The two start-up events are dropped, so
  // on a new game the list begins with the welcome and a size check counts what the chapters sent.
  // The cast relies on the analytics service being the recording one.
  std::vector<std::string> events() {
    std::vector<std::string> out;
    for (const auto& e : dynamic_cast<platform::RecordingAnalytics*>(world->service<platform::Analytics>())->events)
      if (e.name.starts_with("Tutorial") && e.name != "Tutorial0_OpenApp" && e.name != "Tutorial1_EnterGame (Login)")
        out.push_back(e.name);
    return out;
  }
  int count(const std::string& name) {
    const auto e = events();
    return static_cast<int>(std::count(e.begin(), e.end(), name));
  }
  // Counts exact matches, so a request has to be spelled with its full argument text, as the guide
  // lambda further down builds it.
  int asked(const std::string& request) {
    const auto& r = SdkManager::instance(*world)->requests;
    return static_cast<int>(std::count(r.begin(), r.end(), request));
  }
  engine::Vec2 hole_position() { return tm().Tutorial_Alpha->get_component<engine::RectTransform>()->anchored_position(); }
  engine::Vec2 hand_position() {
    const auto& p = tm().Tutorial_Guide->transform().local_position;
    return {p.x, p.y};
  }
  // Presses on until the canvas hides or the box has no line. A chapter that opens in the same box
  // at the end of another would be read through as well, so use single presses where a chain is
  // what matters.
  void read_to_end() {
    while (shown() != 0 && box().line()) box().Next_Tutorial();
  }
};

TEST_F(TutorialBox, ANewGameOpensTheWelcomeChapterAndReadingItThroughLeadsToTheFacilityButton) {
  // No chapter is opened here: the fixture's start-up must have shown the welcome by itself.
  ASSERT_EQ(shown(), 100);
  EXPECT_EQ(box().line()->index, 100);
  EXPECT_EQ(count("Tutorial2_Welcome"), 1);
  EXPECT_TRUE(box().Btn_AllSkip->active_self()) << "an opening chapter offers the skip-all";
  box().Next_Tutorial();
  EXPECT_EQ(box().line()->index, 101);
  EXPECT_EQ(count("Tutorial3-1_NextTutorial"), 1);
  read_to_end();
  EXPECT_EQ(shown(), 0) << "the canvas hides at the chapter's end";
  const auto e = events();
  // Welcome, next and focus: the second and later presses add no event of their own, however many
  // lines the chapter has.
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e.back(), "Tutorial3-2_FocusMat");
  EXPECT_EQ(step(), "Tutorial_Facility_Step1");
  EXPECT_TRUE(tm().Tutorial_Facility_Massage);
  EXPECT_TRUE(tm().Tutorial_Alpha->active_self());
  auto* hole = tm().Tutorial_Alpha->get_component<engine::RectTransform>();
  EXPECT_EQ(hole->anchor_min, (engine::Vec2{0, 0}));
  EXPECT_EQ(hole->pivot, (engine::Vec2{0, 0}));
  EXPECT_EQ(hole->size, (engine::Vec2{155, 200}));
  EXPECT_EQ(hole_position(), (engine::Vec2{-7, 10}));
  EXPECT_TRUE(tm().Tutorial_Guide->active_self());
  EXPECT_EQ(hand_position(), (engine::Vec2{105, 40}));
  EXPECT_EQ(tm().Tutorial_FadeCanvas->get_component<engine::Canvas>()->match, 0);
}

TEST_F(TutorialBox, SkippingTheWelcomeChapterStartsTheSameStepWithoutTheFocusEvent) {
  box().Tutorial_Skip();
  // The focus event belongs to reading the last line, the step to the chapter's end, so a skip
  // gives the second without the first.
  EXPECT_EQ(count("Tutorial3-2_FocusMat"), 0);
  EXPECT_EQ(step(), "Tutorial_Facility_Step1");
  EXPECT_EQ(shown(), 0);
}

TEST_F(TutorialBox, PortraitsSitRightLeftMirroredOrWhereTheLastLineLeftThem) {
  const auto& portraits = box().tutorial_sprites;
  // Nine tutorial pictures come first, at 0 to 8, and thirteen story pictures follow at 9 to 21.
  // The lines pick portraits by position in this joined list, so its order matters.
  ASSERT_EQ(portraits.size(), 22u);
  EXPECT_EQ(portraits[0].sprite, "Tutorial_Image_01");
  EXPECT_EQ(portraits[8].sprite, "Tutorial_Image_09");
  EXPECT_EQ(portraits[9].sprite, "Luna_00");
  EXPECT_EQ(portraits[20].sprite, "Mai_03");
  EXPECT_EQ(portraits[21].sprite, "Alie_03");
  EXPECT_NE(portraits[8].sprite_set, portraits[9].sprite_set) << "the tutorial atlas, then the story atlas";
  table().Tutorial_Facility[2].Tutorial_Image_Position = 2;
  tm().Show_Tutorial(100);
  auto& npc = *box().Tutorial_NPC;
  auto& t = npc.object().transform();
  EXPECT_EQ(npc.sprite, "Messy_00");  // line 100: portrait 13 of the story atlas
  EXPECT_EQ(t.local_position.x, 170);
  EXPECT_EQ(t.local_scale.x, 1);
  box().Next_Tutorial();  // line 101: position 1
  EXPECT_EQ(t.local_position.x, -170);
  EXPECT_EQ(t.local_scale.x, -1);
  box().Next_Tutorial();  // line 102: position 2 keeps the last place
  EXPECT_EQ(npc.sprite, "Luna_02");
  EXPECT_EQ(t.local_position.x, -170);
  EXPECT_EQ(t.local_scale.x, -1);
  EXPECT_EQ(box().Tutorial_Name->text(), "Luna");
}

TEST_F(TutorialBox, AOneLineChapterEndsAtTheFirstPressAndTheLitterChapterChainsOnlyFromDayTwo) {
  // With a single row left, the first line is also the last, so one press has to end the chapter
  // and mark it.
  table().Tutorial_Trash.resize(1);
  tm().Show_Tutorial(210);
  box().Next_Tutorial();
  EXPECT_TRUE(table().is_done(210));
  EXPECT_EQ(shown(), 0) << "day 1: the canvas hides";

  // The marks are cleared so that the second showing starts from an unplayed chapter like the
  // first, and the day is the difference between the two runs.
  for (auto& l : table().Tutorial_Trash) l.Tutorial_Get = 0;
  boot_layer(*world).set_UserData_D_Day(2);
  tm().Show_Tutorial(210);
  box().Next_Tutorial();
  EXPECT_EQ(shown(), 250) << "day 2: the Luna chapter plays on in the same box";
  // The button is hidden again for a chapter outside the opening tutorial, although the box itself
  // stayed open across the change.
  EXPECT_FALSE(box().Btn_AllSkip->active_self());
}

// Each chapter's end, reached by skipping it.
TEST_F(TutorialBox, EveryChapterEndsWithItsOwnStepOrMarking) {
  // A 0 in the last column means that the mark is not checked in that row. Chapter 150 is left to
  // its own test, because its end starts play.
  struct Case {
    int chapter;
    const char* step;       // the step run, or null
    int marked;             // the chapter marked done, or 0
  } cases[] = {
      {100, "Tutorial_Facility_Step1", 0}, {110, "Tutorial_Promote_Step1", 0},
      {120, "Tutorial_Employee_Step1", 0}, {130, "Tutorial_Skill_Step1", 0},
      {140, "Tutorial_Working_Step1", 0},  {160, "Tutorial_Rest_Step1", 0},
      {170, "Tutorial_Rest_Instant_Step1", 0}, {180, "Tutorial_Craft_Wig_Step1", 0},
      {190, "Tutorial_Sale_Wig_Step1", 0}, {200, nullptr, 200},
      {210, nullptr, 210},                 {220, nullptr, 220},
      {230, "Tutorial_BusinessStaff_Step1", 0}, {240, nullptr, 240},
      {250, nullptr, 250},                 {260, nullptr, 260},
      {270, nullptr, 270},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chapter);
    tm().Show_Tutorial(c.chapter);
    ASSERT_EQ(shown(), c.chapter);
    // Taken after the chapter has opened, so that a difference can come from the skip alone. For a
    // row without a step, the step of an earlier row must still stand.
    const std::string before = step();
    box().Tutorial_Skip();
    if (c.step) {
      EXPECT_EQ(step(), c.step);
    } else {
      EXPECT_EQ(step(), before);
    }
    if (c.marked) {
      EXPECT_TRUE(table().is_done(c.marked));
    }
    EXPECT_EQ(shown(), 0);
    if (c.chapter == 170) {
      EXPECT_EQ(ScreenControl::instance(*world)->Room_Num, 1) << "the instant-rest chapter ends in the rest room";
    }
  }
  // Checked after the loop because the mark for 230 comes with the end of 240, a later row.
  EXPECT_TRUE(table().is_done(230)) << "the business chapter's end marks both of its chapters";
  // Raised by the step that chapter 230 starts. Step 3 of the business staff lowers it, and no row
  // gets that far.
  EXPECT_TRUE(tm().Tutorial_Business_Staff);
  run(2.6);  // the pop-ins
  EXPECT_TRUE(GuideQuestManager::instance(*world)->isLunaActive) << "chapter 250's end opens the Luna line";
  EXPECT_TRUE(GuideQuestManager::instance(*world)->isAilyActive) << "chapter 270's end opens the Aily line";
  EXPECT_TRUE(gm().Tutorial_Promote_Count->active_self()) << "the promote step shows the counter";
}

TEST_F(TutorialBox, TheClosingChapterOpensTheAdsAndItsEndStartsPlay) {
  tm().Show_Tutorial(150);
  // Read before the first press: the setting is written when the chapter opens, so it holds even
  // if the player leaves halfway through.
  EXPECT_EQ(world->prefs().get_int("TutorialFinish", 0), 1);
  read_to_end();
  EXPECT_TRUE(table().is_done(150));
  // The chapter is already marked at this point, but play has to wait, so the mark and the start
  // of play are two separate moments.
  EXPECT_FALSE(gm().isGameInitialize) << "play starts once the guide button has popped in";
  run(3.1);
  EXPECT_TRUE(gm().isGameInitialize);
  EXPECT_EQ(boot_layer(*world).UserData_D_Day(), 1);
  EXPECT_EQ(shown(), 0);
}

TEST_F(TutorialBox, TheChineseGuidePhrasesAreReportedFirstMatchOnlyAndEnglishReportsNothing) {
  const auto guide = [&](const char* event) { return asked(std::string("ShowYouMeng(Beginner's_guide,") + event + ")"); };
  tm().Show_Tutorial(160);
  read_to_end();
  EXPECT_EQ(guide("Beginner's_guide_1"), 0) << "English shows no Chinese phrase";
  Json_TextData::instance(*world)->Trans_Location(4);
  // Chapter 160 is read a second time here, now in Chinese. Its English reading added nothing, so
  // each count still has to be exactly 1.
  for (int chapter : {100, 160, 150, 140}) {
    tm().Show_Tutorial(chapter);
    read_to_end();
  }
  EXPECT_EQ(guide("Guide_1"), 1);
  EXPECT_EQ(guide("Beginner's_guide_1"), 1);
  EXPECT_EQ(guide("Beginner's_guide_2"), 1);
  EXPECT_EQ(guide("Beginner's_guide_3"), 1);
}

// The move takes half a second. The hole goes from (-7, 10) to (0, -280), with its middle at
// (-3.5, -135); the hand goes from (105, 40) to (65, -330), with its middle at (85, -145). The
// tolerances allow about one frame: the hole covers 290 units in 0.5 s, which is 9.7 per frame at
// 60 frames a second.
TEST_F(TutorialBox, AHoleMoveIsHalfwayAfterAQuarterSecond) {
  tm().Tutorial_Facility_Step1();
  tm().Tutorial_Facility_Step3();
  run(0.25);
  const engine::Vec2 hole = hole_position();
  EXPECT_NEAR(hole.x, -3.5, 0.4);
  EXPECT_NEAR(hole.y, -135, 10);
  const engine::Vec2 hand = hand_position();
  EXPECT_NEAR(hand.x, 85, 2);
  EXPECT_NEAR(hand.y, -145, 13);
  // At 0.55 s the move is over, and the exact comparisons require it to land on its target rather
  // than near it.
  run(0.3);
  EXPECT_EQ(hole_position(), (engine::Vec2{0, -280}));
  EXPECT_EQ(tm().Tutorial_Alpha->get_component<engine::RectTransform>()->size, (engine::Vec2{160, 90}));
  EXPECT_EQ(hand_position(), (engine::Vec2{65, -330}));
}

TEST_F(TutorialBox, StepsThatChainMarkTheirChapterAndShowTheNext) {
  tm().Tutorial_Facility_Step1();
  tm().Tutorial_Facility_Step4();
  EXPECT_FALSE(tm().Tutorial_Facility_Massage);
  EXPECT_FALSE(tm().Tutorial_Alpha->active_self());
  EXPECT_FALSE(tm().Tutorial_Guide->active_self());
  EXPECT_TRUE(table().is_done(100));
  EXPECT_EQ(count("Tutorial3_BuyMat"), 1);
  EXPECT_EQ(shown(), 110);
  // Called straight after the facility steps while chapter 110 is still showing: a closing step
  // marks its own chapter and opens the next without needing the steps before it.
  tm().Tutorial_Skill_Step4();
  EXPECT_TRUE(table().is_done(130));
  EXPECT_EQ(shown(), 140);
  tm().Tutorial_BusinessStaff_Step1();
  EXPECT_TRUE(tm().Tutorial_Business_Staff);
  tm().Tutorial_BusinessStaff_Step2();
  // No time has run since the call, so this step puts the hole in place at once instead of gliding
  // there as the third facility step does.
  EXPECT_EQ(hole_position(), (engine::Vec2{70, 392.5}));
  tm().Tutorial_BusinessStaff_Step3();
  EXPECT_FALSE(tm().Tutorial_Business_Staff);
  EXPECT_EQ(shown(), 240);
}

TEST_F(TutorialBox, ACompletionCalledTwiceSendsAndSavesTwice) {
  Json_Tutorial::Complete_Tutorial_Rest_Instant(*world);
  EXPECT_EQ(saved("JsonData_14_Tutorial").size(), 50u) << "every line of every chapter";
  // Without clearing the marks, the save below could show the ones from the first call, and a
  // second call that marked nothing would go unnoticed.
  for (auto& l : table().Tutorial_Rest_Instant) l.Tutorial_Get = 0;
  Json_Tutorial::Complete_Tutorial_Rest_Instant(*world);
  EXPECT_EQ(count("Tutorial10_CatRested (edited)"), 2);
  const auto rows = saved("JsonData_14_Tutorial");
  for (const auto& r : rows) {
    if (r["index"] >= 170 && r["index"] < 180) {
      EXPECT_EQ(r["Tutorial_Get"], 1) << r;
    }
  }
}

TEST_F(TutorialBox, SkipAllMakesTheOpeningPurchasesEndsTheTutorialAndKeepsTheSoundChoice) {
  auto& options = Json_OptionData::instance(*world)->OptionData;
  options.Option_SFX = 1;  // the player turned sound effects off
  auto& res = *ResourcesManager::instance(*world);
  const double honor = res.Value_Honor;
  const int churu = res.Value_Churu;
  const auto& t = tables();
  // Worked out before the skip, from the honor of the first massage table and the first cushion,
  // the two pieces of furniture the skip buys.
  const double expected_honor =
      honor + t.massage_object.List_Massage_Table_01[0].Massage_add_honor + t.rest_object.List_Rest_Cushion_01[0].Restroom_add_honor;
  box().Tutorial_AllSkip();
  EXPECT_EQ(t.massage_object.List_Massage_Table_01[0].Massage_get, 1);
  EXPECT_EQ(t.massage_object.List_Massage_Table_01[0].Massage_set, 1);
  EXPECT_EQ(t.rest_object.List_Rest_Cushion_01[0].Restroom_get, 1);
  EXPECT_EQ(t.rest_object.List_Rest_Cushion_01[0].Restroom_set, 1);
  EXPECT_EQ(t.staff_massage.List_Massage_Staff[0].Staff_Massage_get, 1);
  EXPECT_EQ(t.skill_massage.List_Skill_Massage[0].Skill_massage_get, 1);
  EXPECT_DOUBLE_EQ(res.Value_Honor, expected_honor);
  EXPECT_GT(res.Value_Apple, 0);
  EXPECT_EQ(res.Value_Churu, churu + 1);
  const std::vector<std::string> funnel = {"Tutorial3_BuyMat",         "Tutorial4_Promote",       "Tutorial5_FirstHire",
                                           "Tutorial6_BuyFirstOil",    "Tutorial7_FirstMassage",  "Tutorial8_FirstRecollect",
                                           "Tutorial9_BuyFirstCushion", "Tutorial10_CatRested (edited)"};
  auto e = events();
  // The welcome was sent when the box opened, before the skip, and is not part of the sequence
  // compared here.
  e.erase(e.begin());  // the welcome
  EXPECT_EQ(e, funnel);
  for (int chapter : {100, 110, 120, 130, 140, 150, 160, 170}) EXPECT_TRUE(table().is_done(chapter)) << chapter;
  EXPECT_FALSE(table().is_done(180));
  EXPECT_EQ(world->prefs().get_int("TutorialFinish", 0), 1) << "ads open after a skip too";
  // True without running the world, whereas reading the closing chapter through has to wait for
  // the guide button.
  EXPECT_TRUE(gm().isGameInitialize);
  EXPECT_EQ(boot_layer(*world).UserData_D_Day(), 1);
  EXPECT_EQ(options.Option_SFX, 1) << "the player's choice comes back";
  EXPECT_EQ(shown(), 0);
  EXPECT_EQ(saved("JsonData_14_Tutorial").at(0)["Tutorial_Get"], 1);
}

}  // namespace
}  // namespace pawspa::testing
