// The hair salon on the shipped tables and designs: the salon's purchase, the stand field's
// build countdown with its catch-up, the chairs' service times, reactions, the perm report's
// taps, speech, purchase while guests wait, the gowns by size, and a hair guest's whole visit.
#include <gtest/gtest.h>

#include "engine/ui/popup.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/core/resources_manager.h"
#include "game/core/time_manager.h"
#include "game/guests/guest_fixture.h"
#include "game/guests/visit_log.h"
#include "game/guests/waiting_manager.h"
#include "game/rooms/hair/ui_buy_hairshop.h"
#include "game/text/json_text_data.h"

namespace pawspa::testing {
namespace {

// Takes the salon through its purchase, the stand's countdown, chair services, speech and a
// guest's whole visit, mostly in frames of 0.02 s. Tests set table rows or chair fields, call the
// salon or a chair, and then step the world so that countdowns and services move on. In the
// service tests the chair is bought and its skill id set before the service starts. Measured times
// may be off by one and a half steps, 0.03 s.
constexpr double kStep = 0.02;

TEST(HairCutTime, IsOneHundredTwentyOverSpeedPlusOneWithAFiveSecondFloor) {
  // Speed 23 meets the floor exactly, 120 / 24 = 5. Speed 50 would give about 2.35 and is raised
  // to 5. Speed -1 makes the divisor 0 and must still give 5.
  const std::pair<double, float> cases[] = {{0, 120}, {1, 60}, {3, 30}, {23, 5}, {50, 5}, {-1, 5}};
  for (const auto& [speed, seconds] : cases) EXPECT_FLOAT_EQ(Data_Hair_Chair::Cut_Time(speed), seconds) << speed;
}

class HairSalon : public GuestFixture {
 protected:
  // The base set-up comes first because it provides the world and tables used here. Open popups
  // are then hidden and every row of three tutorial lists is marked done, so each test starts from
  // the same state.
  void SetUp() override {
    GuestFixture::SetUp();
    engine::popups(*world).hide_all();
    for (auto* list : {&tables().tutorial.Tutorial_Working, &tables().tutorial.Tutorial_EmployeeStaff,
                       &tables().tutorial.Tutorial_LearnSkill})
      for (auto& r : *list) r.Tutorial_Get = 1;
  }
  Data_User& user() { return tables().user_data.UserData; }
  ResourcesManager& money() { return *ResourcesManager::instance(*world); }
  Data_Hair_Chair& chair(int k) { return *salon().chair(k); }
  int report(std::size_t position) { return tables().report.List_Report.at(position).Report_Check_num; }
  // Gives an empty string when nothing has been sent yet.
  std::string last_toast() { return gm().sent_messages().empty() ? std::string() : gm().sent_messages().back(); }
  std::string text(const std::string& key) { return Json_TextData::instance(*world)->GetTextData(key); }
  void steps(int n) {
    for (int i = 0; i < n; ++i) world->frame(kStep);
  }
  // A release of a press on `o` (selected first, as the press does).
  template <class Handler>
  void tap_on(Handler& h) {
    gm().Select_Scale(h.object());
    engine::PointerEvent e;
    e.over = true;
    h.on_pointer_up(e);
  }
  // Gives the staff member at position n as hired, idle and rested. Speed decides the length of a
  // cut: 23 gives 5 s, 1 gives 60 s.
  Data_Staff_Hair& hire_hair(std::size_t n, double speed) {
    auto& s = tables().staff_hair.List_Staff_Hair.at(n);
    s.Staff_Hair_get = 1;
    s.Staff_Hair_work = 0;
    s.Staff_Hair_tired = 0;
    s.Staff_Hair_hp = 10;
    s.Staff_Hair_speed = speed;
    s.Staff_Hair_type = static_cast<int>(n);
    return s;
  }
  // Steps until chair k's service ends; the seconds it took.
  double run_service(int k, double limit = 200) {
    // Counts from the moment of the call, so steps taken earlier must be added by the caller. The
    // limit makes a service that never ends fail the time check instead of hanging the test.
    double t = 0;
    while (chair(k).isWorking && t < limit) {
      world->frame(kStep);
      t += kStep;
    }
    return t;
  }
};

TEST_F(HairSalon, TheSalonSellsAtFiftyThousandApplesOnceHonorHasReachedTwoHundred) {
  ASSERT_EQ(user().UserData_Hair_Open, 0);
  EXPECT_TRUE(salon().Hairshop_Buy->active_self()) << "a new game shows the closed salon";
  EXPECT_FALSE(salon().Hairshop_Open->active_self());
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(chair(k).isEmpty) << "an unbought chair takes no guest";
  // The purchase is permanent, so the successful case has to be last. Honor of 199.5 is refused
  // even with plenty of apples, which shows it is not rounded up to 200.
  struct Case {
    int apples;
    double honor;
    bool bought;
    const char* toast;
  } cases[] = {{49999, 200, false, "apples"}, {1000000, 199.5, false, "honor 200"}, {50000, 200, true, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.apples);
    money().Value_Apple = c.apples;
    money().Value_Honor = c.honor;
    salon().GuideArrow->set_active(true);
    // Read anew in each case: report 36 must rise by one on the purchase and stay put on a
    // refusal.
    const int bought = report(36);
    auto* sign = salon().Hairshop_Buy->find("Sign")->get_component<UI_Buy_Hairshop>();
    tap_on(*sign);
    EXPECT_EQ(user().UserData_Hair_Open, c.bought ? 1 : 0);
    EXPECT_EQ(money().Value_Apple, c.bought ? 0 : c.apples);
    EXPECT_EQ(report(36), c.bought ? bought + 1 : bought);
    if (!c.bought) {
      EXPECT_FALSE(salon().GuideArrow->active_self());
      // "apples" is only a marker for the toast looked up in the text table. The honor toast is
      // compared word for word.
      EXPECT_EQ(last_toast(), std::string(c.toast) == "apples" ? text("Popup_Apple_Message_00") : c.toast);
    }
  }
  EXPECT_TRUE(salon().Hairshop_Open->active_self());
  EXPECT_FALSE(salon().Hairshop_Buy->active_self());
  auto* sign = salon().Hairshop_Buy->find("Sign")->get_component<UI_Buy_Hairshop>();
  EXPECT_FALSE(sign->buy_text->object().active_self()) << "the sign's label goes with the sign";
  EXPECT_TRUE(salon().Salestand_Buy->active_self());
  EXPECT_EQ(money().Value_Honor, 200) << "honor is a threshold, never spent";
}

TEST_F(HairSalon, TheStandFieldCountsDownInWholeMinutesAndCatchesUpWhileAway) {
  salon().Cheat_HairOpen();
  ASSERT_EQ(user().UserData_Hair_Salestand_Open, 2);
  EXPECT_FALSE(salon().Text_Salestand_Cooltime->object().active_self());
  // The grant left the stand's state at 2. Buying the field puts it back to 1 and starts a
  // countdown of 36000 s, ten hours.
  salon().Buy_Salestand_Field();
  EXPECT_EQ(user().UserData_Hair_Salestand_Open, 1);
  EXPECT_TRUE(salon().Text_Salestand_Cooltime->object().active_self());
  EXPECT_DOUBLE_EQ(user().UserData_Hair_Salestand_Cooltime, 36000);
  steps(1);
  // One step leaves 35999.98 s, and the minutes are cut off, not rounded. Likewise 100 s below
  // reads 1 minute and 59 s reads 0.
  EXPECT_EQ(salon().Text_Salestand_Cooltime->text(), "9h 59m");
  user().UserData_Hair_Salestand_Cooltime = 100 + kStep;
  steps(1);
  EXPECT_EQ(salon().Text_Salestand_Cooltime->text(), "0h 1m");
  user().UserData_Hair_Salestand_Cooltime = 59;
  steps(1);
  EXPECT_EQ(salon().Text_Salestand_Cooltime->text(), "0h 0m");
  // 0.03 s is left: the first step brings it to 0.01, still building, and the second to -0.01,
  // which opens the stand.
  user().UserData_Hair_Salestand_Cooltime = kStep * 1.5;
  steps(1);
  EXPECT_EQ(user().UserData_Hair_Salestand_Open, 1);
  steps(1);
  EXPECT_EQ(user().UserData_Hair_Salestand_Open, 2) << "open on the step below 0";
  EXPECT_TRUE(salon().Object_SaleStand->active_self());
  EXPECT_EQ(salon().Object_SaleStand->name(), "Hair_SaleStand");
  EXPECT_FALSE(salon().Salestand_Cooltime->active_self());

  // Closed for longer than the build: 0.1 s left, open within 0.1 s of play.
  salon().Buy_Salestand_Field();
  // 40000 s away is more than the 36000 s build. The remainder is held at 0.1 s and not taken
  // below 0, so the opening still happens in a normal frame; six steps are 0.12 s.
  TimeManager::instance(*world)->offline_time = 40000;
  salon().Check_OfflineTime();
  EXPECT_DOUBLE_EQ(user().UserData_Hair_Salestand_Cooltime, 0.1);
  steps(6);
  EXPECT_EQ(user().UserData_Hair_Salestand_Open, 2);
}

TEST_F(HairSalon, APermLastsTwoMinutesAReactionGainsTwoAndAHalfAndTapsDuringItStartNone) {
  chair(0).Buy_Chair();
  // Speed 23 would make a cut last 5 s, so the 120 s below shows that a perm ignores the staff
  // member's speed.
  hire_hair(0, 23);
  chair(0).Behaviour_Skill_Id = 1;
  chair(0).Working_Hair_PermShampoo();
  EXPECT_FLOAT_EQ(chair(0).MaxTime, 120.0f) << "whoever serves";
  EXPECT_EQ(chair(0).Perm_Machine->get_component<Object_Perm_Machine>()->rotate_speed, 40.0f);
  steps(10);
  chair(0).Work_Reaction();
  EXPECT_TRUE(chair(0).isReaction);
  EXPECT_EQ(chair(0).speed, 2);
  EXPECT_EQ(chair(0).Perm_Machine->get_component<Object_Perm_Machine>()->rotate_speed, 720.0f);
  chair(0).Work_Reaction();  // during the reaction: none more
  EXPECT_EQ(chair(0).speed, 2);
  // The 0.2 s are the ten steps taken before the reaction. The total is 120 - 2.5 = 117.5 s, so
  // the refused second reaction must gain nothing.
  EXPECT_NEAR(0.2 + run_service(0), 117.5, kStep * 1.5);
  EXPECT_FALSE(chair(0).Timer->active_self());
  EXPECT_TRUE(chair(0).isEmpty);
}

TEST_F(HairSalon, ElevenTapsOnAPermCountItsReportOnceAndOnlyTheFirstGoesUncounted) {
  chair(1).Buy_Chair();
  chair(1).Behaviour_Skill_Id = 1;
  chair(1).Working_Hair_PermShampoo();
  const int before = report(20);
  // The first tap leaves the count at 0 and the eleventh brings it to 10, which is when the report
  // rises. The five taps after the loop make sixteen and add nothing.
  for (int n = 1; n <= 11; ++n) {
    tap_on(chair(1));
    EXPECT_EQ(chair(1).report_count, n - 1) << n;
    EXPECT_EQ(report(20), n < 11 ? before : before + 1) << n;
  }
  for (int n = 0; n < 5; ++n) tap_on(chair(1));
  EXPECT_EQ(report(20), before + 1) << "further taps count on without a second report";
}

TEST_F(HairSalon, OnlyACutSpeaksIdleLinesAndAReactionLineNeverReplacesABubble) {
  // Position 2 is the third staff member, so the lines come from the Staff_Hair_03 keys.
  auto& staff = hire_hair(2, 1);
  for (int service : {1, 2}) {
    chair(0).Behaviour_Skill_Id = service;
    chair(0).InCharge_Staff = &staff;
    chair(0).Speech();
    EXPECT_FALSE(chair(0).Speech_Box->active_self()) << service;
  }
  chair(0).Behaviour_Skill_Id = 0;
  chair(0).Speech();
  ASSERT_TRUE(chair(0).Speech_Box->active_self());
  EXPECT_TRUE(salon().isSpeech);
  const std::string said = chair(0).Speech_Text->text();
  // Any of the three work lines is accepted, since the test does not fix which one is chosen.
  EXPECT_TRUE(said == text("Staff_Hair_03_Work_00") || said == text("Staff_Hair_03_Work_01") ||
              said == text("Staff_Hair_03_Work_02"))
      << said;
  // Replaces the line with a text no table supplies, so that an overwrite by the reaction would be
  // noticed.
  chair(0).Speech_Text->set_text("kept");
  chair(0).Reaction_Speech();
  EXPECT_EQ(chair(0).Speech_Text->text(), "kept");
  // Another chair's completion clears the flag; the bubble stays to its end.
  chair(3).Complete_Hair();
  EXPECT_FALSE(salon().isSpeech);
  EXPECT_TRUE(chair(0).Speech_Box->active_self());
  run(5.1);
  EXPECT_FALSE(chair(0).Speech_Box->active_self());
}

TEST_F(HairSalon, BuyingAChairCallsTheWaitingHeadAndATallGuestPutsTheHoodAtZero) {
  auto& head = *pool().GetPooled_Guest();
  head.object().set_active(true);
  // The guest is made active and put in the waiting state before joining the queue. No frame runs
  // between the purchase and the checks, so the call has to happen inside Buy_Chair.
  head.GS = Guest_State::Waiting;
  WaitingManager::instance(*world)->Enter_Waiting(head.object());
  chair(2).Buy_Chair();
  EXPECT_EQ(chair(2).Guest, &head.object()) << "called at once";
  EXPECT_EQ(head.GS, Guest_State::Hair_Waiting);

  chair(3).Guest_Size = "Tall";
  chair(3).Prepare_Hair_Cut();
  EXPECT_EQ(chair(3).Perm_Object->transform().local_position, (engine::Vec3{0, 0, 0}));
  EXPECT_DOUBLE_EQ(chair(3).Shampoo_Object->transform().local_position.y, 0.58);
  chair(3).Guest_Size = "Huge";
  // A position that no size uses, so that any move for "Huge" would show.
  chair(3).Perm_Object->transform().local_position = {1, 1, 0};
  chair(3).Prepare_Hair_Cut();
  EXPECT_EQ(chair(3).Perm_Object->transform().local_position, (engine::Vec3{1, 1, 0})) << "other sizes move nothing";
}

TEST_F(HairSalon, AHairGuestIsCutByAHiredStaffMemberPaysAndLeavesTheChairFree) {
  salon().Cheat_HairOpen();
  chair(0).Buy_Chair();
  auto& staff = hire_hair(0, 23);  // a 5 s cut
  // Taken before the spawn: the test relies on Spawn_Guest sending out this same pooled guest.
  Guest_BehaviourTree& g = *pool().GetPooled_Guest();
  gm().Spawn_Guest(0);  // no table is bought: the chair
  until_prepared(g);
  ASSERT_EQ(g.GS, Guest_State::Hair_Prepared);
  ASSERT_EQ(g.Target_Chair, &chair(0));
  EXPECT_TRUE(chair(0).Behaviour_Hair->active_self());
  // Fixes the service as a cut after the guest is prepared and before the tap starts it; a perm
  // would last 120 s.
  chair(0).Behaviour_Skill_Id = 0;
  tap(g);
  ASSERT_EQ(g.GS, Guest_State::Hair);
  EXPECT_EQ(chair(0).InCharge_Staff, &staff);
  EXPECT_FLOAT_EQ(chair(0).MaxTime, 5.0f);
  EXPECT_EQ(staff.Staff_Hair_work, 1);
  // The log's length before the service ends marks where this guest's drops begin, so the checks
  // below index from it.
  const std::size_t drops = VisitLog::of(*world).drops().size();
  EXPECT_NEAR(run_service(0), 5.0, kStep * 1.5);
  EXPECT_TRUE(chair(0).isEmpty);
  EXPECT_EQ(chair(0).Guest, nullptr);
  EXPECT_EQ(chair(0).InCharge_Staff, nullptr);
  // Gives the guest up to 60 s to pay and walk out, stopping as soon as it is inactive again.
  for (double t = 0; t < 60 && g.object().active_self(); t += kFrame) world->frame(kFrame);
  EXPECT_FALSE(g.object().active_self()) << "back in the pool";
  // Work went from 0 to 1 while serving and returns to 0, and the visit adds 1 to the tiredness
  // that hiring set to 0.
  EXPECT_EQ(staff.Staff_Hair_work, 0);
  EXPECT_EQ(staff.Staff_Hair_tired, 1.0);
  const auto& all = VisitLog::of(*world).drops();
  // Asserted before indexing, since the entry at drops + 2 is read below.
  ASSERT_GE(all.size(), drops + 3);
  EXPECT_EQ(all[drops].seat, "chair 0");
  EXPECT_EQ(all[drops + 2].kind, "wool");
}

}  // namespace
}  // namespace pawspa::testing
