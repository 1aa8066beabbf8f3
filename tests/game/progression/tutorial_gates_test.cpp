// The tutorial on a new game's saved tables: the completions' marks, events and
// saves, the one-swipe gate, and the start-up's resume of a half-played opening tutorial.
#include <gtest/gtest.h>

#include "game/hud/hud_fixture.h"
#include "game/progression/guide_quest_manager.h"
#include "game/progression/json_tutorial.h"

namespace pawspa::testing {
namespace {

using TutorialGates = HudFixture;

std::vector<std::string> names(const platform::RecordingAnalytics& a) {
  std::vector<std::string> out;
  for (const auto& e : a.events) out.push_back(e.name);
  return out;
}

TEST_F(TutorialGates, SkipAllMarksTheOpeningChaptersWithTheFunnelInOrderAndOneSave) {
  tutorial();
  analytics->events.clear();
  Json_Tutorial::Complete_Tutorial_All_Skip(*world);
  EXPECT_EQ(writes("JsonData_14_Tutorial"), 1);
  EXPECT_EQ(names(*analytics), (std::vector<std::string>{"Tutorial3_BuyMat", "Tutorial4_Promote", "Tutorial5_FirstHire",
                                                          "Tutorial6_BuyFirstOil", "Tutorial7_FirstMassage",
                                                          "Tutorial8_FirstRecollect", "Tutorial9_BuyFirstCushion",
                                                          "Tutorial10_CatRested (edited)"}));
  for (int id : {100, 110, 120, 130, 140, 150, 160, 170}) EXPECT_TRUE(Json_Tutorial::done(*world, id)) << id;
  for (int id = 180; id < 280; id += 10) EXPECT_FALSE(Json_Tutorial::done(*world, id)) << id;
  run(1.0);
  EXPECT_FALSE(gm().isGameInitialize) << "no quest line opens, so play does not start";
}

TEST_F(TutorialGates, CompletionsMarkSendAndSaveAgainOnASecondCall) {
  tutorial();
  analytics->events.clear();
  for (int i = 0; i < 2; ++i) {
    Json_Tutorial::Complete_Tutorial_BusinessStaff(*world);
    Json_Tutorial::Complete_Tutorial_Promote(*world);
  }
  EXPECT_EQ(writes("JsonData_14_Tutorial"), 4);
  EXPECT_TRUE(Json_Tutorial::done(*world, 230));
  EXPECT_TRUE(Json_Tutorial::done(*world, 240));
  EXPECT_EQ(analytics->count("Tutorial4_Promote"), 2);

  popup().disable_back_button();
  Json_Tutorial::Complete_Tutorial_Salestand_Complete(*world);
  EXPECT_TRUE(popup().back_button_enabled()) << "the stand's chapter gives the back button back";
  // The Luna chapter opens its line after marking and before saving.
  clear_calls();
  Json_Tutorial::Complete_Tutorial_LunaQuest(*world);
  EXPECT_FALSE(GuideQuestManager::instance(*world)->isLunaActive) << "the Luna button pops in first";
  run(2.6);
  EXPECT_TRUE(GuideQuestManager::instance(*world)->isLunaActive) << "the Luna line opens";
  EXPECT_EQ(writes("JsonData_14_Tutorial"), 1);
}

TEST_F(TutorialGates, TheScreenMoveGateLetsExactlyOneSwipeThrough) {
  tutorial();
  hide_tutorial();
  tut().Tutorial_Employee_Step1();
  EXPECT_TRUE(tut().Tutorial_ScreenMove);
  screen().Swipe_Direction("W");
  run(0.5);
  EXPECT_EQ(screen().Room_Num, 1);
  EXPECT_FALSE(tut().Tutorial_ScreenMove);
  EXPECT_EQ(tutorial_step(), "Tutorial_Employee_Step2") << "arriving in the rest room before the first hire";
  screen().Swipe_Direction("E");
  run(0.5);
  EXPECT_EQ(screen().Room_Num, 1) << "a second swipe waits for the next step";
}

// A start between the instant rest and the closing chapter's end: the closing chapter is marked
// at once, the guide line opens and play starts; the next start is plain play.
TEST_F(TutorialGates, AStartAfterTheInstantRestEndsTheOpeningTutorialForGood) {
  saved_game("3/5/2024 9:00:00 AM", true);
  boot_layer(*world).set_Tutorial_Get(TutorialList::Tutorial_Complete, 0);
  start_main();
  run(3.1);  // the guide button's pop-in, then play
  EXPECT_EQ(boot_layer(*world).Tutorial_Get(TutorialList::Tutorial_Complete), 1);
  EXPECT_TRUE(gm().isGameInitialize);
  EXPECT_EQ(tutorial_shown(), 0) << "the closing lines are not played again";
  EXPECT_EQ(user().UserData_D_Day, 1);
}

}  // namespace
}  // namespace pawspa::testing
