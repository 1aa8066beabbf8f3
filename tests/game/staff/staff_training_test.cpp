// Training and dismissal of massage and hair staff from the detail window, on the shipped tables
// and designs: prices, the confirmation choice, the result, the reports and the replacement rows.
#include <filesystem>

#include "game/core/resources_manager.h"
#include "game/staff/staff_training.h"
#include "staff_fixture.h"

namespace pawspa::testing {
namespace {

// Fixture for the training and dismissal tests: it reads the world's popups, the churu balance and
// the report counts directly, so a test can compare them before and after a button is pressed.
class StaffTrainingTest : public StaffFixture {
 protected:
  ResourcesManager& res() { return *ResourcesManager::instance(*world); }
  bool visible(const char* popup) { return engine::popups(*world).is_visible(popup); }
  // Takes the place in List_Report, not a report's index; at() throws when the place is outside
  // the list.
  int report(int position) { return tables().report.List_Report.at(static_cast<std::size_t>(position)).Report_Check_num; }
  template <class W>
  W* window(const char* popup) {
    // A popup that is not found gives null, which is why the tests assert on the result before
    // using it.
    auto* p = engine::popups(*world).find(popup);
    return p ? p->window<W>() : nullptr;
  }
};

TEST_F(StaffTrainingTest, PricesAndTheChuruCheckAtTheButton) {
  // Levels start at 1 and the array at 0, so level 3 reads prices[2], which is 200.
  const int prices[] = {20, 80, 200, 380};
  for (int lv = 1; lv <= 4; ++lv) {
    engine::popups(*world).hide_all();
    hire(0, 0, 0, 0, 2, lv);
    EXPECT_EQ(detail(0).Traning_Price_Text->text(), std::to_string(prices[lv - 1])) << lv;
  }
  engine::popups(*world).hide_all();
  hire(0, 0, 0, 0, 2, 1);
  // One short of the level 1 price of 20, the largest whole balance that must still be turned
  // down.
  res().Value_Churu = 19;
  auto& d = detail(0);
  d.Btn_Training();
  EXPECT_EQ(gm().last_system_message(), text("Popup_Churu_Message_00"));
  EXPECT_FALSE(visible(MassageStaffKind::kTrainingPopup));
  EXPECT_EQ(res().Value_Churu, 19);
}

// Trains a level 2 member through the confirmation, then closes the result; the charge, the new
// level and the save are checked while the result is still open.
TEST_F(StaffTrainingTest, ATrainingRaisesTheLevelInTheResultAndCountsReports) {
  hire(0, 0, 0, 0, 2, 2);
  res().Value_Churu = 1000;
  auto& d = detail(0);
  d.Btn_Training();
  ASSERT_TRUE(visible(MassageStaffKind::kTrainingPopup));
  window<UI_Staff_Massage_Training>(MassageStaffKind::kTrainingPopup)->Training_Confirm();
  run(0.05);
  auto* result = window<UI_Staff_Massage_Training_Result>(MassageStaffKind::kTrainingResultPopup);
  ASSERT_NE(result, nullptr);
  // Level 2 costs 80, so 920 of the 1000 remain.
  EXPECT_EQ(res().Value_Churu, 1000 - 80);
  const auto& r = tables().staff_massage.List_Massage_Staff[0];
  EXPECT_EQ(r.Staff_Massage_lv, 3);
  EXPECT_EQ(r.Staff_Massage_training, 1);
  EXPECT_EQ(result->Field_01_Value_Text->text(), "40%");
  EXPECT_EQ(result->Field_01_TrainingValue_Text->text(), "65%");
  EXPECT_EQ(result->Field_02_Value_Text->text(), "38");
  EXPECT_EQ(result->Field_02_TrainingValue_Text->text(), "94");
  // The new level is already saved here, before the player closes the result window.
  EXPECT_EQ(saved("JsonData_05_staff_massage")[0]["Staff_Massage_lv"], 3);
  // Read after the training and before Confirm, so the rise by one can come only from closing the
  // result.
  const int r44 = report(44);
  result->Confirm();
  EXPECT_EQ(report(44), r44 + 1);
  EXPECT_EQ(d.Traning_Price_Text->text(), "200");  // the detail drew itself again
  run(0.05);
  EXPECT_FALSE(visible(MassageStaffKind::kTrainingResultPopup));
}

// The choice is stored in UserData_Massage_Training when the confirmation is accepted; hair
// training must still ask afterwards.
TEST_F(StaffTrainingTest, TheDontAskChoiceIsKeptPerKind) {
  hire(0, 0, 0, 0, 0, 1);
  hire_hair(0);
  // Enough for both massage trainings (20, then 80), so a refusal over price cannot be mistaken
  // for a skipped confirmation.
  res().Value_Churu = 10000;
  auto& d = detail(0);
  d.Btn_Training();
  auto* ask = window<UI_Staff_Massage_Training>(MassageStaffKind::kTrainingPopup);
  ASSERT_NE(ask, nullptr);
  EXPECT_FALSE(ask->toggle->is_on());  // the toggle starts off
  ask->toggle->set_is_on(true);
  ask->Training_Confirm();
  EXPECT_EQ(tables().user_data.UserData.UserData_Massage_Training, 1);
  engine::popups(*world).hide_all();
  run(0.05);
  auto& again = detail(0);
  again.Btn_Training();
  // With the stored choice at 1 the button goes straight to the result window.
  EXPECT_FALSE(visible(MassageStaffKind::kTrainingPopup));
  EXPECT_TRUE(visible(MassageStaffKind::kTrainingResultPopup));
  engine::popups(*world).hide_all();
  run(0.05);
  auto& hair = detail<UI_Staff_Hair_Detail>(0);
  hair.Btn_Training();
  EXPECT_TRUE(visible(HairStaffKind::kTrainingPopup));
}

TEST_F(StaffTrainingTest, TenTrainingsAreTheMost) {
  // Level 11 is level 1 plus ten trainings, so the row's level and its training count agree.
  auto& r = hire(0, 0, 0, 0, 0, 11);
  r.Staff_Massage_training = 10;
  res().Value_Churu = 100000;
  auto& d = detail(0);
  d.Btn_Training();
  // This is not the message for too little churu, so the refusal comes from the training count;
  // the balance stays whole.
  EXPECT_EQ(gm().last_system_message(), text("Popup_Staff_Message_00"));
  EXPECT_EQ(res().Value_Churu, 100000);
}

TEST_F(StaffTrainingTest, DismissalKeepsTheLastOneAndResetsTheRowAndSlot) {
  hire_hair(0, 0);
  auto& serving = hire_hair(1, 1);
  // The two rows get different training counts, 4 and 3, so a mix-up between them would show in
  // the check after the dismissal.
  serving.Staff_Hair_training = 4;
  auto& idle_row = tables().staff_hair.List_Staff_Hair[0];
  idle_row.Staff_Hair_training = 3;
  const int r35 = report(35), r45 = report(45);
  auto& d = detail<UI_Staff_Hair_Detail>(0);
  d.Staff_Fired();
  ASSERT_TRUE(visible(HairStaffKind::kConfirmDismissPopup));
  window<UI_Staff_Hair_Confirm_Dismiss>(HairStaffKind::kConfirmDismissPopup)->Confirm_dismiss();
  run(0.05);
  EXPECT_TRUE(visible(UI_Staff_DismissMessage::kPopup));
  auto* farewell = window<UI_Staff_DismissMessage>(UI_Staff_DismissMessage::kPopup);
  ASSERT_NE(farewell, nullptr);
  EXPECT_EQ(farewell->staff_type, 1);
  EXPECT_EQ(farewell->Name->text(), text("Staff_Hair_01_Name"));
  EXPECT_EQ(farewell->Content->text().empty(), false);
  EXPECT_FALSE(visible(HairStaffKind::kDetailPopup));
  const auto& gone = tables().staff_hair.List_Staff_Hair[0];
  EXPECT_EQ(gone.Staff_Hair_get, 0);
  EXPECT_EQ(gone.Staff_Hair_stat, 0);
  EXPECT_EQ(gone.Staff_Hair_lv, 0);
  // The training count outlives the dismissal, while the level, the get flag and the stat go back
  // to 0.
  EXPECT_EQ(gone.Staff_Hair_training, 3);
  EXPECT_EQ(gone.Staff_Hair_field_01, "Staff_Field_Speed");
  // Slot 0 held the dismissed member; -1 marks it as holding no one.
  EXPECT_EQ(tables().staff_hair_inven.List_Hair_Inven[0].Staff_Hair_inven_index, -1);
  EXPECT_EQ(report(35), r35 + 1);
  EXPECT_EQ(report(45), r45 + 1);
  auto saved_rows = saved("JsonData_06_staff_hair");
  EXPECT_EQ(saved_rows[0]["Staff_Hair_get"], 0);
  EXPECT_EQ(saved_rows[0]["Staff_Hair_training"], 3);

  engine::popups(*world).hide_all();
  run(0.05);
  // Row 1 is now the only hired hair member, so pressing the button gives a message and no
  // confirmation opens.
  auto& last = detail<UI_Staff_Hair_Detail>(1);
  last.Staff_Fired();
  EXPECT_EQ(gm().last_system_message(), text("Popup_Staff_Dismissal_01"));
  EXPECT_FALSE(visible(HairStaffKind::kConfirmDismissPopup));
}

// Two members are hired so that neither is the last one, which would be refused for another
// reason.
TEST_F(StaffTrainingTest, TheMassageReplacementRowAndTheRecheckAtConfirmation) {
  hire(0, 0, 1);
  hire(1, 0, 1);
  auto& d = detail(1);
  d.Staff_Fired();
  ASSERT_TRUE(visible(MassageStaffKind::kConfirmDismissPopup));
  tables().staff_massage.List_Massage_Staff[1].Staff_Massage_work = 1;  // started serving meanwhile
  // Confirm_Dismiss checks the work state again, because it can change while the confirmation is
  // open; the member stays hired.
  d.Confirm_Dismiss();
  EXPECT_EQ(gm().last_system_message(), text("Popup_Rest_Message_01"));
  EXPECT_EQ(tables().staff_massage.List_Massage_Staff[1].Staff_Massage_get, 1);
  tables().staff_massage.List_Massage_Staff[1].Staff_Massage_work = 0;
  // The refusal leaves the window usable, and with work back at 0 the same call goes through.
  d.Confirm_Dismiss();
  const auto& gone = tables().staff_massage.List_Massage_Staff[1];
  EXPECT_EQ(gone.Staff_Massage_type, 0);
  // The massage row is reset to -1 here and in speed, tip and hp, unlike the hair row, whose stat
  // becomes 0.
  EXPECT_EQ(gone.Staff_Massage_stat, -1);
  EXPECT_EQ(gone.Staff_Massage_inven, 0);
  EXPECT_EQ(gone.Staff_Massage_speed, -1.0);
  EXPECT_EQ(gone.Staff_Massage_tip, -1);
  EXPECT_EQ(gone.Staff_Massage_hp, -1);
}

// Without the result or the farewell popup, nothing is charged and nothing changes.
class MissingPopups : public StaffTrainingTest {
 protected:
  // The files are removed and data_dir is set before the base set-up runs, so the world starts
  // without the two popups.
  void SetUp() override {
    // Works on a copy so the shipped data stay untouched; without the recursive option the
    // subfolders' files would not be copied.
    std::filesystem::copy(PAWSPA_SOURCE_DATA_DIR, copy.path() / "data", std::filesystem::copy_options::recursive);
    for (const char* p : {"UI-Popup_Staff_Massage_Training_Result", "UI-Popup_Dismiss_Message"})
      std::filesystem::remove(copy.path() / "data/designs/popups" / (std::string(p) + ".json"));
    data_dir = copy.path() / "data";
    StaffTrainingTest::SetUp();
  }
  testsupport::TempDir copy;
};

TEST_F(MissingPopups, NothingIsChargedOrDismissed) {
  hire(0, 0, 1, 0, 0, 1);
  // A second member keeps the last-member rule out of play, leaving the absent farewell popup as
  // the reason nothing is dismissed.
  hire(1, 0, 1, 0, 0, 1);
  // Skips the confirmation, so Btn_Training reaches the absent result popup at once; the 100 churu
  // would cover the price of 20.
  tables().user_data.UserData.UserData_Massage_Training = 1;
  res().Value_Churu = 100;
  auto& d = detail(0);
  d.Btn_Training();
  EXPECT_EQ(res().Value_Churu, 100);
  EXPECT_EQ(tables().staff_massage.List_Massage_Staff[0].Staff_Massage_lv, 1);
  EXPECT_TRUE(world->log().contains("nothing is charged"));
  d.Confirm_Dismiss();
  EXPECT_EQ(tables().staff_massage.List_Massage_Staff[0].Staff_Massage_get, 1);
}

}  // namespace
}  // namespace pawspa::testing
