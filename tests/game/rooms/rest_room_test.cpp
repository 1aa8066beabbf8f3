// The rest room on the shipped tables: countdown texts and rest times, seating and its refusals,
// the countdown step, instant rests, the end of a rest with its reports, the catch-ups while
// away, the start-up re-seat, the speech roll, and the furnishing with its equips and cheat.
#include <gtest/gtest.h>

#include <cmath>

#include "support/tutorial_probe.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/boot/assets_manager.h"
#include "game/core/object_pools.h"
#include "game/core/screen_control.h"
#include "game/core/sound_manager.h"
#include "game/core/time_manager.h"
#include "game/progression/spa_fixture.h"
#include "game/rooms/rest/calcuration_restroom.h"
#include "game/rooms/rest/data_rest_cushion.h"
#include "game/staff/staff_gauge.h"
#include "game/rooms/rest/rest_manager.h"

namespace pawspa::testing {
namespace {

// Fixture of accessors into the live shipped tables. Each one indexes with at() or fetches the
// manager anew, so nothing is cached across a start(). Writes made through the returned references
// change memory only; a test that restarts the game must save the tables itself first.
class RestRoom : public SpaFixture {
 protected:
  RestManager& room() { return *RestManager::instance(*world); }
  Data_Rest_Cushion& cushion(int k) { return *room().cushion(k); }
  Data_Cushion& row(int k) { return tables().rest_cushion.List_Cushions.at(static_cast<std::size_t>(k)); }
  Data_Staff_Massage& massage(int k) { return tables().staff_massage.List_Massage_Staff.at(static_cast<std::size_t>(k)); }
  Data_Staff_Hair& hair(int k) { return tables().staff_hair.List_Staff_Hair.at(static_cast<std::size_t>(k)); }
  // Takes a position in the list, not a report number, and returns a copy of the count, so a test
  // can keep it as the "before" value.
  int report(int position) { return tables().report.List_Report.at(static_cast<std::size_t>(position)).Report_Check_num; }
  void chapter(std::vector<Data_Tutorial>& list, int done) {
    for (auto& r : list) r.Tutorial_Get = done;
  }
  // A hired massage staff member with this tiredness out of this maximum, idle.
  void tired_massage(int k, double tired, int hp) {
    // Work states as these tests use them: 0 idle, 1 serving, 2 resting. This helper resets the
    // state to 0, so a test that wants another state has to write it after the call, not before.
    massage(k).Staff_Massage_get = 1;
    massage(k).Staff_Massage_work = 0;
    massage(k).Staff_Massage_tired = tired;
    massage(k).Staff_Massage_hp = hp;
  }
  void tired_hair(int k, double tired, int hp) {
    hair(k).Staff_Hair_get = 1;
    hair(k).Staff_Hair_work = 0;
    hair(k).Staff_Hair_tired = tired;
    hair(k).Staff_Hair_hp = hp;
  }
  // Clears ownership in the first four lists only. Owned variants shorten a rest, so a test that
  // expects exact seconds has to start from here; Restroom_set is left as it was.
  void no_shares() {
    for (std::size_t i = 0; i < 4; ++i)
      for (auto& r : tables().rest_object.*Json_Rest_Object::kLists[i]) r.Restroom_get = 0;
  }
  void away(double seconds) {
    // Both catch-ups read this one absence. The tiredness step runs first, while resting staff are
    // still in state 2 and so skipped; in the other order, someone whose rest ended in the second
    // step would already be idle and could recover for the same absence as well.
    TimeManager::instance(*world)->offline_time = seconds;
    room().Check_StaffTired_OfflineTime();
    room().Check_Rest_OfflineTime();
  }
  // Hidden honor pick-ups lying in the room.
  int honor_shown() {
    // Counts the pool objects that are active. A missing pool also gives 0.
    int n = 0;
    if (auto* pool = Pooling_Item::instance(*world))
      for (auto* o : pool->List_Item_Honor) n += o->active_self() ? 1 : 0;
    return n;
  }
};

TEST(RestCountdown, TextsKeepTheirTrailingBlank) {
  // Seconds are cut, not rounded, and left out once there are hours: 6599.9 is 1 h 49 m 59 s and
  // shows "1h 49m". A zero part is dropped while the blank before it stays, so 3659 gives "1h "
  // and 60.4 gives "1m ". Below a minute the seconds show even when they are 0.
  const std::pair<double, const char*> cases[] = {{6600, "1h 50m"}, {6599.9, "1h 49m"}, {3659, "1h "},
                                                  {3599.5, "59m 59s"}, {60.4, "1m "},   {59.9, "59s"},
                                                  {0.5, "0s"}};
  for (const auto& [t, text] : cases) EXPECT_EQ(rest_countdown_text(t), text) << t;
}

TEST(RestCountdown, BaseRestByFill) {
  using Calcuration_Data_Restroom::CalcurationRestroom;
  // Each tier includes its upper bound: 0.3 still rests 600 s and 0.31 already 1800 s. A fill
  // above 1 stays in the top tier, and a NaN fill gives 0 instead of a tier.
  EXPECT_EQ(CalcurationRestroom::CalcurationRestTime(0.3f), 600.0f);
  EXPECT_EQ(CalcurationRestroom::CalcurationRestTime(0.31f), 1800.0f);
  EXPECT_EQ(CalcurationRestroom::CalcurationRestTime(0.61f), 4200.0f);
  EXPECT_EQ(CalcurationRestroom::CalcurationRestTime(1.5f), 6600.0f);
  EXPECT_EQ(CalcurationRestroom::CalcurationRestTime(std::nanf("")), 0.0f);
}

TEST_F(RestRoom, RestTimeFollowsTheFillAndTheOwnedSharesOfTheCushionsOwnCategory) {
  struct Case {
    double tired;
    int hp;
    std::vector<double> owned;  // shares of owned variants of the first cushion
    double seconds;
  };
  // The fill is tired / hp, so 30 of 100 sits on the 0.3 bound and gets 600 s. At 70 of 100 the
  // base is 4200 s, and two owned shares of 0.5 bring it to 2100. A share of 3 on a 600 s base
  // stops at the 300 s floor, and 0 of 0, whose base is 0, is lifted to that same floor.
  const Case cases[] = {{30, 100, {}, 600},       {31, 100, {}, 1800},    {100, 100, {}, 6600},
                        {70, 100, {0.5, 0.5}, 2100}, {20, 100, {3}, 300}, {0, 0, {}, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tired);
    // Ownership carries over between cases: without this reset the case with the single share of 3
    // would still own the second variant of the case before it.
    no_shares();
    auto& list = tables().rest_object.List_Rest_Cushion_01;
    for (std::size_t i = 0; i < c.owned.size(); ++i) {
      list.at(i).Restroom_get = 1;
      list.at(i).Restroom_cushion_time = c.owned[i];
    }
    // An owned variant of another cushion's category shortens nothing here.
    tables().rest_object.List_Rest_Cushion_02.at(0).Restroom_get = 1;
    tired_massage(0, c.tired, c.hp);
    tired_hair(0, c.tired, c.hp);
    EXPECT_DOUBLE_EQ(cushion(0).GetRestTime_Massage(0), c.seconds);
    EXPECT_DOUBLE_EQ(cushion(0).GetRestTime_Hair(0), c.seconds);
  }
}

TEST_F(RestRoom, SeatingSavesStaffAndRowAndOnlyTakesAnIdleStaffMemberOnABoughtFreeCushion) {
  no_shares();
  tired_massage(0, 50, 100);
  tired_massage(1, 80, 100);
  massage(1).Staff_Massage_work = 1;  // serving
  EXPECT_FALSE(cushion(0).Rest_Staff_Massage(0)) << "not bought";
  EXPECT_EQ(massage(0).Staff_Massage_work, 0);

  room().Restroom_Cushion_Buy(0);
  room().Restroom_Cushion_Buy(1);
  const int sounds = SoundManager::instance(*world)->effects_played();
  ASSERT_TRUE(cushion(0).Rest_Staff_Massage(0));
  EXPECT_EQ(SoundManager::instance(*world)->effects_played(), sounds + 1);
  EXPECT_FALSE(cushion(0).isEmpty);
  EXPECT_EQ(cushion(0).Staff_Type, "Massage");
  EXPECT_TRUE(cushion(0).staff->active_self());
  EXPECT_EQ(massage(0).Staff_Massage_work, 2);
  // 50 of 100 is a fill of 0.5, which lies in the 1800 s tier, and no share shortens it. The staff
  // row and the cushion row carry the same time and have to stay equal through the countdown.
  EXPECT_DOUBLE_EQ(massage(0).Staff_Massage_time, 1800);
  EXPECT_DOUBLE_EQ(massage(0).Staff_Massage_tired, 50) << "seating leaves the tiredness";
  EXPECT_EQ(row(0).Cushion_using, 1);
  EXPECT_DOUBLE_EQ(row(0).Cushion_time, 1800);
  EXPECT_EQ(row(0).Cushion_staff, 0);
  // The position says which staff table Cushion_staff indexes: 0 for massage, 1 for hair. Row
  // number 0 alone would fit a staff member of either kind.
  EXPECT_EQ(row(0).Cushion_position, 0);
  EXPECT_EQ(saved("JsonData_08_cushion_restroom")[0]["Cushion_staff"], 0);
  EXPECT_EQ(saved("JsonData_05_staff_massage")[0]["Staff_Massage_work"], 2);
  // The rest chapter is still open in a new game: it completes and the instant-rest one shows.
  EXPECT_TRUE(tables().tutorial.is_done(160));
  EXPECT_EQ(testsupport::tutorial_shown(*world), 170);
  EXPECT_EQ(tables().rest_cushion.Check_GuideRest(), 1);

  EXPECT_FALSE(cushion(0).Rest_Staff_Hair(0)) << "taken";
  // Cushion 1 is bought and free, so these three refusals come from the staff member alone. The
  // checks after them show that a refused call leaves the cushion empty and its row at -1.
  EXPECT_FALSE(cushion(1).Rest_Staff_Massage(0)) << "already resting";
  EXPECT_FALSE(cushion(1).Rest_Staff_Massage(1)) << "serving";
  EXPECT_FALSE(cushion(1).Rest_Staff_Massage(99)) << "no such row";
  EXPECT_TRUE(cushion(1).isEmpty);
  EXPECT_EQ(row(1).Cushion_staff, -1);
  EXPECT_EQ(room().GetAble_Cushion(), 1);

  // The hair side seats at position 1 and leaves the tutorial alone.
  tired_hair(2, 10, 100);
  // The massage seating above completed this chapter, so it is reopened here; otherwise the last
  // check could not tell whether the hair side touches it.
  for (auto& line : tables().tutorial.Tutorial_Rest) line.Tutorial_Get = 0;
  ASSERT_TRUE(cushion(1).Rest_Staff_Hair(2));
  EXPECT_EQ(row(1).Cushion_position, 1);
  EXPECT_EQ(hair(2).Staff_Hair_work, 2);
  EXPECT_DOUBLE_EQ(hair(2).Staff_Hair_time, 600);
  EXPECT_FALSE(tables().tutorial.is_done(160));
}

TEST_F(RestRoom, AFreeCushionIsTheFirstBoughtAndEmptyOne) {
  // Cushion 2 is left unbought on purpose of the search: with 0 and 1 taken, the answer must step
  // over it and be 3.
  for (int k : {0, 1, 3}) room().Restroom_Cushion_Buy(k);
  tired_massage(0, 50, 100);
  tired_massage(1, 50, 100);
  ASSERT_TRUE(cushion(0).Rest_Staff_Massage(0));
  ASSERT_TRUE(cushion(1).Rest_Staff_Massage(1));
  EXPECT_EQ(room().GetAble_Cushion(), 3);
  // Buying a bought cushion again only redraws it: its staff member keeps it.
  room().Restroom_Cushion_Buy(0);
  EXPECT_FALSE(cushion(0).isEmpty);
  EXPECT_EQ(row(0).Cushion_staff, 0);
}

TEST_F(RestRoom, TheStepCountsDownOnlyOncePlayHasStartedAndEndsTheRest) {
  no_shares();
  room().Restroom_Cushion_Buy(0);
  // 20 of 100 is a fill of 0.2, so the rest starts at 600 s, the figure checked after the five
  // idle seconds.
  tired_massage(0, 20, 100);
  ASSERT_TRUE(cushion(0).Rest_Staff_Massage(0));
  ASSERT_FALSE(gm().isGameInitialize);  // the opening tutorial is due
  run(5);
  EXPECT_DOUBLE_EQ(row(0).Cushion_time, 600) << "no countdown during the tutorial";

  gm().isGameInitialize = true;
  // Shortened by hand: 230 s less the 200 s run leaves 30, with a tolerance because the countdown
  // moves in steps. The later 31 s then go just past the end.
  row(0).Cushion_time = 230;
  run(200);
  EXPECT_NEAR(row(0).Cushion_time, 30, 0.05);
  EXPECT_DOUBLE_EQ(massage(0).Staff_Massage_time, row(0).Cushion_time);
  EXPECT_TRUE(cushion(0).TimeStamp->active_self());
  EXPECT_EQ(cushion(0).TimeText->text(), rest_countdown_text(row(0).Cushion_time));

  run(31);
  EXPECT_TRUE(cushion(0).isEmpty);
  EXPECT_FALSE(cushion(0).staff->active_self());
  EXPECT_FALSE(cushion(0).TimeStamp->active_self());
  EXPECT_EQ(massage(0).Staff_Massage_work, 0);
  EXPECT_DOUBLE_EQ(massage(0).Staff_Massage_tired, 0);
  EXPECT_DOUBLE_EQ(massage(0).Staff_Massage_time, 0);
  // Freeing resets the use, staff and position fields but must keep the row's own index.
  EXPECT_EQ(row(0).index, 0);
  EXPECT_EQ(row(0).Cushion_using, 0);
  EXPECT_EQ(row(0).Cushion_staff, -1);
  EXPECT_EQ(row(0).Cushion_position, -1);
  EXPECT_EQ(honor_shown(), 0) << "the end of a rest drops nothing";
  EXPECT_EQ(saved("JsonData_08_cushion_restroom")[0]["Cushion_using"], 0);
}

TEST_F(RestRoom, InstantRestTakesAnHourAndLeavesATenthOfASecondAtTheEnd) {
  room().Restroom_Cushion_Buy(0);
  tired_massage(0, 50, 100);
  ASSERT_TRUE(cushion(0).Rest_Staff_Massage(0));
  // An hour is 3600 s: 5000 leaves 1400, while 2000 and exactly 3600 both stop at 0.1. The call
  // itself does not end the rest; the remaining tenth lets the ordinary countdown step do it, with
  // its usual resets.
  for (const auto& [left, after] : {std::pair{5000.0, 1400.0}, {2000.0, 0.1}, {3600.0, 0.1}}) {
    row(0).Cushion_time = left;
    cushion(0).Rest_Decrease();
    EXPECT_DOUBLE_EQ(row(0).Cushion_time, after) << left;
  }
  EXPECT_DOUBLE_EQ(saved("JsonData_08_cushion_restroom")[0]["Cushion_time"].get<double>(), 0.1);
  gm().isGameInitialize = true;
  run(0.2);
  EXPECT_TRUE(cushion(0).isEmpty) << "the next steps end it";
  // A free cushion's instant rest changes nothing.
  cushion(0).Rest_Decrease();
  // Ending the rest put the time at 0. If the 0.1 minimum were applied to a free cushion too, this
  // would read 0.1.
  EXPECT_DOUBLE_EQ(row(0).Cushion_time, 0);
}

TEST_F(RestRoom, AnEndingCountsItsReportsOnlyAfterTheTutorialsLastChapter) {
  room().Restroom_Cushion_Buy(0);
  // The loop value serves twice: it is written as the chapter's done flag and is also the expected
  // rise of each report, 0 before the last chapter is finished and 1 after.
  for (int done : {0, 1}) {
    SCOPED_TRACE(done);
    chapter(tables().tutorial.Tutorial_Complete, done);
    // Needed on both passes, since the ending sets the tiredness to 0 and the work state to idle.
    tired_hair(0, 80, 100);
    ASSERT_TRUE(cushion(0).Rest_Staff_Hair(0));
    // Read after the seating, so that only what Rest_Complete() adds is measured.
    const int r2 = report(2), r3 = report(3), r7 = report(7);
    cushion(0).Rest_Complete();
    EXPECT_EQ(report(2), r2 + done);
    EXPECT_EQ(report(3), r3 + done);
    EXPECT_EQ(report(7), r7 + done);
    EXPECT_EQ(hair(0).Staff_Hair_work, 0);
    EXPECT_DOUBLE_EQ(hair(0).Staff_Hair_tired, 0);
  }
}

TEST_F(RestRoom, ThePairReportCountsAtEachSeatingWhileBothRest) {
  for (int k = 0; k < 4; ++k) room().Restroom_Cushion_Buy(k);
  // Raised so that the report's maximum cannot hold back the second count.
  tables().report.List_Report.at(24).Report_Max_Num = 10;
  tired_massage(0, 50, 100);
  // Massage type 10 and hair type 9 form the pair. The count stays 0 while only one of them rests
  // and becomes 1 when the second is seated.
  massage(0).Staff_Massage_type = 10;
  tired_hair(0, 50, 100);
  hair(0).Staff_Hair_type = 9;
  tired_massage(1, 50, 100);
  ASSERT_TRUE(cushion(0).Rest_Staff_Massage(0));
  EXPECT_EQ(report(24), 0);
  ASSERT_TRUE(cushion(1).Rest_Staff_Hair(0));
  EXPECT_EQ(report(24), 1);
  // This staff member is not part of the pair, yet the seating counts again because both partners
  // are still resting.
  ASSERT_TRUE(cushion(2).Rest_Staff_Massage(1));
  EXPECT_EQ(report(24), 2);
}

TEST_F(RestRoom, AwayTheRestsRunOutToATenthAndTheNextStepEndsThem) {
  room().Restroom_Cushion_Buy(0);
  room().Restroom_Cushion_Buy(1);
  tired_massage(0, 100, 100);
  tired_massage(1, 100, 100);
  ASSERT_TRUE(cushion(0).Rest_Staff_Massage(0));
  ASSERT_TRUE(cushion(1).Rest_Staff_Massage(1));
  // Fixed by hand so the sums do not depend on the tier or on owned shares: 1800 - 200 = 1600. The
  // following 10000 s would go far below zero, and the time stops at 0.1 with the cushion still
  // occupied.
  row(0).Cushion_time = 1800;
  row(1).Cushion_time = 1800;
  away(200);
  EXPECT_DOUBLE_EQ(row(0).Cushion_time, 1600) << "a short pause resumes where it stood";
  EXPECT_DOUBLE_EQ(massage(0).Staff_Massage_time, 1600);
  away(10000);
  EXPECT_DOUBLE_EQ(row(0).Cushion_time, 0.1);
  EXPECT_DOUBLE_EQ(massage(0).Staff_Massage_time, 0.1);
  EXPECT_DOUBLE_EQ(massage(0).Staff_Massage_tired, 100) << "a resting staff member gets no share of the absence";
  EXPECT_FALSE(cushion(0).isEmpty);
  // A row left occupied with no time ends at the catch-up.
  row(1).Cushion_time = 0;
  away(1);
  EXPECT_TRUE(cushion(1).isEmpty);
  EXPECT_EQ(massage(1).Staff_Massage_work, 0);
  gm().isGameInitialize = true;
  run(0.2);
  EXPECT_TRUE(cushion(0).isEmpty);
}

TEST_F(RestRoom, AwayTirednessFallsByAFifthOfAPercentAMinuteNeverBelowHalf) {
  struct Case {
    double tired;
    int hp;
    int work;
    double seconds;
    double after;
  };
  // 3000 s is 50 minutes, at 0.2 of 100 a minute about 10 points, so 90 falls to just under 80;
  // the tiny excess matches 0.2 held in single precision. 30000 s would take 100 points but stops
  // at half, 50. With a maximum of 101, a tiredness of 50 is not raised to 50.5. Serving staff (1)
  // recover like idle ones, resting staff (2) do not.
  const Case cases[] = {{90, 100, 0, 3000, 79.99999985}, {90, 100, 0, 30000, 50}, {50, 101, 0, 30000, 50},
                        {90, 100, 2, 30000, 90},        {90, 100, 1, 3000, 79.99999985}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    tired_massage(0, c.tired, c.hp);
    // Set after the helper, which puts the state back to 0.
    massage(0).Staff_Massage_work = c.work;
    tired_hair(0, c.tired, c.hp);
    hair(0).Staff_Hair_work = c.work;
    TimeManager::instance(*world)->offline_time = c.seconds;
    room().Check_StaffTired_OfflineTime();
    // The tolerance is smaller than the gap between 79.99999985 and 80, so a result of exactly 80
    // would fail.
    EXPECT_NEAR(massage(0).Staff_Massage_tired, c.after, 1e-7);
    EXPECT_NEAR(hair(0).Staff_Hair_tired, c.after, 1e-7);
  }
  EXPECT_NEAR(saved("JsonData_05_staff_massage")[0]["Staff_Massage_tired"].get<double>(), 79.99999985, 1e-7);
}

TEST_F(RestRoom, StartUpReseatsTheNamedStaffAndFreesARowNamingNobodyThere) {
  room().Restroom_Cushion_Buy(0);
  room().Restroom_Cushion_Buy(1);
  tables().rest_object.List_Rest_Cushion_01.at(0).Restroom_get = 1;
  tables().rest_object.List_Rest_Cushion_02.at(0).Restroom_get = 1;
  tables().rest_object.Save_Json_RestroomObject();
  tired_massage(0, 50, 100);
  ASSERT_TRUE(cushion(0).Rest_Staff_Massage(0));
  tired_massage(1, 50, 100);
  massage(1).Staff_Massage_work = 1;  // serving when the game closed
  tired_hair(3, 50, 100);
  hair(3).Staff_Hair_work = 2;  // resting, but no cushion names it
  hair(3).Staff_Hair_time = 500;
  // The states above were written to memory only, and start-up works from the saved tables.
  tables().staff_massage.Save_Json_Staff_Massage();
  tables().staff_hair.Save_Json_Staff_Hair();
  // Field order: index, using, time, staff row, position. Here hair row 42 is named for cushion 1.
  row(1) = {1, 1, 900.0, 42, 1};  // a hair staff row the list does not have
  row(3) = {3, 1, 900.0, 2, 0};   // a rest on a cushion that is not bought
  tables().rest_cushion.Save_Json_Rest_Cushion();
  settle();

  start(engine::DateTime::from_civil_or_min({2024, 6, 15, 15, 10, 0}));
  EXPECT_EQ(massage(0).Staff_Massage_work, 2);
  EXPECT_FALSE(cushion(0).isEmpty);
  EXPECT_EQ(cushion(0).Staff_Type, "Massage");
  // Nobody is served or resting after a start unless a cushion names them: the serving state and
  // the unnamed rest both go back to idle, and the leftover rest time is cleared.
  EXPECT_EQ(massage(1).Staff_Massage_work, 0);
  EXPECT_EQ(hair(3).Staff_Hair_work, 0);
  EXPECT_DOUBLE_EQ(hair(3).Staff_Hair_time, 0);
  EXPECT_TRUE(cushion(1).isEmpty);
  EXPECT_EQ(row(1).Cushion_staff, -1);
  EXPECT_EQ(saved("JsonData_08_cushion_restroom")[1]["Cushion_staff"], -1);
  EXPECT_EQ(saved("JsonData_05_staff_massage")[0]["Staff_Massage_work"], 2);
  EXPECT_EQ(row(3).Cushion_staff, -1);
  EXPECT_EQ(massage(2).Staff_Massage_work, 0);
  EXPECT_FALSE(cushion(2).isEnable);
  // An unbought cushion reports isEmpty false although nobody is on it, so "not empty" does not
  // mean "occupied"; isEnable has to be read as well.
  EXPECT_FALSE(cushion(2).isEmpty);
  EXPECT_TRUE(cushion(2).Placeholder->active_self());
}

TEST_F(RestRoom, TheSpeechRollWaitsThirtySecondsOfRestWithTheBubbleHidden) {
  room().Restroom_Cushion_Buy(0);
  // Even if owned shares shorten it, a rest lasts at least 300 s, longer than the roughly 61 s
  // this test runs, so the rest cannot end in the middle.
  tired_massage(0, 100, 100);
  ASSERT_TRUE(cushion(0).Rest_Staff_Massage(0));
  gm().isGameInitialize = true;
  room().speech_rate = 0;  // no draw is below 0
  run(29.9);
  EXPECT_GT(room().speechTime[0], 29.0f);
  run(0.2);
  // 29.9 + 0.2 s passes the 30 s mark, and the timer starts again near 0 even though the draw
  // failed.
  EXPECT_LT(room().speechTime[0], 1.0f) << "the timer restarts whatever the draw";
  EXPECT_FALSE(cushion(0).Speech->active_self());
  room().speech_rate = 100;
  run(30.1);
  ASSERT_TRUE(cushion(0).Speech->active_self());
  const float stood = room().speechTime[0];
  run(0.45);  // past the dip to 0.9
  EXPECT_EQ(room().speechTime[0], stood) << "the timer stands still while the bubble shows";
  EXPECT_LT(cushion(0).Speech->transform().local_scale.x, 1.1);
  EXPECT_NE(cushion(0).Speech->transform().local_scale.x, 1.0) << "the bubble pulses";
}

TEST_F(RestRoom, PictureListsFollowTheTableAndTheFaceRugsCapitalO) {
  const auto& o = tables().rest_object;
  ASSERT_EQ(room().Sprite_Cushion.size(), o.List_Rest_Cushion_01.size());
  EXPECT_EQ(room().Sprite_Cushion[0].sprite, "Restroom_object_cushion_01");
  ASSERT_EQ(room().Sprite_Restroom_FaceRug.size(), o.List_Rest_FaceRug.size());
  // The file number is the one-based variant padded with a single 0, so the last picture's number
  // equals the list size.
  EXPECT_EQ(room().Sprite_Restroom_FaceRug.back().sprite,
            "Restroom_Object_facerug_0" + std::to_string(o.List_Rest_FaceRug.size()));
  EXPECT_EQ(room().Sprite_Bookcase[1].sprite, "Restroom_object_bookcase_02");
  EXPECT_TRUE(room().Get_RestroomObjectData("Hair_Lamp").empty());
  // An index is the category times 100 plus the zero-based variant: 30800 is variant 0 of category
  // 308. The saved rows below are sorted out by the same rule.
  EXPECT_EQ(room().Get_RestroomObjectData("Cushion_04").front().index, 30800);
  EXPECT_EQ(room().Check_Get_Cushion("Massage_Rug"), 0);
}

TEST_F(RestRoom, ANameTheAtlasLacksKeepsItsName) {
  engine::SpriteSet set("Test/Rest Atlas");
  // Number 02 is missing on purpose. The result must still have three entries, since a picture's
  // place in the list is its variant number.
  for (const char* name : {"Restroom_object_rug_01", "Restroom_object_rug_03"}) set.add({.name = name});
  engine::render_model(*world).add_sprite_set(std::move(set));
  const AssetRef atlas{"Test/Rest Atlas", "Test/Rest Atlas.json"};
  const auto pictures = numbered_pictures(*world, &atlas, "Restroom_object_rug_", 3);
  ASSERT_EQ(pictures.size(), 3u);
  EXPECT_EQ(pictures[0].sprite, "Restroom_object_rug_01");
  EXPECT_EQ(pictures[1].sprite, "Restroom_object_rug_02") << "shown by its own file or drawn, never blank";
  EXPECT_EQ(pictures[1].sprite_set, "Test/Rest Atlas");
  EXPECT_EQ(pictures[2].sprite, "Restroom_object_rug_03");
  EXPECT_EQ(pictures[2].sprite_set, "Test/Rest Atlas");
}

TEST_F(RestRoom, StartUpShowsTheFirstEquippedDecorationAndKeepsOnlyIt) {
  auto& rugs = tables().rest_object.List_Rest_Rug;
  ASSERT_GE(rugs.size(), 4u);
  // Variants 1 and 3 are both marked as equipped. The lower one wins and shows picture 02, because
  // picture names count from one; the other mark is cleared in the table and in the save.
  rugs[1].Restroom_get = rugs[3].Restroom_get = 1;
  rugs[1].Restroom_set = rugs[3].Restroom_set = 1;
  tables().rest_object.Save_Json_RestroomObject();
  settle();
  start(engine::DateTime::from_civil_or_min({2024, 6, 15, 16, 0, 0}));
  auto picture = [](engine::GameObject* o) { return o->get_component<engine::SpriteRenderer>()->sprite; };
  EXPECT_EQ(picture(room().Object_Restroom_Rug), "Restroom_object_rug_02");
  EXPECT_EQ(picture(room().Object_Bookcase), "Restroom_Bookcase") << "nothing equipped: the scene's picture";
  EXPECT_EQ(tables().rest_object.List_Rest_Rug[3].Restroom_set, 0);
  int equipped = 0;
  for (const auto& r : saved("JsonData_02_object_restroom"))
    if (r["index"].get<int>() / 100 == 306) equipped += r["Restroom_set"].get<int>();
  EXPECT_EQ(equipped, 1);
}

TEST_F(RestRoom, AnEquipSoundsAndSavesAlwaysAndMovesTheCameraOncePlayHasStarted) {
  auto* camera = ScreenControl::instance(*world);
  const int moved = camera->moves_started();
  const int sounds = SoundManager::instance(*world)->effects_played();
  room().Restroom_Object_Equip("Restroom_Snackbar", 2);
  EXPECT_EQ(SoundManager::instance(*world)->effects_played(), sounds + 1);
  EXPECT_EQ(room().Object_Snackbar->get_component<engine::SpriteRenderer>()->sprite, "Restroom_object_snackbar_03");
  EXPECT_EQ(camera->moves_started(), moved);

  gm().isGameInitialize = true;
  room().Restroom_Cushion_Buy(3);
  room().Restroom_Object_Equip("Cushion_04", 1);
  EXPECT_EQ(cushion(3).Cushion->sprite, "Restroom_object_cushion_02");
  // One more than at the start: the equip before play started moved nothing, and the purchase and
  // equip of cushion 3 together make a single move.
  EXPECT_EQ(camera->moves_started(), moved + 1);
  int snack = 0;
  for (const auto& r : saved("JsonData_02_object_restroom"))
    if (r["index"].get<int>() / 100 == 305) snack += r["Restroom_set"].get<int>() * (r["index"].get<int>() % 100 == 2);
  EXPECT_EQ(snack, 1);
  // A key outside the eight still sounds and saves, and changes no picture.
  room().Restroom_Object_Equip("Hair_Lamp", 0);
  // Three equips, three sounds; the purchase of cushion 3 adds none.
  EXPECT_EQ(SoundManager::instance(*world)->effects_played(), sounds + 3);
}

TEST_F(RestRoom, TheCheatOwnsEverythingAndBuysEveryCushionAtOnce) {
  // Takes the manager as well as the tables, because the cushions in the room have to become
  // enabled and empty at once, without a restart.
  tables().rest_object.Cheat_GetAll(room());
  for (std::size_t i = 0; i < Json_Rest_Object::kLists.size(); ++i) {
    const auto& list = tables().rest_object.*Json_Rest_Object::kLists[i];
    for (std::size_t v = 0; v < list.size(); ++v) {
      EXPECT_EQ(list[v].Restroom_get, 1) << i;
      // Everything is owned, but only variant 0 of each list is equipped, which keeps the rule of
      // one equipped variant per list.
      EXPECT_EQ(list[v].Restroom_set, v == 0 ? 1 : 0) << i;
    }
  }
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(cushion(k).isEnable) << k;
    EXPECT_TRUE(cushion(k).isEmpty) << k;
    EXPECT_EQ(cushion(k).Cushion->sprite, "Restroom_object_cushion_01") << k;
  }
  EXPECT_EQ(room().GetAble_Cushion(), 0);
}

}  // namespace
}  // namespace pawspa::testing
