// The HUD: each button's guard, the tabs by room, the water park, the guide arrows, the openers
// other windows call and the red dots.
#include "hud_fixture.h"

#include "game/core/resources_manager.h"
#include "game/hud/shell_popups.h"
#include "game/progression/quest_line_checks.h"
#include "game/rooms/facility/ui_facility.h"
#include "game/staff/ui_staff.h"
#include "game/staff/ui_staff_employee.h"

namespace pawspa::testing {
namespace {

using Hud = HudFixture;

// Before start-up a button acts only while its own tutorial step waits for it; the promote-ad
// button always acts. A button that does not act is silent; the quest button never plays.
TEST_F(Hud, GuardsBeforeStartUpFollowTheTutorialFlags) {
  struct Case {
    const char* button;
    const char* flag;  // "" none
    bool acts;
    bool sound;
  };
  const Case cases[] = {
      {"Btn_Facility", "", false, false},
      {"Btn_Facility", "Tutorial_Facility_Massage", true, true},
      {"Btn_Facility", "Tutorial_BuyCushion", true, true},
      {"Btn_Facility", "Tutorial_Promote", false, false},
      {"Btn_Staff", "", false, false},
      {"Btn_Staff", "Tutorial_Business_Staff", false, false},
      {"Btn_Quest", "", false, false},
      {"Btn_Menu", "", false, false},
      {"Btn_Capture", "", false, false},
      {"Btn_Promote", "", false, false},
      {"Btn_Promote", "Tutorial_Promote", true, true},
      {"Btn_Promote", "Tutorial_Facility_Massage", false, false},
      {"Btn_Promote_Ad", "", true, true},
  };
  tutorial();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " with " + (*c.flag ? c.flag : "no flag"));
    tut().Tutorial_Promote = tut().Tutorial_Facility_Massage = tut().Tutorial_BuyCushion = false;
    tut().Tutorial_Business_Staff = false;
    if (std::string(c.flag) == "Tutorial_Facility_Massage") tut().Tutorial_Facility_Massage = true;
    if (std::string(c.flag) == "Tutorial_BuyCushion") tut().Tutorial_BuyCushion = true;
    if (std::string(c.flag) == "Tutorial_Promote") tut().Tutorial_Promote = true;
    if (std::string(c.flag) == "Tutorial_Business_Staff") tut().Tutorial_Business_Staff = true;
    popup().hide_all();
    clear_calls();
    const int before = sounds();
    const int presses = gm().Promote_Count;
    press(c.button);
    const bool acted = !popup().visible().empty() || gm().Promote_Count != presses ||
                       asked("SdkManager.ShowAd(4,1)") == 1 || ui().capturing();
    EXPECT_EQ(acted, c.acts);
    EXPECT_EQ(sounds() > before, c.sound);
  }
  EXPECT_NE(tutorial_step(), "Tutorial_Facility_Step2");
}

TEST_F(Hud, AfterStartUpEveryButtonActsAndOnlyTheQuestButtonIsSilent) {
  play();
  for (const char* b : {"Btn_Facility", "Btn_Staff", "Btn_Menu", "Btn_Capture", "Btn_Promote"}) {
    SCOPED_TRACE(b);
    popup().hide_all();
    const int before = sounds();
    press(b);
    // The staff window's and the shop's tab choices play their own click after the button's.
    const std::string name = b;
    EXPECT_EQ(sounds(), before + (name == "Btn_Staff" || name == "Btn_Facility" ? 2 : 1));
  }
  popup().hide_all();
  const int before = sounds();
  press("Btn_Quest");
  EXPECT_TRUE(popup().is_visible("UI-Popup_Quest"));
  EXPECT_EQ(sounds(), before);
}

// Facility tabs 0, 2, 1 and staff tabs 1, 0, 2 for rooms 0, 1, 2; the water park toasts, and
// only the facility button still asks for its interstitial.
TEST_F(Hud, TabsFollowTheRoomAndTheWaterParkOnlyToasts) {
  play();
  const int facility_tab[] = {0, 2, 1};
  const int staff_tab[] = {1, 0, 2};
  for (int room = 0; room < 3; ++room) {
    SCOPED_TRACE(room);
    screen().Room_Num = room;
    clear_calls();
    ui().UI_Popup_Facility();
    ui().UI_Popup_Staff();
    ASSERT_NE(UI_Facility::instance(*world), nullptr);
    EXPECT_EQ(UI_Facility::instance(*world)->tab(), facility_tab[room]);
    ASSERT_NE(UI_Staff::instance(*world), nullptr);
    EXPECT_EQ(UI_Staff::instance(*world)->tab(), staff_tab[room]);
    EXPECT_EQ(asked("SdkManager.ShowAd(2,867)"), 1);
    EXPECT_EQ(asked("SdkManager.ShowYouMeng(NoAdBtn_Click,Furniture_Click)"), 1);
    popup().hide_all();
  }
  screen().Room_Num = 3;
  clear_calls();
  gm().Send_System_Message("");
  ui().UI_Popup_Facility();
  EXPECT_TRUE(popup().visible().empty());
  EXPECT_EQ(gm().last_system_message(), "Waterpark Developed Scheduled");
  EXPECT_EQ(asked("SdkManager.ShowAd(2,867)"), 1);
  clear_calls();
  gm().Send_System_Message("");
  ui().UI_Popup_Staff();
  EXPECT_TRUE(popup().visible().empty());
  EXPECT_EQ(asked("SdkManager.ShowAd(2,867)"), 0);
  EXPECT_EQ(gm().last_system_message(), "Waterpark Developed Scheduled");
}

TEST_F(Hud, AMissingWindowEndsTheOpenerQuietly) {
  std::filesystem::remove(data.path() / "designs/popups/UI-Popup_Staff.json");
  play();
  ui().UI_Popup_Staff();
  EXPECT_TRUE(popup().visible().empty());
  EXPECT_EQ(UI_Staff::instance(*world), nullptr);
}

// The quest line that runs points its arrow inside the window; the HUD arrow hides whenever a
// line runs, whatever its quest.
TEST_F(Hud, GuideArrowsPointByLineAndQuest) {
  play();
  auto* arrow = guide().GuideArrow_Facility;
  ASSERT_NE(arrow, nullptr);
  arrow->set_active(true);
  guide().isGuide = false;
  guide().isLuna = true;
  ASSERT_TRUE(make_current(*world, QuestLineKind::luna, 104));
  ui().UI_Popup_Facility();
  auto* shop_arrow = UI_Facility::instance(*world)->GuideArrow;
  ASSERT_NE(shop_arrow, nullptr);
  EXPECT_TRUE(shop_arrow->active_self()) << "Luna 104 points at the massage rug";
  EXPECT_DOUBLE_EQ(shop_arrow->transform().local_position.x, -165);
  EXPECT_DOUBLE_EQ(shop_arrow->transform().local_position.y, -100);
  EXPECT_FALSE(arrow->active_self());

  popup().hide_all();
  arrow->set_active(true);
  guide().isLuna = false;
  guide().isAily = true;
  // A finished line: its blank row has no arrow in the window.
  for (auto& row : tables().aily_quest.List_AilyQuest) row.Aily_Clear_Check = 1;
  clear_calls();
  ui().UI_Popup_Facility();
  EXPECT_FALSE(UI_Facility::instance(*world)->GuideArrow->active_self()) << "a fresh window, no arrow";
  EXPECT_FALSE(arrow->active_self());

  // Staff window: guide quest 110 wins over the Aily line; with no line the HUD arrow stays.
  popup().hide_all();
  guide().isGuide = true;
  ASSERT_TRUE(make_current(*world, QuestLineKind::guide, 110));
  ui().UI_Popup_Staff();
  auto* staff = UI_Staff::instance(*world);
  ASSERT_NE(staff, nullptr);
  EXPECT_TRUE(staff->GuideArrow->active_self());  // the training arrow
  EXPECT_EQ(staff->Scroll_Massage->transform().local_position.y, -205);
  EXPECT_FALSE(guide().GuideArrow_Staff->active_self());
  popup().hide_all();
  guide().isGuide = guide().isAily = false;
  guide().GuideArrow_Staff->set_active(true);
  ui().UI_Popup_Staff();
  EXPECT_TRUE(guide().GuideArrow_Staff->active_self());
}

TEST_F(Hud, TutorialStepsRunWhenTheFacilityShopOpens) {
  tutorial();
  tut().Tutorial_Facility_Massage = true;
  ui().UI_Popup_Facility();
  EXPECT_EQ(tutorial_step(), "Tutorial_Facility_Step2");
  EXPECT_EQ(analytics->count("Tutorial3-3_OpenFacility"), 1);
  popup().hide_all();
  tut().Tutorial_Facility_Massage = false;
  tut().Tutorial_BuyCushion = true;
  ui().UI_Popup_Facility();
  EXPECT_EQ(tutorial_step(), "Tutorial_Rest_Step3");
}

TEST_F(Hud, HireRouteHidesTheStaffWindowMovesToTheRestRoomAndPreselects) {
  play();
  ui().UI_Popup_Staff();
  ui().UI_Popup_StaffToEmployee(-1, "Massage");
  EXPECT_FALSE(popup().is_visible("UI-Popup_Staff"));
  EXPECT_EQ(screen().Room_Num, 1);
  EXPECT_FALSE(popup().is_visible("UI-Popup_Employee_Staff_Select"));
  run(0.2);
  auto* hire = popup().find("UI-Popup_Employee_Staff_Select");
  ASSERT_NE(hire, nullptr);
  EXPECT_EQ(hire->window<UI_Staff_Employee>()->staff_massage_inven, -1);
  popup().hide_all();
  ui().UI_Popup_StaffToEmployee(2, "Hair");
  run(0.2);
  EXPECT_EQ(popup().find("UI-Popup_Employee_Staff_Select")->window<UI_Staff_Employee>()->staff_hair_inven, 2);
}

// (The text itself, with the language tables, is checked in the driver's flow test.)
TEST_F(Hud, ApplesMissingShowsTheShortfall) {
  play();
  ResourcesManager::instance(*world)->Value_Apple = 320;
  ui().UI_NotEnoughApple(500);
  auto* p = popup().find("UI-Popup_EnoughApple");
  ASSERT_NE(p, nullptr);
  auto* w = p->window<UI_Popup_EnoughApple>();
  EXPECT_EQ(w->emptyApple, 180);
  EXPECT_FALSE(w->content->text().empty());
  w->Btn_Cancle->get_component<engine::Button>()->click();
  EXPECT_FALSE(popup().is_visible("UI-Popup_EnoughApple"));
}

TEST_F(Hud, TheBlockIsLookedUpOnceAndUnblockingBeforeThatDoesNothing) {
  play();
  ui().UnActive_Block();
  EXPECT_FALSE(ui().block_found().has_value());
  ui().Active_Block();
  EXPECT_TRUE(popup().is_visible("UI-Popup_Block"));
  ui().UnActive_Block();
  EXPECT_FALSE(popup().is_visible("UI-Popup_Block"));
  // The result of the first lookup holds for the run, even when the design goes away.
  std::filesystem::remove(data.path() / "designs/popups/UI-Popup_Block.json");
  EXPECT_EQ(ui().block_found(), std::optional<bool>(true));
}

// The red dots follow their flags on every fixed step, before start-up too.
TEST_F(Hud, RedDotsFollowTheBookFlagEveryStep) {
  tutorial();
  ui().Dictionary_Notice = true;
  run(0.05);
  EXPECT_TRUE(shown("HUD/Btn_Menu/Menu_Point"));
  ui().UI_Dictionary_Point(false);
  run(0.05);
  EXPECT_FALSE(shown("HUD/Btn_Menu/Menu_Point"));
  ui().UI_Quest_Point(true);
  EXPECT_TRUE(shown("HUD/Btn_Quest/Quest_Point"));
  run(0.05);
  EXPECT_FALSE(shown("HUD/Btn_Quest/Quest_Point"));  // no quest reward waits
}

}  // namespace
}  // namespace pawspa::testing
