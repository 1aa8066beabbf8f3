// The report counter on the shipped report rows: a count below the maximum is on disk at once, a
// complete report counts and writes nothing, completion stamps the local time in the "en-US"
// form, shows the result popup (reused while on screen) and counts achievement 17; without the
// popup's design the report still completes but nothing further happens.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/popup.h"
#include "game/collection/report_manager.h"
#include "game/collection/ui_report_result.h"
#include "game/core/game_events.h"
#include "game/progression/spa_fixture.h"

namespace pawspa::testing {
namespace {

class ReportCounter : public SpaFixture {
 protected:
  Data_Report& report(int position) { return tables().report.List_Report[static_cast<std::size_t>(position)]; }
  int achievement_17() {
    for (const auto& r : tables().achievement_quest.List_Achievement_Quest)
      if (r.Achievement_Quest_Type == 17) return r.Achievement_Quest_Count;
    return -1;
  }
  engine::PopupLayer& popups() { return engine::popups(*world); }
};

TEST_F(ReportCounter, CountsAreSavedAtOnceAndCompletionStampsTheLocalTime) {
  ASSERT_EQ(tables().report.List_Report.size(), 57u);
  // Report 2 needs 5 events: one is on disk right after the call.
  Get_Report(*world, 2);
  EXPECT_EQ(report(2).Report_Check_num, 1);
  EXPECT_EQ(saved("JsonData_15_Report")[2].value("Report_Check_num", -1), 1);
  EXPECT_FALSE(popups().is_visible(ReportManager::kResultPopup));

  // Maximum 1 and maximum 0 both complete at the first event; the count ends at the maximum.
  report(5).Report_Max_Num = 0;
  clock->set_local(engine::DateTime::from_civil_or_min({2024, 6, 15, 15, 4, 5}));
  for (int position : {1, 5}) {
    Get_Report(*world, position);
    EXPECT_EQ(report(position).Report_Get, 1);
    EXPECT_EQ(report(position).Report_Check_num, report(position).Report_Max_Num);
    EXPECT_EQ(report(position).Report_Day, "6/15/2024 3:04:05 PM");
  }
  EXPECT_EQ(achievement_17(), 2);
  EXPECT_EQ(saved("JsonData_15_Report")[5].value("Report_Day", std::string()), "6/15/2024 3:04:05 PM");

  // A complete report counts nothing and writes nothing.
  settle();
  std::filesystem::remove(save_file("JsonData_15_Report"));
  Get_Report(*world, 1);
  settle();
  EXPECT_FALSE(std::filesystem::exists(save_file("JsonData_15_Report")));
  EXPECT_EQ(achievement_17(), 2);
}

TEST_F(ReportCounter, TheStampIsEnglishInEveryLanguage) {
  if (auto* texts = Json_TextData::instance(*world)) texts->Trans_Location(0);  // Korean
  clock->set_local(engine::DateTime::from_civil_or_min({2024, 1, 2, 0, 7, 9}));
  Get_Report(*world, 0);
  EXPECT_EQ(report(0).Report_Day, "1/2/2024 12:07:09 AM");
}

TEST_F(ReportCounter, ASecondCompletionReusesThePopupOnScreen) {
  Get_Report(*world, 0);
  engine::Popup* first = popups().find(ReportManager::kResultPopup);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(gm().Cur_Popup_Report, first);
  auto* win = first->window<UI_Report_Result>();
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->shown_index(), 1000);
  EXPECT_EQ(win->Report_Icon->sprite, "Cut_Scene_00");
  // Report 1000 names the spa.
  EXPECT_NE(win->Report_Content->text().find(tables().user_data.UserData.UserData_StoreName), std::string::npos);

  Get_Report(*world, 1);
  EXPECT_EQ(popups().find(ReportManager::kResultPopup), first);
  EXPECT_EQ(popups().visible().size(), 1u);
  EXPECT_EQ(win->shown_index(), 1001);
  EXPECT_EQ(win->Report_Icon->sprite, "Cut_Scene_01");
  EXPECT_EQ(achievement_17(), 2);

  // Confirming saves the table and closes it after the picture has left; the next completion fetches a fresh popup.
  settle();
  std::filesystem::remove(save_file("JsonData_15_Report"));
  ASSERT_TRUE(win->Report_Get->object().get_component<engine::Button>()->click());
  run(1.0);  // the picture flies out first
  EXPECT_FALSE(popups().is_visible(ReportManager::kResultPopup));
  EXPECT_TRUE(saved("JsonData_15_Report").is_array());
  Get_Report(*world, 4);
  ASSERT_TRUE(popups().is_visible(ReportManager::kResultPopup));
  EXPECT_EQ(gm().Cur_Popup_Report, popups().find(ReportManager::kResultPopup));
}

TEST_F(ReportCounter, PositionsOutsideTheListChangeNothing) {
  settle();
  std::filesystem::remove(save_file("JsonData_15_Report"));
  for (int position : {-1, 57, 1'000'000}) Get_Report(*world, position);
  settle();
  EXPECT_FALSE(std::filesystem::exists(save_file("JsonData_15_Report")));
  for (const auto& r : tables().report.List_Report) EXPECT_EQ(r.Report_Check_num, 0);
}

// The same on a data folder without the result popup's design.
class ReportCounterWithoutPopup : public ReportCounter {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    fs::copy(PAWSPA_SOURCE_DATA_DIR, data.path(), fs::copy_options::recursive);
    fs::remove(data.path() / "designs/popups/UI-Popup_Report_Result.json");
    data_dir = data.path();
    ReportCounter::SetUp();
  }
  testsupport::TempDir data;
};

TEST_F(ReportCounterWithoutPopup, TheReportCompletesButAchievementSeventeenIsNotCounted) {
  Get_Report(*world, 0);
  EXPECT_EQ(report(0).Report_Get, 1);
  EXPECT_EQ(saved("JsonData_15_Report")[0].value("Report_Get", -1), 1);
  EXPECT_EQ(achievement_17(), 0);
  EXPECT_EQ(gm().Cur_Popup_Report, nullptr);
}

}  // namespace
}  // namespace pawspa::testing
