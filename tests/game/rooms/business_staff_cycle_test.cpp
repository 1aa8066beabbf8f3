// The business staff on the shipped tables and designs, driven by the engine clock: the counter
// staff's collections and its work and rest lengths, a phase found at 0 switching without
// acting, the promotion timer by level, the service staff's spots with the salon closed and a
// work phase ending mid-trip, the cleaning staff's piles, rest wander and a pile the player
// cleaned first, and the catch-up on the time the game was closed.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/ui/animator.h"
#include "engine/ui/render.h"
#include "game/core/data_trash.h"
#include "game/core/object_pools.h"
#include "game/core/pickup_drop.h"
#include "game/core/resources_manager.h"
#include "game/core/time_manager.h"
#include "game/guests/guest_fixture.h"
#include "game/rooms/fixed_steps.h"
#include "game/rooms/hair/business_manager.h"

namespace pawspa::testing {
namespace {

// The tests hire staff by writing their rows in the live table, then let the engine's fixed step
// carry the business manager through its phases. A row holds the phase and the seconds left in it,
// the manager holds the clocks that time the actions within a phase, and the results show up in
// the money, the report counts, the scene objects and the save file. Play must be switched on for
// the phases to run, so the set-up does that before a test hires anyone. This step length serves
// where a test has to look at every step or allow for exactly one.
constexpr double kStep = kFixedStep;

class BusinessStaffWork : public GuestFixture {
 protected:
  // The base set-up has to come first, since it builds the world whose tables are changed here.
  // The report maximums are raised because a report that reaches its maximum stops counting and
  // opens a popup, which would spoil the counts the tests compare.
  void SetUp() override {
    GuestFixture::SetUp();
    gm().isGameInitialize = true;
    for (auto& r : rows()) r.Staff_Business_get = 1;  // nobody hired but the staff under test
    for (auto& r : tables().report.List_Report) r.Report_Max_Num = 1000000;
  }
  BusinessManager& staff() { return *BusinessManager::instance(*world); }
  std::vector<Data_Staff_Business>& rows() { return tables().staff_business.List_Business_Staff; }
  // In the hired column 2 means hired and 1 not hired; in the work column 1 is working and 0
  // resting. The reference points into the live table, so a test can watch the phase change
  // through it or cut a phase short by writing a small time.
  Data_Staff_Business& hire(int position, int lv, int work, double work_time, double rest_time) {
    auto& r = rows().at(static_cast<std::size_t>(position));
    r.Staff_Business_get = 2;
    r.Staff_Business_lv = lv;
    r.Staff_Business_work = work;
    r.Staff_Business_work_time = work_time;
    r.Staff_Business_rest_time = rest_time;
    return r;
  }
  int report(int position) {
    return tables().report.List_Report.at(static_cast<std::size_t>(position)).Report_Check_num;
  }
  void steps(int n) { fixed_steps(*world, n); }
  // Runs fixed steps until the condition holds and gives the seconds that took, which tests
  // compare with a period. The limit keeps a condition that is not met from running on, so assert
  // the condition afterwards where the rest of the test depends on it.
  template <class F>
  double until(F done, double limit) {
    return fixed_steps_until(*world, done, limit);
  }
  PickUp* drop_apple(int value) {
    const engine::Vec3 at = table(0).object().position();
    return Drop_Massage_Apple(*world, {at, at}, 1, 0, value, 0);
  }
  std::vector<engine::GameObject*>& piles() { return Pooling_Item::instance(*world)->List_Item_Trash; }
  // Switching a pooled object on does not count it, so the player's pile count is raised by hand.
  // Cleaning lowers that count by one, and the tests compare it before and after.
  engine::GameObject& lay_pile(std::size_t k, const engine::Vec3& at) {
    engine::GameObject& p = *piles().at(k);
    p.set_position(at);
    p.set_active(true);
    tables().user_data.UserData.UserData_Trash_Count += 1;
    return p;
  }
  // Reads the opposite of what the flag's name suggests: it is off while the staff works and on
  // while it rests.
  bool working_flag(engine::GameObject* o) { return o->get_component<engine::Animator>()->get_bool("Working"); }
};

TEST_F(BusinessStaffWork, HoldsThePortraitsAndMoodPicturesTheStaffWindowsShow) {
  EXPECT_EQ(staff().Sprite_Popup_BusinessStaff,
            (std::vector<std::string>{"business_01", "business_02", "business_03", "business_04", "business_05"}));
  EXPECT_EQ(staff().Sprite_Staff_Feeling,
            (std::vector<std::string>{"Popup_Staff_08", "Popup_Staff_05", "Popup_Staff_07"}));
}

TEST_F(BusinessStaffWork, TheCounterStaffCollectsEveryTenSecondsForThirtySecondsThenRestsOneHundredSeventyFive) {
  auto& r = hire(BusinessManager::kCounter, 1, 1, 30, 0);
  auto& money = *ResourcesManager::instance(*world);
  const int before = money.Value_Apple;
  PickUp* apple = drop_apple(7);
  ASSERT_NE(apple, nullptr);
  run(9.5);
  EXPECT_EQ(money.Value_Apple, before) << "nothing collected before 10 s";
  EXPECT_TRUE(staff().Business_Staff_Counter->active_self());
  EXPECT_FALSE(working_flag(staff().Business_Staff_Counter));
  // 12.5 s in all: the collection falls at 10 s and the remaining time lets the apple arrive
  // before the money is read.
  run(3.0);
  EXPECT_EQ(money.Value_Apple, before + 7) << "collected at 10 s";
  drop_apple(5);
  run(17.0);  // 29.5 s: the collection at 20 s took it
  EXPECT_EQ(money.Value_Apple, before + 12);
  EXPECT_EQ(r.Staff_Business_work, 1);
  // 30.5 s in all, so the rest that began at 30 s has already lost half a second of its 175.
  run(1.0);
  EXPECT_EQ(r.Staff_Business_work, 0) << "30 s of work";
  EXPECT_NEAR(r.Staff_Business_rest_time, 175 - 0.5, 0.1);
  EXPECT_EQ(r.Staff_Business_work_time, 0);
  EXPECT_EQ(saved("JsonData_04_staff_business").at(0).value("Staff_Business_work", -1), 0) << "saved at the switch";
  run(1.0);
  EXPECT_TRUE(working_flag(staff().Business_Staff_Counter)) << "resting look";
  drop_apple(3);
  // The rest ends at 205 s and this stops at 205.5 s. The new work phase has not reached its first
  // collection, so the apple worth 3 must still be uncollected.
  run(174.0);
  EXPECT_EQ(money.Value_Apple, before + 12) << "a resting counter staff collects nothing";
  EXPECT_EQ(r.Staff_Business_work, 1) << "175 s of rest";
  EXPECT_NEAR(r.Staff_Business_work_time, 30, 0.5);
}

TEST_F(BusinessStaffWork, APhaseAlreadyAtZeroSwitchesAtOnceWithoutActing) {
  auto& counter = hire(BusinessManager::kCounter, 1, 1, 0, 0);
  auto& service = hire(BusinessManager::kService, 1, 1, 0, 0);
  hire(BusinessManager::kCleaning, 1, 1, 100, 0);
  // Both clocks stand a hundredth of a second short of acting, the counter at 10 s and the service
  // staff at 5 s. If the phase were not switched first, a collection and a trip would be due.
  staff().business_counter_time = 9.99f;
  staff().business_Service_time = 4.99f;
  const engine::Vec3 at = staff().Business_Staff_Service->position();
  auto& money = *ResourcesManager::instance(*world);
  const int before = money.Value_Apple;
  const int coworkers = report(BusinessManager::kReportCoworkers);
  drop_apple(4);
  steps(1);
  EXPECT_EQ(counter.Staff_Business_work, 0);
  EXPECT_EQ(counter.Staff_Business_rest_time, 175);
  EXPECT_EQ(staff().business_counter_time, 0) << "a switch at the start of a step zeroes the clock";
  EXPECT_EQ(service.Staff_Business_work, 0);
  EXPECT_FALSE(staff().Business_Staff_Service_isMove) << "no trip";
  // The service clock keeps its value here, while the counter's is zeroed by the same kind of
  // switch.
  EXPECT_EQ(staff().business_Service_time, 4.99f);
  run(2.0);
  EXPECT_EQ(money.Value_Apple, before) << "nothing collected";
  EXPECT_EQ(staff().Business_Staff_Service->position(), at) << "no walk to the rest spot";
  EXPECT_EQ(report(BusinessManager::kReportCoworkers), coworkers);
  // Another work value: shown and nothing more.
  counter.Staff_Business_work = 5;
  counter.Staff_Business_rest_time = 50;
  run(1.0);
  EXPECT_TRUE(staff().Business_Staff_Counter->active_self());
  // With a work value that is neither 0 nor 1, no time is taken off the rest.
  EXPECT_EQ(counter.Staff_Business_rest_time, 50);
}

TEST_F(BusinessStaffWork, ThePromotionStaffBringsAGuestOnItsLevelsTimer) {
  struct Case {
    int lv;
    double period;
  } cases[] = {{20, 44}, {1, 120}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lv);
    // Work, work time and rest time are all 0, yet the promotions come: this staff member goes by
    // the timer of its level and not by phases.
    auto& r = hire(BusinessManager::kPromote, c.lv, 0, 0, 0);
    const int start = report(BusinessManager::kReportMarketing);
    // In the second case this also shows that being dismissed resets the timer. The 1.3 s run
    // after the last promotion would otherwise shorten the first wait of 120 s.
    const double first = until([&] { return report(BusinessManager::kReportMarketing) > start; }, 200);
    EXPECT_NEAR(first, c.period, 0.1);
    EXPECT_TRUE(staff().Business_Staff_Promote_Effect->active_self());
    EXPECT_NEAR(staff().Business_Staff_Promote_Effect->transform().local_position.y, 0.3, 0.02);
    const double second = until([&] { return report(BusinessManager::kReportMarketing) > start + 1; }, 200);
    EXPECT_NEAR(second, c.period + kStep, 0.1) << "the timer restarts one step after a promotion";
    run(1.3);
    // The effect starts near a height of 0.3, rises to 0.45 and fades out on the way. It is the
    // alpha that makes it vanish, since the object stays active.
    EXPECT_NEAR(staff().Business_Staff_Promote_Effect->transform().local_position.y, 0.45, 1e-6);
    EXPECT_NEAR(staff().Business_Staff_Promote_Effect->get_component<engine::SpriteRenderer>()->alpha(), 0, 1e-6);
    EXPECT_TRUE(staff().Business_Staff_Promote_Effect->active_self()) << "left shown at alpha 0";
    r.Staff_Business_get = 1;
    run(0.1);
    EXPECT_FALSE(staff().Business_Staff_Promote->active_self()) << "not hired: hidden";
  }
}

TEST_F(BusinessStaffWork, WithTheSalonClosedTheServiceStaffVisitsOnlyTablePoints) {
  ASSERT_EQ(tables().user_data.UserData.UserData_Hair_Open, 0);
  const auto& spots = staff().Business_Staff_Service_RandomPosition;
  ASSERT_EQ(spots.size(), 10u) << "six beds, then four chairs";
  // 25 trips of at most 30 s each, going by the two limits below, come to 750 s, so a work phase
  // of 10000 s cannot end during the loop.
  hire(BusinessManager::kService, 1, 1, 10000, 0);
  std::set<std::size_t> visited;
  engine::GameObject& s = *staff().Business_Staff_Service;
  for (int trip = 0; trip < 25; ++trip) {
    // Waits for the start and then for the end of the same trip, so the position is read while the
    // staff stands at a spot and not on the way.
    until([&] { return staff().Business_Staff_Service_isMove; }, 10);
    until([&] { return !staff().Business_Staff_Service_isMove; }, 20);
    for (std::size_t k = 0; k < spots.size(); ++k)
      if (std::hypot(s.position().x - spots[k].x, s.position().y - spots[k].y) < 1e-3) visited.insert(k);
  }
  EXPECT_GE(visited.size(), 3u);
  for (std::size_t k : visited) EXPECT_LT(k, 6u) << "a chair's point while the salon is closed";
}

TEST_F(BusinessStaffWork, AWorkPhaseEndingMidTripSendsTheStaffToRestAndItServesInItsNextPhase) {
  // A trip starts after 5 s of work, which leaves half a second of the phase and so ends it while
  // the staff is walking.
  auto& r = hire(BusinessManager::kService, 1, 1, 5.5, 0);
  until([&] { return staff().Business_Staff_Service_isMove; }, 10);
  ASSERT_TRUE(staff().Business_Staff_Service_isMove);
  run(1.0);
  EXPECT_EQ(r.Staff_Business_work, 0);
  EXPECT_NEAR(r.Staff_Business_rest_time, 350, 1);
  EXPECT_FALSE(staff().Business_Staff_Service_isMove) << "the trip is given up";
  // Giving up a trip zeroes the clock, so the next work phase has its full 5 s before the first
  // trip, as the last check of this test measures.
  EXPECT_EQ(staff().business_Service_time, 0);
  engine::GameObject& s = *staff().Business_Staff_Service;
  EXPECT_TRUE(s.get_component<engine::SpriteRenderer>()->flip_x);
  run(30);
  EXPECT_EQ(s.position(), BusinessManager::kServiceRestSpot);
  EXPECT_TRUE(working_flag(&s)) << "the resting look on arrival";
  EXPECT_FALSE(s.get_component<engine::SpriteRenderer>()->flip_x);
  // Cuts the rest short, so the next step or so brings the switch to work without waiting out the
  // 350 s.
  r.Staff_Business_rest_time = 0.01;
  run(0.1);
  EXPECT_EQ(r.Staff_Business_work, 1);
  // The new phase takes its length from the staff's level, 40 s at level 1, and not the 5.5 s
  // written when hiring.
  EXPECT_NEAR(r.Staff_Business_work_time, 40, 0.2);
  EXPECT_EQ(s.position(), BusinessManager::kServiceRestSpot) << "the switch to work does not move it";
  EXPECT_NEAR(until([&] { return staff().Business_Staff_Service_isMove; }, 10), 5, 0.1);
}

TEST_F(BusinessStaffWork, TheCleaningStaffCleansTheFirstPileInPoolOrderAndRestsWandering) {
  auto& r = hire(BusinessManager::kCleaning, 1, 1, 60, 0);
  engine::GameObject& s = *staff().Business_Staff_Cleaning;
  s.set_position({0, -2.5, 0});
  // Pile 3 is laid first and is also nearer, about 1.6 units away against 3.0 for pile 1. Choosing
  // by distance or by the order of laying would pick it, so the choice of pile 1 can come from the
  // pool order alone.
  engine::GameObject& later = lay_pile(3, {1.5, -3, 0});
  engine::GameObject& first = lay_pile(1, {-2.5, -4.2, 0});  // farther, but first in the pool
  steps(1);
  EXPECT_EQ(staff().Target_Trash, &first);
  EXPECT_EQ(staff().Business_Staff_Cleaning_Status, Cleaning::Move);
  EXPECT_TRUE(staff().Business_Staff_Cleaning_Effect->active_self());
  const int count = tables().user_data.UserData.UserData_Trash_Count;
  until([&] { return staff().Business_Staff_Cleaning_Status == Cleaning::Cleaning; }, 10);
  run(1.1);
  EXPECT_FALSE(first.active_self());
  EXPECT_EQ(tables().user_data.UserData.UserData_Trash_Count, count - 1);
  // The next walk starts when the pause is over. The limit of 6 s lies just above the longest
  // pause of 5.5 s.
  until([&] { return staff().Business_Staff_Cleaning_Status == Cleaning::Move; }, 6);
  EXPECT_EQ(staff().Target_Trash, &later);
  // The player cleans it first: it is not cleaned twice, and the staff still pauses there.
  later.get_component<Data_Trash>()->Clean_Trash();
  EXPECT_EQ(tables().user_data.UserData.UserData_Trash_Count, count - 2);
  // The staff walks on to the spot although its pile is gone, because the target is not chosen
  // again on the way.
  until([&] { return staff().Business_Staff_Cleaning_Status == Cleaning::Cleaning; }, 10);
  run(1.1);
  EXPECT_EQ(tables().user_data.UserData.UserData_Trash_Count, count - 2);
  EXPECT_EQ(staff().Business_Staff_Cleaning_Status, Cleaning::Cleaning) << "pausing 3 to 5.5 s";

  // This counts from here and not from the hiring, so it is what is left of the 60 s after two
  // trips. More than 45 means that less than 15 s had been used.
  const double worked = until([&] { return r.Staff_Business_work == 0; }, 70);
  EXPECT_EQ(r.Staff_Business_rest_time, 300);
  EXPECT_GE(staff().Cleaning_Rest_Time, 10);
  EXPECT_LE(staff().Cleaning_Rest_Time, 19);
  EXPECT_GT(worked, 45) << "60 s of work in all";
  // The rest: a new spot every 10 to 19 s, in the rest room's spots.
  int wanders = 0;
  float last = staff().Cleaning_Rest_Time;
  // The wander time runs down, so a rise means that a new one was drawn, and looking at every step
  // keeps a draw from being missed. In 290 s, waits of 10 s give at most 29 draws and waits of 19
  // s give at least 15; the lower bound leaves one to spare.
  for (double t = 0; t < 290; t += kStep) {
    world->frame(kStep);
    if (staff().Cleaning_Rest_Time > last) {
      ++wanders;
      EXPECT_GE(staff().Cleaning_Rest_Time, 10);
      EXPECT_LE(staff().Cleaning_Rest_Time, 19);
    }
    last = staff().Cleaning_Rest_Time;
  }
  EXPECT_GE(wanders, 14);
  EXPECT_LE(wanders, 29);
  EXPECT_FALSE(staff().Business_Staff_Cleaning_Effect->active_self());
  EXPECT_TRUE(working_flag(&s));
  // 301 s since the switch, just past the end of the rest.
  run(11);
  EXPECT_EQ(r.Staff_Business_work, 1) << "300 s of rest";
}

TEST_F(BusinessStaffWork, ARestWanderThatStopsAWalkToAPileLetsTheNextPhaseStartATrip) {
  // The start is almost 15 units from the pile and the work phase lasts half a second, so the
  // phase ends long before the walk does.
  auto& r = hire(BusinessManager::kCleaning, 1, 1, 0.5, 0);
  staff().Business_Staff_Cleaning->set_position({-11, 3, 0});  // far from the pile
  lay_pile(0, {2, -4, 0});
  run(0.6);
  ASSERT_EQ(r.Staff_Business_work, 0);
  EXPECT_EQ(staff().Business_Staff_Cleaning_Status, Cleaning::Move) << "the trip goes on into the rest";
  // Makes a rest wander due at once. It replaces the walk to the pile, and the status has to go
  // back to waiting with it: if it stayed at moving, the next work phase would take the old trip
  // as still under way.
  staff().Cleaning_Rest_Time = 0.01f;
  steps(2);
  EXPECT_EQ(staff().Business_Staff_Cleaning_Status, Cleaning::Wait);
  r.Staff_Business_rest_time = 0.01;
  steps(3);
  EXPECT_EQ(r.Staff_Business_work, 1);
  EXPECT_EQ(staff().Business_Staff_Cleaning_Status, Cleaning::Move) << "a new trip";
}

TEST_F(BusinessStaffWork, TheCatchUpTakesTheTimeAwayOffRestsAndLeavesWorkTimes) {
  struct Case {
    int work;
    // A rest of 40 s less 100 s away would fall below 0 and is left at 0.1; 100 less 40 leaves 60;
    // a rest of 0 during a work phase stays 0 and is not raised to 0.1.
    double work_time, rest_time, away, rest_after;
  } cases[] = {{0, 0, 40, 100, 0.1}, {0, 0, 100, 40, 60}, {1, 25, 0, 100, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rest_time);
    // Play is switched off in each round because the first case turns it on at its end, and
    // reading the save runs a frame that could take time off the row.
    gm().isGameInitialize = false;
    auto& r = hire(BusinessManager::kCounter, 1, c.work, c.work_time, c.rest_time);
    r.Staff_Business_time = 5;
    rows().at(BusinessManager::kService).Staff_Business_get = 1;
    // Set again in each round, so that any time wrongly added to staff who are not hired would
    // show in the comparison with 5.
    rows().at(BusinessManager::kService).Staff_Business_time = 5;
    TimeManager::instance(*world)->offline_time = c.away;
    staff().Check_OfflineTime();
    EXPECT_DOUBLE_EQ(r.Staff_Business_rest_time, c.rest_after);
    EXPECT_DOUBLE_EQ(r.Staff_Business_work_time, c.work_time) << "a work phase stands still while closed";
    EXPECT_DOUBLE_EQ(r.Staff_Business_time, 5 + c.away) << "no bound on the upgrade progress";
    EXPECT_EQ(rows().at(BusinessManager::kService).Staff_Business_time, 5) << "not hired: untouched";
    EXPECT_DOUBLE_EQ(saved("JsonData_04_staff_business").at(0).value("Staff_Business_rest_time", -1.0), c.rest_after);
    if (c.rest_after == 0.1) {
      gm().isGameInitialize = true;
      run(0.2);
      EXPECT_EQ(r.Staff_Business_work, 1) << "the 0.1 s runs out and the staff works again";
    }
  }
}

}  // namespace
}  // namespace pawspa::testing
