// The report book on the shipped report rows: the count and the cards built one by one, newest
// first by date (an unreadable stamp last, a year of 9999 replaced and saved), the dates in each
// language's order, the honor paid once, the book rebuilt by a completion; the result popup's
// flight in and out and the facility-upgrade chapter after report position 29.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/text/datetime_format.h"
#include "engine/ui/popup.h"
#include "game/collection/collection_rows.h"
#include "game/collection/report_manager.h"
#include "game/collection/ui_report.h"
#include "game/collection/ui_report_result.h"
#include "game/core/resources_manager.h"
#include "game/core/game_events.h"
#include "game/progression/json_tutorial.h"
#include "game/progression/spa_fixture.h"
#include "game/progression/ui_tutorial.h"

namespace pawspa::testing {
namespace {

// Reports are addressed by their position in the list, counted from 0. The cards carry the row's
// index instead, which is 1000 plus the position, so position 7 shows up as 1007.
class ReportBook : public SpaFixture {
 protected:
  Data_Report& report(int position) { return tables().report.List_Report[static_cast<std::size_t>(position)]; }
  // Marks the row directly and so goes around Get_Report: no result popup opens, no book is
  // rebuilt, and the test chooses the date text itself.
  void complete(int position, const std::string& day) {
    report(position).Report_Get = 1;
    report(position).Report_Day = day;
  }
  // The count is right on return, but the cards come one by one afterwards, so callers run some
  // time before they look at them.
  UI_Report& open_book() {
    engine::Popup* p = engine::popups(*world).show(UI_Report::kPopup);
    EXPECT_NE(p, nullptr);
    auto* book = p->window<UI_Report>();
    book->Open_Report();
    return *book;
  }
  std::vector<int> card_indexes(const UI_Report& book) {
    std::vector<int> out;
    for (auto* card : book.List_Report) {
      auto* item = card->get_component<UI_Report_Item>();
      // The closing empty card has no item component and is written as 0, so an expected list ends
      // in 0.
      out.push_back(item && item->data_report ? item->data_report->index : 0);
    }
    return out;
  }
  UI_Report_Item& card(const UI_Report& book, std::size_t k) { return *book.List_Report.at(k)->get_component<UI_Report_Item>(); }
};

TEST_F(ReportBook, AnEmptyBookCountsZeroAndShowsOnlyTheEmptyCardAfterTheFirstWait) {
  UI_Report& book = open_book();
  EXPECT_EQ(book.Report_Count->text(), "0 / 57");
  EXPECT_TRUE(book.List_Report.empty());
  run(0.05);
  ASSERT_EQ(book.List_Report.size(), 1u);
  EXPECT_EQ(book.List_Report[0]->get_component<UI_Report_Item>(), nullptr);
}

TEST_F(ReportBook, CardsAreSortedAsDatesLatestFirstAndAFarYearIsReplacedAndSaved) {
  complete(3, "9/30/2024 8:00:00 AM");
  complete(5, "not a date");
  complete(7, "10/2/2024 8:00:00 AM");
  complete(9, "12/31/9999 11:59:59 PM");
  // Taken before the book opens, since the far date is replaced with the device clock's time
  // during opening.
  const std::string now = engine::format_general(world->device_clock().local_now());
  UI_Report& book = open_book();
  EXPECT_EQ(book.Report_Count->text(), "4 / 57");
  EXPECT_EQ(report(9).Report_Day, now);
  EXPECT_EQ(saved("JsonData_15_Report")[9].value("Report_Day", std::string()), now);
  run(0.2);
  // As text "9/30" would sort above "10/2"; as dates October comes first. Position 9 has lost its
  // year 9999 by then and stands third, which holds while the fixture's clock is earlier than 30
  // September 2024. The unreadable date follows, then the empty card.
  EXPECT_EQ(card_indexes(book), (std::vector<int>{1007, 1003, 1009, 1005, 0}));
  EXPECT_EQ(card(book, 0).Report_Date->text(), "10/02/2024");
  // A date that cannot be read leaves the field blank but the card is still built.
  EXPECT_EQ(card(book, 3).Report_Date->text(), "");
  EXPECT_EQ(card(book, 0).Report_Icon->sprite, "Cut_Scene_07");
}

TEST(ReportDates, EachLanguageHasItsOrder) {
  // The parts go in as year, month, day for every language. Day 15 cannot be taken for a month, so
  // a swapped order would show. Numbers outside the known languages, such as 14 and -1, give an
  // empty text.
  struct Case {
    int language;
    const char* shown;
  } cases[] = {{0, "2024/06/15"},  {4, "2024/06/15"},  {5, "2024/06/15"}, {8, "2024/06/15"}, {1, "06/15/2024"},
               {2, "15/06/2024"},  {3, "15/06/2024"},  {6, "15/06/2024"}, {7, "15/06/2024"}, {9, "15/06/2024"},
               {13, "15/06/2024"}, {14, ""},           {-1, ""}};
  for (const auto& c : cases) EXPECT_EQ(localized_date(c.language, "2024", "06", "15"), c.shown) << c.language;
}

TEST_F(ReportBook, TheHonorIsPaidOnceAndTheButtonStaysAwayOnReopening) {
  complete(2, "6/1/2024 9:00:00 AM");
  const int honor = report(2).Report_Honor;
  // With an honor of 0 the checks for double payment would prove nothing.
  ASSERT_GT(honor, 0);
  UI_Report& book = open_book();
  run(0.1);
  UI_Report_Item& item = card(book, 0);
  ASSERT_TRUE(item.Report_Honor->active_self());
  auto* resources = ResourcesManager::instance(*world);
  const double before = resources->Value_Honor;
  auto* button = item.Report_Honor->get_component<engine::Button>();
  ASSERT_TRUE(button->click());
  EXPECT_FALSE(button->click()) << "the button is off from the first press";
  // Called directly, this goes around the disabled button. Neither a repeat right after the press
  // nor one 0.2 seconds later may add a second payment.
  item.GetReport_Honor();
  run(0.2);
  item.GetReport_Honor();
  run(0.5);
  EXPECT_DOUBLE_EQ(resources->Value_Honor, before + honor);
  EXPECT_EQ(report(2).Report_Honor_Get, 1);
  EXPECT_EQ(saved("JsonData_15_Report")[2].value("Report_Honor_Get", -1), 1);
  EXPECT_EQ(item.Report_Honor_Value->text(), "+ " + std::to_string(honor));
  item.Get_Honor();
  EXPECT_DOUBLE_EQ(resources->Value_Honor, before + honor) << "a paid row pays nothing more";

  // Reopening replaces the cards, so the item held above must not be used from here on; the card
  // is fetched again instead.
  book.Open_Report();
  run(0.1);
  EXPECT_FALSE(card(book, 0).Report_Honor->active_self());
}

TEST_F(ReportBook, ACompletionWithTheBookOpenRebuildsIt) {
  UI_Report& book = open_book();
  run(0.1);
  ASSERT_EQ(book.List_Report.size(), 1u);
  Get_Report(*world, 0);
  // Checked before any time passes: clearing the old cards and updating the count belong to the
  // completion itself, while the new cards follow with the timer.
  EXPECT_TRUE(book.List_Report.empty()) << "the old cards go at once";
  EXPECT_EQ(book.Report_Count->text(), "1 / 57");
  run(0.1);
  EXPECT_EQ(card_indexes(book), (std::vector<int>{1000, 0}));
  // The spa's name is filled into the report text.
  EXPECT_NE(card(book, 0).Report_Text->text().find(tables().user_data.UserData.UserData_StoreName), std::string::npos);
}

TEST_F(ReportBook, TheZoomShowsTheCardsPictureOnItsGradeBackground) {
  complete(4, "6/1/2024 9:00:00 AM");
  UI_Report& book = open_book();
  run(0.1);
  card(book, 0).Open_Item();
  engine::Popup* p = engine::popups(*world).find(UI_Report_Zoom::kPopup);
  ASSERT_TRUE(p && p->visible());
  auto* zoom = p->window<UI_Report_Zoom>();
  EXPECT_EQ(zoom->Report_Icon->sprite, "Cut_Scene_04");
  // The background is chosen by the row's grade, and the picture by its position.
  EXPECT_EQ(zoom->Report_Background->sprite, zoom->Report_Grade.at(static_cast<std::size_t>(report(4).Report_grade)));
}

class ReportResult : public ReportBook {
 protected:
  // Also checks that the popup is visible, so it is of no use once the popup may have closed; a
  // test that goes on past that point keeps the reference.
  UI_Report_Result& result() {
    engine::Popup* p = engine::popups(*world).find(ReportManager::kResultPopup);
    EXPECT_TRUE(p && p->visible());
    return *p->window<UI_Report_Result>();
  }
  const engine::Transform& picture() { return result().Report_Icon->object().transform(); }
};

TEST_F(ReportResult, ThePictureSpinsInLandsAndTheButtonsGrow) {
  Get_Report(*world, 0);
  EXPECT_NEAR(picture().local_position.x, -760, 1e-6);
  EXPECT_NEAR(picture().local_scale.x, 0.3, 1e-6);
  EXPECT_EQ(result().Report_Btns->transform().local_scale.x, 0);
  run(1.32);
  EXPECT_NEAR(picture().local_position.x, 0, 1e-6);
  EXPECT_NEAR(picture().local_position.y, 133, 1e-6);
  EXPECT_NEAR(picture().local_scale.x, 1.1, 1e-6);
  // One full turn plus 15 degrees: the picture lands tilted and a little too large, then settles
  // to upright and scale 1.
  EXPECT_NEAR(picture().local_rotation_z, 375, 1e-6);
  EXPECT_TRUE(result().Report_Effect->is_emitting());
  run(1.0);
  EXPECT_NEAR(picture().local_scale.x, 1, 1e-6);
  // The remainder makes 0 and 360 count as the same upright angle.
  EXPECT_NEAR(std::fmod(picture().local_rotation_z + 360, 360), 0, 1e-6);
  EXPECT_NEAR(result().Report_Btns->transform().local_scale.x, 1, 1e-6);
}

TEST_F(ReportResult, ConfirmingFliesThePictureOutThenClosesAndSaves) {
  Get_Report(*world, 0);
  run(2.5);
  UI_Report_Result& win = result();
  settle();
  // Earlier saves are finished and their file removed, so a file found at the end can only come
  // from confirming.
  std::filesystem::remove(save_file("JsonData_15_Report"));
  win.Confirm_Report_Result();
  run(0.4);
  // Halfway through the 0.8 seconds the content has faded and the effect is off, yet the popup
  // itself must still be open.
  EXPECT_NEAR(win.Report_Get->alpha(), 0, 1e-6);
  EXPECT_FALSE(win.Report_Effect->object().active_self());
  EXPECT_TRUE(engine::popups(*world).is_visible(ReportManager::kResultPopup)) << "still flying out";
  run(0.4);
  EXPECT_FALSE(engine::popups(*world).is_visible(ReportManager::kResultPopup));
  EXPECT_TRUE(saved("JsonData_15_Report").is_array());
}

TEST_F(ReportResult, ConfirmingReportTwentyNineStartsTheUpgradeChapterOnlyWhileItIsNotDone) {
  auto* box = UI_Tutorial::instance(*world);
  ASSERT_NE(box, nullptr);
  // One step short of the goal, so the single call that follows completes the report.
  report(29).Report_Check_num = report(29).Report_Max_Num - 1;
  Get_Report(*world, 29);
  run(2.5);
  result().Confirm_Report_Result();
  // A second confirm during the flight must not upset the start of the chapter.
  result().Confirm_Report_Result();
  run(1.0);
  EXPECT_EQ(box->chapter(), 260);

  // Once the chapter is done, confirming the same report only closes.
  Json_Tutorial::Complete_Tutorial_UpgradeFacility(*world);
  // Parks the box on another chapter, so that a wrongly restarted upgrade chapter would show up as
  // 260.
  box->Tutorial_Show(100);
  // Puts the row back to unfinished, since the report has to be completed a second time.
  report(29).Report_Get = 0;
  report(29).Report_Check_num = report(29).Report_Max_Num - 1;
  Get_Report(*world, 29);
  run(2.5);
  result().Confirm_Report_Result();
  run(1.0);
  EXPECT_EQ(box->chapter(), 100);
  EXPECT_FALSE(engine::popups(*world).is_visible(ReportManager::kResultPopup));
}

}  // namespace
}  // namespace pawspa::testing
