// The hire window and the result window on the shipped tables and designs: prices, the hire
// checks in their order, the charge, the pick, the gifts and the pause with a paid candidate.
#include "support/tutorial_probe.h"
#include "engine/tween/tween_actions.h"
#include "engine/ui/popup.h"
#include "game/core/object_pools.h"
#include "game/core/resources_manager.h"
#include "game/core/ui_system_message.h"
#include "game/progression/spa_fixture.h"
#include "game/staff/employee_manager.h"
#include "game/staff/ui_staff_employee.h"
#include "game/staff/ui_staff_employee_result.h"

namespace pawspa::testing {
namespace {

// Presses go through the window's own handlers, and results are read from the popup, the churu
// balance, the toast and the tables.
class HireWindows : public SpaFixture {
 protected:
  void chapter_done(int v) {
    for (auto& r : tables().tutorial.Tutorial_EmployeeStaff) r.Tutorial_Get = v;
  }
  void churu(int n) { ResourcesManager::instance(*world)->Value_Churu = n; }
  int churu() { return ResourcesManager::instance(*world)->Value_Churu; }
  std::string text(const std::string& key) { return Json_TextData::instance(*world)->GetTextData(key); }
  // Reads the label of the message object itself, so the tests compare what is displayed.
  std::string toast() {
    return gm().SystemMessage->get_component<UI_SystemMessage>()->message->text();
  }
  // Everything is hidden first, so show() goes through a real opening even when the window was
  // already up. The run outlasts the delay during which the buttons do nothing.
  UI_Staff_Employee& open() {
    engine::popups(*world).hide_all();
    run(0.05);
    auto* p = engine::popups(*world).show(UI_Staff_Employee::kPopup);
    EXPECT_NE(p, nullptr);
    run(0.4);  // past the opening delay
    return *p->window<UI_Staff_Employee>();
  }
  // A press has two parts: _SelectButton records where it went down, then the button's handler
  // acts. The handler needs the same button in both, so leaving out the first call would hire
  // nobody.
  void press(UI_Staff_Employee& w, bool hair) {
    auto* b = hair ? w.Btn_Hair : w.Btn_Massage;
    w._SelectButton(b);
    hair ? w.Employee_Staff_Hair(b) : w.Employee_Staff_Massage(b);
  }
  bool result_shown() { return engine::popups(*world).is_visible(UI_Staff_Employee_Result::kPopup); }
  EmployeeManager& em() { return *EmployeeManager::instance(*world); }
};

TEST_F(HireWindows, HireFlowTable) {
  // A null toast means the message is not checked. slots_taken fills that many massage slots from
  // the front before the window opens.
  struct Case {
    const char* name;
    bool chapter_done, hair, salon_open;
    int churu_before, slots_taken;
    bool hired;
    int churu_after;
    const char* toast;
  };
  // A hire costs 30, so 29 and 30 sit on either side of the limit and 100 leaves 70. The refusals
  // for the salon and the full slots start with 100, which rules out the price as their cause.
  const Case cases[] = {
      {"the hire chapter hires for free", false, false, false, 0, 0, true, 0, nullptr},
      {"29 churu are refused", true, false, false, 29, 0, false, 29, "Popup_Churu_Message_00"},
      {"30 churu hire and leave 0", true, false, false, 30, 0, true, 0, nullptr},
      {"hair before the salon", true, true, false, 100, 0, false, 100, "Popup_Hairshop_Message_01"},
      {"hair with the salon open", true, true, true, 100, 0, true, 70, nullptr},
      {"every slot taken", true, false, false, 100, 8, false, 100, "Popup_Employ_Message_00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts the spa afresh for each case at a fixed time, so hires and charges from one case do
    // not reach the next.
    start(engine::DateTime::from_civil_or_min({2024, 6, 15, 15, 4, 5}));
    chapter_done(c.chapter_done ? 1 : 0);
    tables().user_data.UserData.UserData_Hair_Open = c.salon_open ? 1 : 0;
    churu(c.churu_before);
    for (int i = 0; i < c.slots_taken; ++i) tables().staff_massage_inven.List_Massage_Inven.at(i).Staff_Massage_inven_index = i;
    auto& w = open();
    if (!c.chapter_done) {
      // The free price is the window's own state while the chapter is open, and the label shows a
      // word instead of a number.
      EXPECT_EQ(w.massage_employee_price, 0);
      EXPECT_EQ(w.massage_price_txt->text(), text("Restroom_Free"));
    }
    press(w, c.hair);
    EXPECT_EQ(result_shown(), c.hired);
    EXPECT_EQ(churu(), c.churu_after);
    if (c.toast) { EXPECT_EQ(toast(), text(c.toast)); }
    if (c.hired && !c.chapter_done) {
      EXPECT_EQ(em().Employee_Data_Massage.Staff_Massage_type, 7);
      EXPECT_EQ(em().Employee_Data_Massage.Staff_Massage_stat, 0);
      auto* result = UI_Staff_Employee_Result::instance(*world);
      ASSERT_NE(result, nullptr);
      EXPECT_FALSE(result->UI_Repick->active_self());  // no repick during the tutorial
      // The look is counted from 0 and the text key from 1, so look 7 has the name key with 08.
      EXPECT_EQ(result->T_Name->text(), text("Restroom_Name") + " " + text("Staff_Massage_08_Name"));
    }
  }
}

TEST_F(HireWindows, AFreeSlotWithoutAFreeRowIsRefusedBeforeTheCharge) {
  chapter_done(1);
  churu(100);
  auto& rows = tables().staff_massage.List_Massage_Staff;
  // The slots are left alone, so the slot check passes and the missing staff row has to be what
  // stops the hire.
  for (auto& r : rows) r.Staff_Massage_get = 1;  // every row hired, slot 0 still free
  auto& w = open();
  press(w, false);
  EXPECT_FALSE(result_shown());
  // The row check must come before the charge, or the player would pay for a candidate with no row
  // to go to.
  EXPECT_EQ(churu(), 100);
  EXPECT_EQ(toast(), text("Popup_Employ_Message_00"));
}

TEST_F(HireWindows, ButtonsDoNothingBeforeTheWindowIsReadyOrWhenThePressWentDownElsewhere) {
  chapter_done(1);
  churu(100);
  auto* p = engine::popups(*world).show(UI_Staff_Employee::kPopup);
  // Shorter than the opening delay, so isDelay is still set when the button is pressed.
  run(0.05);
  auto& w = *p->window<UI_Staff_Employee>();
  ASSERT_TRUE(w.isDelay);
  press(w, false);
  EXPECT_FALSE(result_shown());
  run(0.4);
  EXPECT_FALSE(w.isDelay);
  // The press goes down on hair and is released on massage. The window is ready and the churu
  // suffice, so the mismatch is the remaining reason for doing nothing.
  w._SelectButton(w.Btn_Hair);
  w.Employee_Staff_Massage(w.Btn_Massage);
  EXPECT_FALSE(result_shown());
  EXPECT_EQ(churu(), 100);
}

TEST_F(HireWindows, PickingStoresTheHireAndClosesTheWindow) {
  chapter_done(0);
  churu(0);
  auto& w = open();
  press(w, false);
  ASSERT_TRUE(result_shown());
  // The pick runs through the result window, which also closes itself and moves the tutorial on,
  // beyond what the manager's own pick does.
  UI_Staff_Employee_Result::instance(*world)->Employee_Pick();
  run(0.05);
  EXPECT_FALSE(result_shown());
  EXPECT_EQ(saved("JsonData_05_staff_massage").at(0).at("Staff_Massage_get"), 1);
  EXPECT_EQ(saved("JsonData_11_Staff_Massage_Inven").at(0).at("Staff_Massage_inven_index"), 0);
  EXPECT_EQ(tables().tutorial.Tutorial_EmployeeStaff.front().Tutorial_Get, 1);  // the chapter is done
  EXPECT_EQ(testsupport::tutorial_step(*world), "Tutorial_Employee_Step4");
  EXPECT_TRUE(TutorialManager::instance(*world)->Tutorial_ScreenMove);
}

TEST_F(HireWindows, APauseWithAPaidCandidatePicksItOnce) {
  chapter_done(1);
  churu(30);
  auto& w = open();
  press(w, false);
  ASSERT_TRUE(result_shown());
  // The 30 churu are gone and the candidate is not yet in the tables. The pause therefore has to
  // pick and save it, or quitting now would lose a paid hire.
  world->set_paused(true);
  run(0.05);
  EXPECT_FALSE(result_shown());
  EXPECT_EQ(tables().staff_massage.List_Massage_Staff.at(0).Staff_Massage_get, 1);
  EXPECT_EQ(saved("JsonData_05_staff_massage").at(0).at("Staff_Massage_get"), 1);
  EXPECT_EQ(churu(), 0);
  // With pending cleared there is no candidate left for a second pick.
  EXPECT_FALSE(em().pending);
}

TEST_F(HireWindows, NameKeysAndTheNewBadge) {
  EXPECT_EQ(UI_Staff_Employee_Result::Name_Key("Staff_Massage_", 7), "Staff_Massage_08_Name");
  EXPECT_EQ(UI_Staff_Employee_Result::Name_Key("Staff_Massage_", 8), "Staff_Massage_09_Name");
  // The number is look + 1, padded to two digits: 7 gives 08 and 9 gives 10, where the padding
  // ends.
  EXPECT_EQ(UI_Staff_Employee_Result::Name_Key("Staff_Massage_", 9), "Staff_Massage_10_Name");
  // The open chapter fixes the candidate at look 7, so the book row to set below is known.
  chapter_done(0);
  auto& w = open();
  press(w, false);
  auto* result = UI_Staff_Employee_Result::instance(*world);
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->UI_New->active_self());  // look 7 is not in the book yet
  tables().dictionary_staff_massage.List_Dictionary_Staff_Massage.at(7).Dictionary_Staff_Massage_Get = 1;
  // The badge is worked out from the book when the data is shown, so a changed book needs this
  // call.
  result->Show_StaffData();
  EXPECT_FALSE(result->UI_New->active_self());
}

TEST_F(HireWindows, GiftsPulseOnceGiveThirtyAndAdGiftsAlwaysPay) {
  churu(0);
  auto& w = open();
  // The return value is the number of tweens stopped, which doubles as proof that the icon was
  // pulsing.
  EXPECT_GT(engine::kill_tweens(*world, w.Churu_Icon), 0);  // the first opening pulses
  w.Get_FreeChuru();
  // The gift is marked as taken at once, while the churu arrive later with the flyer. That order
  // keeps a second tap during the flight from paying twice.
  EXPECT_EQ(tables().user_data.UserData.UserData_Free_Employee, 1);
  run(1.0);
  EXPECT_EQ(churu(), 30);  // on the flyer's arrival
  w.Get_FreeChuru();       // taken already
  run(1.0);
  EXPECT_EQ(churu(), 30);
  // Ad gifts do not look at the free-gift flag: 30 + 30 = 60 although the flag is set.
  w.GetYuPiao_success();
  run(1.0);
  EXPECT_EQ(churu(), 60);
  auto& again = open();
  EXPECT_EQ(engine::kill_tweens(*world, again.Churu_Icon), 0);  // no pulse after the free gift
  // An ad gift whose window has closed is paid all the same.
  engine::popups(*world).hide_all();
  // With no window there is no flyer to wait for, so the amount is there without a run: 60 + 30 =
  // 90.
  UI_Staff_Employee::GetYuPiao_windowless(*world);
  EXPECT_EQ(churu(), 90);
}

}  // namespace
}  // namespace pawspa::testing
