// The attendance board on a new game's tables: day 1 pays 1000 apples with no counter owned, a
// press without a shown day pays nothing, and a claim leads on to the litter chapter when a pile
// lies in a room, else from the second day on to the Luna chapter.
#include <gtest/gtest.h>

#include "engine/ui/popup.h"
#include "game/core/item_manager.h"
#include "game/core/resources_manager.h"
#include "game/core/screen_control.h"
#include "game/progression/json_tutorial.h"
#include "game/progression/spa_fixture.h"
#include "game/progression/ui_popup_attendance.h"
#include "game/progression/ui_tutorial.h"

namespace pawspa::testing {
namespace {

class Attendance : public SpaFixture {
 protected:
  void SetUp() override {
    SpaFixture::SetUp();
    tables().user_data.UserData.UserData_GetAttendance = 0;
  }
  UI_Popup_Attendance& board() {
    engine::Popup* p = engine::popups(*world).show(UI_Popup_Attendance::kPopup);
    EXPECT_NE(p, nullptr);
    return *p->window<UI_Popup_Attendance>();
  }
  bool shown() { return engine::popups(*world).is_visible(UI_Popup_Attendance::kPopup); }
  int chapter() { return UI_Tutorial::instance(*world)->chapter(); }
  void no_follow_up() {
    Json_Tutorial::Complete_Tutorial_Trash(*world);
    tables().user_data.UserData.UserData_D_Day = 1;
  }
};

TEST_F(Attendance, DayOnePaysAThousandApplesWithNoCounterOwnedWhenTheFlyerLands) {
  no_follow_up();
  for (auto& counter : tables().massage_object.List_Massage_Counter) counter.Massage_get = 0;
  ASSERT_EQ(tables().massage_object.Get_MaxApple(), 0);
  auto& r = *ResourcesManager::instance(*world);
  const int apples = r.Value_Apple, churu = r.Value_Churu;
  UI_Popup_Attendance& b = board();
  b.Check_Attendance();
  b.Get_Attendance();
  EXPECT_EQ(tables().attendance.List_AttendData[0].Attend_Reward_Get, 1);
  EXPECT_EQ(saved("JsonData_24_Attend_Reward")[0].value("Attend_Reward_Get", 0), 1);
  EXPECT_TRUE(shown());
  run(1.0);
  EXPECT_EQ(r.Value_Apple, apples + 1000);
  EXPECT_EQ(r.Value_Churu, churu);
  EXPECT_FALSE(shown());
}

TEST_F(Attendance, APressBeforeAnyShowingMarksAndPaysNothing) {
  no_follow_up();
  UI_Popup_Attendance& b = board();
  ASSERT_EQ(b.curAttendNum, -1);
  b.Get_Attendance();
  run(1.0);
  for (const auto& row : tables().attendance.List_AttendData) EXPECT_EQ(row.Attend_Reward_Get, 0);
  EXPECT_EQ(tables().user_data.UserData.UserData_GetAttendance, 0);
}

TEST_F(Attendance, LitterInARoomLeadsToTheLitterChapterInTheMassageRoom) {
  ASSERT_FALSE(Json_Tutorial::done(*world, UI_Popup_Attendance::kTrashChapter));
  ItemManager::instance(*world)->Create_Trash_CurrentTime();
  ASSERT_GE(ItemManager::instance(*world)->Check_Trash_Count(), 1);
  ScreenControl::instance(*world)->SwipeToRestroom();
  run(1.0);
  UI_Popup_Attendance& b = board();
  b.Check_Attendance();
  b.Get_Attendance();
  EXPECT_FALSE(shown());
  run(1.0);
  EXPECT_EQ(ScreenControl::instance(*world)->Room_Num, 0);
  EXPECT_EQ(chapter(), UI_Popup_Attendance::kTrashChapter);
}

TEST_F(Attendance, FromTheSecondDayTheLunaChapterFollowsOnlyWhileItIsNotDone) {
  Json_Tutorial::Complete_Tutorial_Trash(*world);
  tables().user_data.UserData.UserData_D_Day = 2;
  UI_Popup_Attendance& b = board();
  b.Check_Attendance();
  b.Get_Attendance();
  EXPECT_FALSE(shown());
  EXPECT_EQ(chapter(), UI_Popup_Attendance::kLunaChapter);

  // The next day, with the chapter done, the board stays until the flyer lands.
  Json_Tutorial::Complete_Tutorial_LunaQuest(*world);
  tables().user_data.UserData.UserData_GetAttendance = 0;
  UI_Popup_Attendance& next = board();
  next.Check_Attendance();
  next.Get_Attendance();
  EXPECT_TRUE(shown());
  run(1.0);
  EXPECT_FALSE(shown());
}

}  // namespace
}  // namespace pawspa::testing
