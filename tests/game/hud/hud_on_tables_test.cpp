// The HUD and the camera on the shipped tables: the tired-staff notice over the massage and hair
// rows, the quest dot from the quest tables, and the rest-room swipe's cushion branches.
#include "engine/ui/popup.h"
#include "game/core/resources_manager.h"
#include "game/core/screen_control.h"
#include "game/hud/shell_popups.h"
#include "game/hud/ui_manager.h"
#include "game/progression/spa_fixture.h"
#include "game/progression/tutorial_manager.h"
#include "support/tutorial_probe.h"

namespace pawspa::testing {
namespace {

class HudOnTables : public SpaFixture {
 protected:
  UIManager& ui() { return *UIManager::instance(*world); }
  bool notice() { return ui().Notice_StaffTired->active_self(); }
  Data_Staff_Massage& massage(std::size_t i) { return tables().staff_massage.List_Massage_Staff.at(i); }
  Data_Staff_Hair& hair(std::size_t i) { return tables().staff_hair.List_Staff_Hair.at(i); }
  void hire_worn_out(auto& row, auto get, auto work, auto tired, auto hp, int w) {
    row.*hp = 100;  // a hired member's maximum
    row.*get = 1;
    row.*work = w;
    row.*tired = row.*hp;
  }
};

TEST_F(HudOnTables, TheTiredNoticeLightsForAWornOutStaffMemberWhoIsNotResting) {
  hire_worn_out(massage(0), &Data_Staff_Massage::Staff_Massage_get, &Data_Staff_Massage::Staff_Massage_work,
                &Data_Staff_Massage::Staff_Massage_tired, &Data_Staff_Massage::Staff_Massage_hp, 2);
  ui().UI_Notice_Staff_Tired();
  EXPECT_FALSE(notice());  // resting at the maximum
  massage(0).Staff_Massage_work = 0;
  ui().UI_Notice_Staff_Tired();
  EXPECT_TRUE(notice());  // idle
  massage(0).Staff_Massage_work = 1;
  massage(0).Staff_Massage_tired = massage(0).Staff_Massage_hp - 0.5;
  ui().UI_Notice_Staff_Tired();
  EXPECT_FALSE(notice());  // serving, not yet worn out
  massage(0).Staff_Massage_get = 0;
  hire_worn_out(hair(1), &Data_Staff_Hair::Staff_Hair_get, &Data_Staff_Hair::Staff_Hair_work,
                &Data_Staff_Hair::Staff_Hair_tired, &Data_Staff_Hair::Staff_Hair_hp, 1);
  ui().UI_Notice_Staff_Tired();
  EXPECT_TRUE(notice());  // the hair rows count too
}

TEST_F(HudOnTables, TheQuestDotShowsWhileARewardWaits) {
  tables().daily_quest.isComplete = true;
  run(0.05);
  EXPECT_TRUE(world->find_object("HUD/Btn_Quest/Quest_Point")->active_self());
  tables().daily_quest.isComplete = false;
  run(0.05);
  EXPECT_FALSE(world->find_object("HUD/Btn_Quest/Quest_Point")->active_self());
}

TEST_F(HudOnTables, ApplesMissingNamesTheShortfall) {
  ResourcesManager::instance(*world)->Value_Apple = 320;
  ui().UI_NotEnoughApple(500);
  auto* p = engine::popups(*world).find("UI-Popup_EnoughApple");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->window<UI_Popup_EnoughApple>()->content->text(), "You need 180 more apples.");
}

// Hiring done and the rest chapter open: the first cushion picks the rest step.
TEST_F(HudOnTables, TheRestRoomSwipeFollowsTheFirstCushion) {
  auto& boot = tables();
  auto set_chapter = [&](std::vector<Data_Tutorial>& list, int v) {
    for (auto& r : list) r.Tutorial_Get = v;
  };
  set_chapter(boot.tutorial.Tutorial_EmployeeStaff, 1);
  set_chapter(boot.tutorial.Tutorial_Rest, 0);
  auto& screen = *ScreenControl::instance(*world);
  for (int get : {0, 1}) {
    SCOPED_TRACE(get);
    boot.rest_object.List_Rest_Cushion_01.at(0).Restroom_get = get;
    screen.Check_Tutorial();
    EXPECT_EQ(testsupport::tutorial_step(*world), get == 0 ? "Tutorial_Rest_Step2" : "Tutorial_Rest_Step5");
    EXPECT_EQ(TutorialManager::instance(*world)->Tutorial_BuyCushion, get == 0);
  }
}

}  // namespace
}  // namespace pawspa::testing
