// The staff window, its list entries, the detail windows with resting and the instant rest, and
// the send-to-rest window, on the shipped tables and designs, with the rest room's own cushions:
// what a seat or an instant rest did is read from the cushion rows and the staff rows.
#include "support/tutorial_probe.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "engine/ui/popup.h"
#include "game/core/boot_layer.h"
#include "game/core/screen_control.h"
#include "game/services/ad_manager.h"
#include "game/staff/staff_gauge.h"
#include "game/staff/ui_staff.h"
#include "game/staff/ui_staff_detail.h"
#include "game/staff/ui_staff_info.h"
#include "game/rooms/hair/business_manager.h"
#include "game/staff/ui_staff_rest.h"
#include "staff_fixture.h"

namespace pawspa::testing {
namespace {

// Fixture for the window tests: it writes cushion rows and chapter flags directly, and the tests
// then read back what the windows drew or changed in the same tables.
class StaffWindows : public StaffFixture {
 protected:
  // Seats a staff row on cushion k by writing the cushion row alone; the staff row is not touched,
  // so a test hires the member as resting too. Position 0 is massage and 1 is hair, since both
  // kinds number their rows from 0. A staff of -1 empties the cushion and sets its time to 0,
  // whatever time is passed. The default 5400 seconds are an hour and a half.
  void cushion(int k, int staff, int position, double time = 5400) {
    auto& c = tables().rest_cushion.List_Cushions.at(static_cast<std::size_t>(k));
    c.Cushion_staff = staff;
    c.Cushion_position = position;
    c.Cushion_using = staff == -1 ? 0 : 1;
    c.Cushion_time = staff == -1 ? 0 : time;
  }
  Data_Cushion& cushion_row(int k) { return tables().rest_cushion.List_Cushions.at(static_cast<std::size_t>(k)); }
  RestManager& rest() { return *RestManager::instance(*world); }
  bool visible(const char* popup) { return engine::popups(*world).is_visible(popup); }
  // A get of 1 marks the chapter as done and 0 as still to come.
  void chapter(TutorialList list, int get) { boot_layer(*world).set_Tutorial_Get(list, get); }
  // Requests the ad and completes it at once, so the reward arrives without an ad being played. A
  // failed assertion leaves this helper only, not the calling test.
  void reward(ADType type) {
    auto* ads = ADManager::instance(*world);
    ASSERT_NE(ads, nullptr);
    ads->ViewAD(type, 0);
    ads->List_Reward_Complete();
  }
};

TEST(StaffGauge, BandsAndCountdownTexts) {
  struct Band {
    double tired;
    int hp, band;
  };
  // The band follows the share of the maximum, not the tiredness itself: 5 of 10 and 10 of 20 both
  // give 1, while 6 of 20 is 0.3 and gives 0. Tiredness above the maximum, 12 of 10, stays in band
  // 2, and a maximum of 0 gives -1 instead of a division.
  for (const Band& b : {Band{3, 10, 0}, Band{5, 10, 1}, Band{8, 10, 2}, Band{12, 10, 2}, Band{6, 20, 0}, Band{16, 20, 2},
                        Band{10, 20, 1}, Band{0, 0, -1}}) {
    SCOPED_TRACE(std::to_string(b.tired) + "/" + std::to_string(b.hp));
    EXPECT_EQ(tired_band(b.tired, b.hp).band, b.band);
  }
  struct Text {
    double seconds;
    const char* text;
  };
  // At most two units are shown: 3725 seconds are 1 h, 2 min and 5 s, and the 5 s are dropped. A
  // second unit of zero is left out but the space before it stays, as in "2m ". Fractions are cut,
  // not rounded, so 59.5 gives 59s.
  for (const Text& t : {Text{3725, "1h 2m"}, Text{3600, "1h "}, Text{125, "2m 5s"}, Text{120, "2m "}, Text{59.5, "59s"},
                        Text{0.4, "0s"}}) {
    EXPECT_EQ(rest_countdown_text(t.seconds), t.text) << t.seconds;
  }
  // The key carries the row plus one, padded to two digits: row 0 becomes 01 and row 11 becomes
  // 12.
  EXPECT_EQ(staff_text_key("Staff_Massage_", 0, "_Name"), "Staff_Massage_01_Name");
  EXPECT_EQ(staff_text_key("Staff_Massage_", 11, "_Name"), "Staff_Massage_12_Name");
}

TEST_F(StaffWindows, ListOrderPutsIdleAndServingFirstThenRestingThenFree) {
  // The first list holds the get values and the second the work states. Rows 0 (idle) and 3
  // (serving) come first in row order, then row 2 (resting), then row 1, which is not hired. Row
  // 4, with a get of 5, is left out.
  EXPECT_EQ(UI_Staff::list_order({1, 0, 1, 1, 5}, {0, 0, 2, 1, 0}), (std::vector<int>{0, 3, 2, 1}));
  hire(0);
  hire(2, 2, 1, 100);
  hire(3, 1);
  auto& w = staff_window();
  // The window must show the same order from the live rows as the plain function gave above.
  const int expected[] = {0, 3, 2, 1};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(entry(w, k).current_num, expected[k]) << k;
  EXPECT_TRUE(on(entry(w, 1).Staff_Working));
  EXPECT_FALSE(on(entry(w, 0).Staff_Working));
  // A row that is not hired shows the employ text in place of a name.
  EXPECT_EQ(entry(w, 3).Staff_Name->text(), text("Button_Employ"));
  EXPECT_TRUE(on(entry(w, 3).Staff_Employee));
  EXPECT_EQ(entry(w, 0).Staff_Name->text(), text("Staff_Massage_01_Name"));
}

TEST_F(StaffWindows, EntriesDrawBandsMarksAndTheRestCountdown) {
  struct Case {
    double tired;
    int work;
    double time;
    int colour;
    bool max_mark;
  };
  // Tiredness is measured against 10 here, so 12 fills the bar to 1 and no further. The last case
  // has the same tiredness but is resting, which takes away the maximum mark and brings the rest
  // icon and the countdown.
  const Case cases[] = {{3, 0, 0, 0, false}, {5, 0, 0, 1, false}, {8, 0, 0, 2, false}, {12, 0, 0, 2, true},
                        {12, 2, 3725, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tired) + " work " + std::to_string(c.work));
    engine::popups(*world).hide_all();
    hire(0, c.work, c.tired, c.time);
    auto& w = staff_window();
    auto& e = entry(w, 0);
    EXPECT_EQ(e.Staff_Tired_Gauage->color, e.Staff_Tired_Color.at(static_cast<std::size_t>(c.colour)));
    EXPECT_EQ(e.Staff_Feeling->sprite, BusinessManager::instance(*world)->Sprite_Staff_Feeling.at(static_cast<std::size_t>(c.colour)));
    EXPECT_FLOAT_EQ(static_cast<float>(e.Staff_Tired_Gauage->fill_amount()), std::min(1.0f, static_cast<float>(c.tired) / 10));
    EXPECT_EQ(on(e.Staff_MaxTired), c.max_mark);
    EXPECT_EQ(on(e.Staff_Rest_Icon), c.work == 2);
    EXPECT_EQ(on(&e.TMP_Staff_Text->object()), c.work == 2);
    if (c.work == 2) {
      EXPECT_EQ(e.TMP_Staff_Text->text(), "<sprite name=\"Icon_Time\">1h 2m");
      EXPECT_EQ(e.Staff_Name->alpha(), 0);  // the countdown shows first
      run(3.0 + 1.5 + 0.1);                 // then the name fades back in
      EXPECT_NEAR(e.Staff_Name->alpha(), 1, 1e-9);
      // The rest ends: the next step hides the countdown; the refresh shows the name, no badge.
      tables().staff_massage.List_Massage_Staff[0].Staff_Massage_time = 0;
      tables().staff_massage.List_Massage_Staff[0].Staff_Massage_work = 1;
      run(0.05);
      EXPECT_FALSE(on(&e.TMP_Staff_Text->object()));
      w.Refresh_Staff_Massage();
      EXPECT_EQ(e.Staff_Name->alpha(), 1);
      EXPECT_FALSE(on(e.Staff_Rest_Icon));
      EXPECT_TRUE(on(e.Staff_Working));
      EXPECT_EQ(engine::kill_tweens(*world, e.Staff_Name), 0);  // the refresh stopped the alternation
    }
  }
}

TEST_F(StaffWindows, HairTabPanelsFollowTheSalon) {
  // 0 shows the requirement panel and 1 the opened panel; at 2 neither is shown, though the hair
  // menu itself stays on.
  const int open_values[] = {0, 1, 2};
  for (int open : open_values) {
    engine::popups(*world).hide_all();
    tables().user_data.UserData.UserData_Hair_Open = open;
    auto& w = staff_window(2);
    EXPECT_TRUE(on(w.Menu_Hair));
    EXPECT_EQ(on(w.Require_Hair), open == 0) << open;
    EXPECT_EQ(on(w.Opend_Hair), open == 1) << open;
  }
  // The go-to-salon button during the tutorial closes the window and leaves the camera.
  auto& w = staff_window(2);
  // Remembered before the button is pressed, because the check is that the room does not change.
  const int room = ScreenControl::instance(*world)->Room_Num;
  w.Go_HairRoom();
  run(0.05);
  EXPECT_FALSE(visible(UI_Staff::kPopup));
  EXPECT_EQ(ScreenControl::instance(*world)->Room_Num, room);
}

TEST_F(StaffWindows, TrainingArrowPointsAtTheFirstEntryNotResting) {
  // Resting rows come after the idle ones: three resting and no one idle leaves entry 3 the
  // first free slot.
  for (int r = 0; r < 3; ++r) hire(r, 2, 1, 100);
  auto& w = staff_window();
  w.GuideQuest_StaffTraining();
  EXPECT_EQ(w.Get_TrainingAbleStaff(), 3);
  // The arrow is placed at the chosen entry at once and then moves: it starts at a height of 360
  // and is near 330 after 0.7 s.
  EXPECT_EQ(w.GuideArrow->transform().local_position.x, 140);
  EXPECT_EQ(w.GuideArrow->transform().local_position.y, 360);
  EXPECT_EQ(w.Scroll_Massage->transform().local_position.y, 75);
  run(0.7);
  EXPECT_NEAR(w.GuideArrow->transform().local_position.y, 330, 0.5);

  // With rows 0 to 7 resting, the search finds no entry to point at and gives 0. The same window
  // is guided again, so the arrow and the scroll must be placed anew and not left where entry 3
  // put them.
  for (int r = 0; r < 8; ++r) hire(r, 2, 1, 100);
  w.GuideQuest_StaffTraining();
  EXPECT_EQ(w.Get_TrainingAbleStaff(), 0);
  EXPECT_EQ(w.GuideArrow->transform().local_position.x, -110);
  EXPECT_EQ(w.Scroll_Massage->transform().local_position.y, -205);
}

TEST_F(StaffWindows, DetailLayoutsByWorkStateAndTraining) {
  // A serving member cannot be sent to rest, but can still be trained and shows the dismissal
  // field.
  hire(0, 1, 2);
  auto& serving = detail(0);
  EXPECT_FALSE(on(serving.Btn_Rest));
  EXPECT_TRUE(on(serving.Field_Upgrade));
  EXPECT_TRUE(on(serving.Field_Fired));
  EXPECT_FALSE(on(serving.Field_Rest));

  engine::popups(*world).hide_all();
  hire(1, 2, 5, 600);
  auto& resting = detail(1);
  EXPECT_FALSE(on(resting.Btn_Rest));
  EXPECT_FALSE(on(resting.Field_Upgrade));
  EXPECT_FALSE(on(resting.Field_Fired));
  EXPECT_FALSE(on(&resting.Field_04_Text->object()));
  EXPECT_TRUE(on(resting.Field_Rest));
  EXPECT_TRUE(on(resting.Field_Tired_Rest));
  // The ad button is hidden when the window is first drawn and appears within the next half
  // second.
  EXPECT_FALSE(on(resting.AD_Object));
  run(0.5);
  EXPECT_TRUE(on(resting.AD_Object));
  // 600 seconds are exactly ten minutes, so the seconds are left out and the trailing space
  // remains.
  EXPECT_EQ(resting.TMP_Rest->text(), text("Restroom_Remain_Time") + "<sprite name=\"Icon_Time\">10m ");

  engine::popups(*world).hide_all();
  auto& r = hire(2, 0, 1, 0, 0, 3);
  // Set after hiring and before the window opens, so the first drawing already counts 2 of 10.
  r.Staff_Massage_training = 2;
  auto& idle = detail(2);
  EXPECT_TRUE(on(idle.Btn_Rest));
  EXPECT_EQ(idle.Traning_Price_Text->text(), "200");
  EXPECT_EQ(idle.Field_04_Text->text(), text("Staff_Field_Training") + " 2 / 10");
  // At ten trainings Get_Data on the open window must hide the upgrade field and the count, and
  // replace the price with the plain button text.
  r.Staff_Massage_training = 10;
  idle.Get_Data();
  EXPECT_FALSE(on(idle.Field_Upgrade));
  EXPECT_FALSE(on(&idle.Field_04_Text->object()));
  EXPECT_EQ(idle.Traning_Price_Text->text(), text("Button_Training_01"));
}

TEST_F(StaffWindows, TheTrainingChapterOpensAtEveryDrawingWhileNotDone) {
  gm().isGameInitialize = true;
  chapter(TutorialList::Tutorial_Staff_Training, 0);
  hire(0, 0, 1);
  auto& d = detail(0);
  EXPECT_EQ(testsupport::tutorial_shown(*world), 220);
  // Hidden between drawings, so the next check sees the chapter open again and not the one still
  // showing.
  testsupport::hide_tutorial(*world);
  d.Get_Data();
  EXPECT_EQ(testsupport::tutorial_shown(*world), 220);
  testsupport::hide_tutorial(*world);
  chapter(TutorialList::Tutorial_Staff_Training, 1);
  d.Get_Data();
  // The probe gives 0 when no chapter is showing.
  EXPECT_EQ(testsupport::tutorial_shown(*world), 0);
  // Not for a resting member.
  engine::popups(*world).hide_all();
  chapter(TutorialList::Tutorial_Staff_Training, 0);
  hire(1, 2, 1, 100);
  detail(1);
  EXPECT_EQ(testsupport::tutorial_shown(*world), 0);
}

TEST_F(StaffWindows, GotoRestNeedsTirednessAndAFreeCushion) {
  gm().isGameInitialize = true;
  hire(0, 0, 0);
  staff_window();
  auto& d = detail(0);
  rest().Restroom_Cushion_Buy(1);
  // Cushion 1 is free at this point, so the refusal comes from the tiredness of 0; nobody is
  // seated.
  d.GotoRest();
  EXPECT_EQ(gm().last_system_message(), text("Popup_Rest_Message_03"));
  EXPECT_EQ(cushion_row(1).Cushion_staff, -1);
  tables().staff_massage.List_Massage_Staff[0].Staff_Massage_tired = 4;
  rest().cushion(1)->isEmpty = false;  // taken: no cushion is free
  d.GotoRest();
  EXPECT_EQ(gm().last_system_message(), text("Popup_Rest_Message_02"));
  // A refusal leaves the detail window open, so the same window can be used for the next try.
  EXPECT_TRUE(visible(UI_Staff_Massage_Detail::kPopupName));
  rest().cushion(1)->isEmpty = true;
  d.GotoRest();
  // Gives the seating, the change of room and the closing of both windows time to finish.
  run(1.0);
  EXPECT_EQ(cushion_row(1).Cushion_staff, 0);
  EXPECT_EQ(cushion_row(1).Cushion_position, 0);
  EXPECT_EQ(tables().staff_massage.List_Massage_Staff[0].Staff_Massage_work, 2);
  EXPECT_EQ(ScreenControl::instance(*world)->Room_Num, 1);
  EXPECT_FALSE(visible(UI_Staff_Massage_Detail::kPopupName));
  EXPECT_FALSE(visible(UI_Staff::kPopup));
}

TEST_F(StaffWindows, InstantRestShortensOnlyThisMembersRest) {
  hire(0, 2, 5, 5400);
  cushion(2, 0, 0);
  // Marked as done so that Rest_Decrease goes through the ad and does not use the free first time.
  chapter(TutorialList::Tutorial_Rest_Instant, 1);
  auto& w = staff_window();
  auto& d = detail(0);
  // The cushion is looked up at drawing, by staff row and position together.
  EXPECT_EQ(d.cushion_num, 2);
  testsupport::hide_tutorial(*world);
  d.Rest_Decrease();
  EXPECT_EQ(testsupport::tutorial_shown(*world), 0);
  hire(3);  // the live list is refreshed by the reward
  reward(ADType::InstantRest_Massage);
  // The reward takes off an hour: 5400 - 3600 = 1800.
  EXPECT_DOUBLE_EQ(cushion_row(2).Cushion_time, 1800);
  // Row 3 was hired after the list was drawn; being idle it now stands before the resting row 0,
  // which shows that the list was built again.
  EXPECT_EQ(entry(w, 0).current_num, 3);
  run(0.05);
  EXPECT_FALSE(visible(UI_Staff_Massage_Detail::kPopupName));

  // The rest ended and someone else sits there now: the reward gives nothing.
  auto& again = detail(0);
  // Row 5 takes the seat after the window stored cushion 2, so the stored number alone does not
  // prove whose rest it is. The reward must compare the cushion row again, or it would shorten a
  // stranger's rest.
  cushion(2, 5, 0);
  again.Rest_AD_Complete();
  EXPECT_DOUBLE_EQ(cushion_row(2).Cushion_time, 5400);
  EXPECT_TRUE(visible(UI_Staff_Massage_Detail::kPopupName));
  // No cushion matched when drawn: cushion_num stays 0, which holds no one of this kind.
  engine::popups(*world).hide_all();
  cushion(2, -1, -1);
  cushion(0, 0, 1);  // a hair member with the same row number
  auto& unmatched = detail(0);
  // 0 is also a real cushion number, so an unmatched window looks like one matched to cushion 0.
  // The position tells them apart: the sitter has row number 0 too, but is a hair member.
  EXPECT_EQ(unmatched.cushion_num, 0);
  unmatched.Rest_AD_Complete();
  EXPECT_DOUBLE_EQ(cushion_row(0).Cushion_time, 5400);
}

TEST_F(StaffWindows, TheFirstMassageInstantRestIsFreeAndHairAlwaysAsksAnAd) {
  hire(0, 2, 5, 5400);
  cushion(1, 0, 0);
  chapter(TutorialList::Tutorial_Rest_Instant, 0);
  auto& d = detail(0);
  // No ad is completed in this part: the hour comes off at once and the chapter is marked as done.
  d.Rest_Decrease();
  EXPECT_EQ(boot_layer(*world).Tutorial_Get(TutorialList::Tutorial_Rest_Instant), 1);
  EXPECT_EQ(testsupport::tutorial_shown(*world), 150);
  EXPECT_EQ(world->prefs().get_int("TutorialFinish", 0), 1);
  EXPECT_DOUBLE_EQ(cushion_row(1).Cushion_time, 1800);

  engine::popups(*world).hide_all();
  // Set back to not done, to show that a hair member neither uses up the free rest nor finishes
  // the chapter.
  chapter(TutorialList::Tutorial_Rest_Instant, 0);
  hire_hair(0, 2, 5);
  cushion(3, 0, 1);
  auto& h = detail<UI_Staff_Hair_Detail>(0);
  EXPECT_EQ(h.cushion_num, 3);
  h.Rest_Decrease();
  EXPECT_EQ(ADManager::instance(*world)->AD_Placement, ADType::InstantRest_Hair);
  EXPECT_EQ(boot_layer(*world).Tutorial_Get(TutorialList::Tutorial_Rest_Instant), 0);
  // Completing the requested ad brings the same hour off for hair: 5400 becomes 1800.
  ADManager::instance(*world)->List_Reward_Complete();
  EXPECT_DOUBLE_EQ(cushion_row(3).Cushion_time, 1800);
}

// Opens the send-to-rest window for one cushion and plays a tap as its two halves, press and
// release, so that tests can also split them.
class RestWindow : public StaffWindows {
 protected:
  // The lists are not complete at once, so half a second is run before they are read. ASSERT_NE
  // returns without a value and cannot be used in a function that returns a reference, hence
  // EXPECT_NE.
  UI_Staff_Rest& open(int cushion = 2) {
    auto* w = UI_Staff_Rest::Open(*world, cushion);
    EXPECT_NE(w, nullptr);
    run(0.5);  // the massage list, the tab and the hair list
    return *w;
  }
  // k is the place in the window's list; the staff row behind it is in current_num.
  UI_Staff_Rest_Massage_Info& at(UI_Staff_Rest& w, std::size_t k) {
    return *w.List_Rest_Massage.at(k)->get_component<UI_Staff_Rest_Massage_Info>();
  }
  // The press records the entry in the window and the release acts on it; a release with no
  // matching press does nothing.
  void tap(UI_Staff_Rest_Massage_Info& e) {
    e.Select_Staff();
    e.Staff_Rest();
  }
};

TEST_F(RestWindow, ListsIdleThenRestingAndHidesWhoStartsServing) {
  hire(0, 2, 5, 100);
  hire(1, 0, 5);
  hire(2, 1, 5);
  hire(3, 0, 5);
  hire(4, 2, 5, 100);
  hire(5, 0, 5);
  hire_hair(0, 0, 3);
  auto& w = open();
  std::vector<int> rows;
  for (std::size_t k = 0; k < w.List_Rest_Massage.size(); ++k) rows.push_back(at(w, k).current_num);
  // Idle rows 1, 3 and 5 come first, then the resting 0 and 4; row 2 is serving and gets no entry.
  EXPECT_EQ(rows, (std::vector<int>{1, 3, 5, 0, 4}));
  EXPECT_EQ(w.tab(), 0);
  EXPECT_EQ(w.List_Rest_Hair.size(), 1u);
  EXPECT_FALSE(on(w.Massage_Rest_Null_Text));

  // The entries keep their rows across a refresh and are switched on or off: entry 1 belongs to
  // row 3, the one member still idle, so it alone must stay.
  for (int r : {1, 3, 5, 0, 4}) tables().staff_massage.List_Massage_Staff[static_cast<std::size_t>(r)].Staff_Massage_work = 1;
  tables().staff_massage.List_Massage_Staff[3].Staff_Massage_work = 0;
  w.Refresh_Staff_Massage();
  EXPECT_TRUE(at(w, 1).object().active_self());
  EXPECT_FALSE(at(w, 0).object().active_self());
  EXPECT_FALSE(on(w.Massage_Rest_Null_Text));
  tables().staff_massage.List_Massage_Staff[3].Staff_Massage_work = 1;
  w.Refresh_Staff_Massage();
  EXPECT_TRUE(on(w.Massage_Rest_Null_Text));
}

TEST_F(RestWindow, EntriesDrawBandsMarksAndTexts) {
  struct Case {
    double tired;
    int work;
    double time;
    int band;
    bool max_mark, rest_icon;
  };
  // Kind 0 at level 1: maximum tiredness 20.
  const Case cases[] = {{6, 0, 0, 0, false, false}, {12, 0, 0, 1, false, false}, {16, 0, 0, 2, false, false},
                        {20, 0, 0, 2, true, false}, {20, 2, 3725, 2, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tired) + " work " + std::to_string(c.work));
    engine::popups(*world).hide_all();
    // Lets the closed window finish closing before the next case opens it again.
    run(0.05);
    hire(0, c.work, c.tired, c.time, 0, 1);
    auto& w = open();
    auto& e = at(w, 0);
    EXPECT_EQ(e.Staff_Feeling->sprite, BusinessManager::instance(*world)->Sprite_Staff_Feeling.at(static_cast<std::size_t>(c.band)));
    EXPECT_EQ(on(e.Staff_MaxTired), c.max_mark);
    EXPECT_EQ(on(e.Staff_Rest_Icon), c.rest_icon);
    EXPECT_EQ(e.TMP_Staff_Text->text(), c.work == 2 ? "<sprite name=\"Icon_Time\">1h 2m" : text("Restroom_Rest"));
  }
}

TEST_F(RestWindow, ATapSeatsATiredIdleMemberAndCountsOnlyAfterItsPress) {
  // Three members, one per answer: not tired, barely tired and already resting. Their list order
  // matches their row order, so entry 1 is row 1.
  hire(0, 0, 0);
  hire(1, 0, 0.5);
  hire(2, 2, 3, 100);
  rest().Restroom_Cushion_Buy(3);
  auto& w = open(3);
  tap(at(w, 0));
  EXPECT_EQ(gm().last_system_message(), text("Popup_Rest_Message_03"));
  tap(at(w, 2));
  EXPECT_EQ(gm().last_system_message(), text("Popup_Rest_Message_00"));
  at(w, 0).Select_Staff();
  at(w, 1).Staff_Rest();  // released on another entry than the one pressed
  // Clears the recorded press, so this release has nothing to match, just as the one before
  // matched the wrong entry.
  w.Select_Staff = nullptr;
  at(w, 1).Staff_Rest();
  EXPECT_EQ(cushion_row(3).Cushion_staff, -1);
  EXPECT_TRUE(visible(UI_Staff_Rest::kPopup));
  tap(at(w, 1));
  // Half a point of tiredness is enough, and the seat is cushion 3, the one the window was opened
  // for.
  EXPECT_EQ(cushion_row(3).Cushion_staff, 1);
  EXPECT_EQ(tables().staff_massage.List_Massage_Staff[1].Staff_Massage_work, 2);
  run(0.05);
  EXPECT_FALSE(visible(UI_Staff_Rest::kPopup));
}

TEST_F(RestWindow, RefreshesKeepOneAlternationPerEntry) {
  hire(0, 0, 3);
  auto& w = open();
  // A refresh starts the fade between name and text again; if it did not stop the running one,
  // five refreshes would pile up tweens on the same texts.
  for (int i = 0; i < 5; ++i) w.Refresh_Staff_Massage();
  auto& e = at(w, 0);
  // kill_tweens returns how many it stopped, so 1 means a single alternation is running on this
  // text.
  EXPECT_EQ(engine::kill_tweens(*world, e.Staff_Name), 1);
  EXPECT_EQ(engine::kill_tweens(*world, e.TMP_Staff_Text), 1);
}

}  // namespace
}  // namespace pawspa::testing
