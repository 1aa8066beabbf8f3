// A served guest's payment and departure on the shipped tables and designs: the worth of the
// apple with its boosts and litter, the second apple, the churu and the wool, the waits of the
// payment, the walk and the cancellation, the staff release and the reservation check, the stand
// visit's loitering and purchase, and a payment that finds its pool used up.
#include <algorithm>

#include "engine/tween/tween_actions.h"
#include "engine/ui/popup.h"
#include "engine/ui/render.h"
#include "game/core/object_pools.h"
#include "game/guests/guest_fixture.h"
#include "game/guests/guest_payment.h"
#include "game/guests/pooling_guest.h"
#include "game/guests/visit_log.h"
#include "game/progression/spa_fixture.h"
#include "support/tutorial_probe.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/massage/data_massage_table.h"
#include "game/rooms/massage/massage_manager.h"

namespace pawspa::testing {
namespace {

// Each of the two boosts doubles the worth and litter then halves it: 200 becomes 800 with both
// and 400 once littered. The division drops the remainder, so 201 gives 100. A product too large
// for an int stops at 2147483647. The look is 0 for plain, 1 for boosted and 2 for littered, and
// litter wins over a boost.
TEST(GuestIncome, BoostsMultiplyAndLitterHalvesByIntegerDivision) {
  struct Case {
    int worth;
    bool booster, boost, littered;
    int value, look;
  } cases[] = {{200, false, false, false, 200, 0}, {200, true, true, false, 800, 1}, {200, true, true, true, 400, 2},
               {200, true, false, false, 400, 1},  {200, false, true, false, 400, 1}, {201, false, false, true, 100, 2},
               {850, true, false, false, 1700, 1}, {1 << 30, true, true, false, 2147483647, 1}};
  for (const auto& c : cases) {
    const Guest_Income in = Boosted_Income(c.worth, c.booster, c.boost, c.littered);
    EXPECT_EQ(in.value, c.value) << c.worth << c.booster << c.boost << c.littered;
    EXPECT_EQ(in.image_num, c.look) << c.worth << c.booster << c.boost << c.littered;
  }
}

TEST(GuestIncome, TheSecondAppleWinsUpToTheTruncatedChance) {
  struct Case {
    double add_money;
    int r;
    bool wins;
  } cases[] = {{10, 0, true},   {10, 10, true},  {10, 11, false}, {0.5, 0, true}, {0.5, 1, false},
               {0, 0, false},   {10.9, 10, true}, {10.9, 11, false}, {-3, 0, false}};
  for (const auto& c : cases) EXPECT_EQ(Second_Apple_Wins(c.r, c.add_money), c.wins) << c.add_money << " r " << c.r;
}

// SetUp strips the shipped tables down to a known state, so that a payment is made up only of what
// a test adds. Helpers then bring a guest to a seat, and the tests complete or cancel the service
// and step through the waits. Payments and walks are read from the visit log, which is emptied
// after the base set-up.
class GuestDeparture : public GuestFixture {
 protected:
  void SetUp() override {
    GuestFixture::SetUp();
    // Marks these tutorial chapters as done, so that their steps stay out of the timings; one test
    // opens a chapter again on purpose.
    for (auto* list : {&tables().tutorial.Tutorial_Working, &tables().tutorial.Tutorial_EmployeeStaff,
                       &tables().tutorial.Tutorial_LearnSkill})
      for (auto& r : *list) r.Tutorial_Get = 1;
    for (auto& r : tables().skill_massage.List_Skill_Massage) r.Skill_massage_get = 1;
    tables().skill_massage.List_Skill_Massage.at(0).Skill_massage_lv = 1;  // skill 1000: a tip of 100
    // No object is owned, so none adds to the price until a test marks it as owned.
    for (auto list : Json_MassageObject::kLists)
      for (auto& r : tables().massage_object.*list) r.Massage_get = 0;
    for (auto list : Json_Hair_Object::kLists)
      for (auto& r : tables().hair_object.*list) r.Hair_get = 0;
    litter(0);
    visits().clear();
  }
  VisitLog& visits() { return VisitLog::of(*world); }
  Data_Staff_Massage& mstaff(std::size_t n) { return tables().staff_massage.List_Massage_Staff.at(n); }
  Data_Staff_Hair& hstaff(std::size_t n) { return tables().staff_hair.List_Staff_Hair.at(n); }
  int report(std::size_t position) { return tables().report.List_Report.at(position).Report_Check_num; }
  void litter(int piles) { tables().user_data.UserData.UserData_Trash_Count = piles; }
  void booster(bool on) { tables().store.Data_BoosterPack.Shop_Remaintime = on ? 1000 : 0; }
  // A work value of 1 makes the staff member busy from the start, so a tapped guest has to
  // reserve. Tiredness starts at 0, which lets tests read the added amount directly.
  void hire_massage(std::size_t n, int work = 0) {
    auto& s = mstaff(n);
    s.Staff_Massage_get = 1;
    s.Staff_Massage_work = work;
    s.Staff_Massage_tired = 0;
    s.Staff_Massage_hp = 10;
    s.Staff_Massage_speed = 1;
  }
  // A guest seated at table k, waiting to order; its kind drops no second apple.
  Guest_BehaviourTree& seated_at(int k) {
    table(k).isEnable = true;
    table(k).isEmpty = true;
    table(k).Guest = nullptr;
    // Fetched before the spawn: the pool hands out its first free guest, and the spawn then uses
    // that same one. Asked for afterwards, the pool would give a different guest.
    Guest_BehaviourTree* g = pool().GetPooled_Guest();
    gm().Spawn_Guest(0);
    until_prepared(*g);
    EXPECT_EQ(g->GS, Guest_State::Massage_Prepared);
    EXPECT_EQ(g->Target_Table, &table(k));
    // Rules out a random second apple, so the number of drops is fixed. Done once the guest is
    // seated, when its data has been chosen.
    g->data_Guest->Guest_Add_Money = 0;
    return *g;
  }
  // A guest at table 0 being massaged by staff row 0 (tip 20) with skill 1000 (tip 100).
  Guest_BehaviourTree& massaged() {
    hire_massage(0);
    auto& g = seated_at(0);
    tap(g);
    EXPECT_EQ(g.GS, Guest_State::Massage);
    // Set after the massage has begun; the payment still includes it, because the tip is read when
    // the massage completes. The skill id is a row position, so 0 is the skill with the tip of
    // 100, giving 120 in all.
    mstaff(0).Staff_Massage_tip = 20;
    table(0).Behaviour_Skill_Id = 0;
    return g;
  }
  // A guest seated in chair k (bought for it) with the service given.
  Guest_BehaviourTree& in_chair(int k, int service) {
    // The guest is sent to the salon by hand instead of being spawned, so its data has to be
    // loaded before Enter_Hair() looks for a chair. The check below makes sure that it took chair
    // k and not another free one.
    Data_Hair_Chair* chair = salon().List_Hair_Chair.at(static_cast<std::size_t>(k));
    if (!chair->isEnable) chair->Buy_Chair();
    Guest_BehaviourTree& g = *pool().GetPooled_Guest();
    g.object().set_active(true);
    g.Get_GeustData();
    g.GS = Guest_State::Hair_Waiting;
    g.Enter_Hair();
    EXPECT_EQ(g.Target_Chair, chair);
    until_prepared(g);
    EXPECT_EQ(g.GS, Guest_State::Hair_Prepared);
    g.data_Guest->Guest_Add_Money = 0;
    // Service 0 is a cut, which needs a staff member; service 1 is a perm.
    chair->Behaviour_Skill_Id = service;
    return g;
  }
  // Returns a copy of the entries logged after the count the caller took earlier. The copy stays
  // valid while the log grows, and the min keeps a count beyond the end from forming an invalid
  // range.
  std::vector<DropEntry> drops_since(std::size_t from) {
    const auto& all = visits().drops();
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
  }
  // Steps until the guest is back in the pool; false when it is not within the limit.
  bool until_gone(Guest_BehaviourTree& g, double limit = 60) {
    // A guest is back in the pool once its object is inactive. The limit stops a guest that never
    // leaves from hanging the test.
    for (double t = 0; t < limit && g.object().active_self(); t += kFrame) world->frame(kFrame);
    return !g.object().active_self();
  }
};

// The base price is 30 + 50 from the owned objects, 100 from the skill and 20 from the staff tip,
// together 200. Both boosts make it 800, and three piles of litter halve that to 400. Two piles
// change nothing, so the litter rule starts above two.
TEST_F(GuestDeparture, TheMassageAppleIsTheOwnedObjectsTheSkillAndTheStaffTipBoostedAndHalvedByLitter) {
  auto& objects = tables().massage_object.List_Massage_Table_01;
  ASSERT_GE(objects.size(), 2u);
  objects[0].Massage_get = 1;
  objects[0].Massage_add_ability = 30;
  // Ownership alone counts; the object need not be the one on display.
  objects[1].Massage_get = 1;  // owned, not the one set up
  objects[1].Massage_add_ability = 50;
  struct Case {
    bool booster, boost;
    int piles, value, look;
  } cases[] = {{false, false, 0, 200, 0}, {true, true, 0, 800, 1}, {true, true, 3, 400, 2}, {false, false, 2, 200, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.booster) + std::to_string(c.boost) + " piles " + std::to_string(c.piles));
    auto& g = massaged();
    booster(c.booster);
    gm().BoostTime = c.boost ? 100 : 0;
    litter(c.piles);
    const std::size_t before = visits().drops().size();
    table(0).Complete_Massage();
    // Payment comes 0.3 s after completion, so 0.35 s is just past it and before the walk begins.
    run(0.35);
    const auto d = drops_since(before);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].kind, "apple");
    EXPECT_EQ(d[0].value, c.value);
    EXPECT_EQ(d[0].look, c.look);
    EXPECT_EQ(d[0].seat, "table 0");
    // The apple lies on the floor as a pick-up and has not been added to the player's total yet.
    EXPECT_FALSE(d[0].credited);
    EXPECT_EQ(d[1].kind, "churu");
    EXPECT_EQ(d[1].value, 1) << "churu is 1 whatever the boosts and litter";
    // Landing beside the table: x within 0.3 (and the 0.1 settle), 0.6 below.
    const engine::Vec3 at = table(0).object().position();
    EXPECT_LE(std::abs(d[0].landing.x - at.x), 0.4 + 1e-9);
    EXPECT_NEAR(d[0].landing.y, at.y - 0.6, 1e-9);
    // The guest must be gone before the next case, which needs the same table again.
    ASSERT_TRUE(until_gone(g));
  }
  booster(false);
  gm().BoostTime = 0;
}

TEST_F(GuestDeparture, PaymentAtPointThreeFreesTheStaffAndServesTheReservedGuestAndTheWalkStartsAtPointSix) {
  auto& g = massaged();
  auto& second = seated_at(1);
  tap(second);  // the only staff member works: a reservation
  ASSERT_EQ(second.GS, Guest_State::Massage_Reservation);
  // Reopened only now, after both guests are seated, so that the chapter's second step can run
  // when the first guest walks off.
  for (auto& r : tables().tutorial.Tutorial_Working) r.Tutorial_Get = 0;  // the chapter still open
  const int exp = tables().skill_massage.List_Skill_Massage[0].Skill_massage_exp;
  const std::size_t before = visits().drops().size();

  table(0).Complete_Massage();
  EXPECT_EQ(g.GS, Guest_State::None);
  EXPECT_TRUE(table(0).isEmpty) << "the seat is free from the first moment";
  // The skill used for the payment must be kept at completion. If the payment looked at the table
  // later, it would use row 5 and neither the 120 nor the experience for row 0 would come out.
  table(0).Behaviour_Skill_Id = 5;  // what the table does now no longer matters
  run(0.28);
  EXPECT_TRUE(drops_since(before).empty());
  EXPECT_EQ(mstaff(0).Staff_Massage_work, 1) << "busy for the first 0.3 s";
  // 0.32 s in total, just past the payment at 0.3 s.
  run(0.04);
  ASSERT_EQ(drops_since(before).size(), 2u);
  EXPECT_EQ(drops_since(before)[0].value, 120) << "skill 1000's tip and the staff's";
  EXPECT_EQ(mstaff(0).Staff_Massage_tired, 1.0);
  EXPECT_EQ(tables().skill_massage.List_Skill_Massage[0].Skill_massage_exp, exp + 1);
  // The experience is also on disk, so the payment saves the skill table itself.
  EXPECT_EQ(saved("JsonData_07_skill_massage").at(0).at("Skill_massage_exp"), exp + 1);
  EXPECT_FALSE(g.tap_area_on());
  run(0.06);
  EXPECT_EQ(second.GS, Guest_State::Massage) << "the reservation check 0.05 s later";
  // Busy again, now with the second guest: the release at 0.3 s and the new job at 0.35 s both lie
  // between this check and the earlier one.
  EXPECT_EQ(mstaff(0).Staff_Massage_work, 1);
  run(0.18);  // 0.56 s
  EXPECT_TRUE(g.walk.empty());
  // The tutorial step belongs to the start of the walk, not to the payment.
  EXPECT_EQ(testsupport::tutorial_step_runs(*world, "Tutorial_Working_Step2"), 0);
  run(0.06);  // 0.62 s
  EXPECT_FALSE(g.walk.empty());
  // The guest either leaves directly or visits the stand first, and both are valid here. The last
  // check ties the final path to whichever was taken.
  EXPECT_TRUE(g.walk.starts_with("List_TableOutPath_01[") || g.walk == "List_TableToSalestand_Path[0]") << g.walk;
  EXPECT_EQ(g.guest_sprite->sorting_layer, "Room_Waiting");
  EXPECT_EQ(g.guest_sprite->sorting_order, 1);
  EXPECT_EQ(testsupport::tutorial_step_runs(*world, "Tutorial_Working_Step2"), 1);
  ASSERT_TRUE(until_gone(g));
  const auto& entry = visits().departures().front();
  EXPECT_EQ(entry.how, "massage");
  EXPECT_TRUE(entry.gone);
  ASSERT_FALSE(entry.walks.empty());
  EXPECT_EQ(entry.walks.back(), entry.walks.front().starts_with("List_TableOutPath") ? "List_Table_Exit_Path[0]"
                                                                                    : "List_Salestand_Exit_Path[0]");
}

TEST_F(GuestDeparture, ACancelledGuestIsAngryAtPointThreeWalksAtOnePointThreeAndPaysNothing) {
  // Run without litter and with three piles, because the report entry at position 8 counts the
  // cancellation only in the first case.
  for (int piles : {0, 3}) {
    SCOPED_TRACE(piles);
    litter(piles);
    // The staff member is marked busy by hand, so the tap leads to a reservation and not to a
    // massage.
    hire_massage(0, 1);
    auto& g = seated_at(0);
    tap(g);
    ASSERT_EQ(g.GS, Guest_State::Massage_Reservation);
    const int angry = report(8);
    const double tired = mstaff(0).Staff_Massage_tired;
    const std::size_t before = visits().drops().size();
    table(0).Cancle_Massage();
    // Checked before a frame runs: a guest left in the line could be given a staff member while
    // already leaving.
    EXPECT_TRUE(room().List_Massage_Waiting.empty()) << "out of the reservation line at once";
    run(0.28);
    EXPECT_FALSE(g.Angry->active_self());
    run(0.04);
    EXPECT_TRUE(g.Angry->active_self());
    // Brings the total to 1.26 s. The anger shows at 0.3 s and the walk follows a second later.
    run(0.94);  // 1.26 s
    EXPECT_TRUE(g.walk.empty());
    run(0.06);  // 1.32 s
    EXPECT_TRUE(g.walk.starts_with("List_TableOutPath_01[")) << g.walk;
    EXPECT_EQ(report(8), piles == 0 ? angry + 1 : angry);
    ASSERT_TRUE(until_gone(g));
    EXPECT_FALSE(g.Angry->active_self()) << "hidden at the door";
    EXPECT_TRUE(drops_since(before).empty());
    // The cancelled guest never had this staff member, so leaving must neither free nor tire them.
    EXPECT_EQ(mstaff(0).Staff_Massage_work, 1);
    EXPECT_EQ(mstaff(0).Staff_Massage_tired, tired);
  }
}

TEST_F(GuestDeparture, APermFreesNobodyWhileACutFreesItsStaffDropsWoolAndServesTheReservedCut) {
  Data_Hair_Chair& first = *salon().List_Hair_Chair.at(1);
  // The perm starts straight from the tap without this test hiring anyone, so completing it has no
  // staff member to release and no tip to add: the apple is worth the plain 500.
  auto& perm = in_chair(1, 1);
  tap(perm);
  ASSERT_EQ(perm.GS, Guest_State::Hair);
  const int hair_reports = report(10);
  std::size_t before = visits().drops().size();
  first.Complete_Hair();
  EXPECT_TRUE(first.isEmpty);
  run(0.35);
  auto d = drops_since(before);
  ASSERT_EQ(d.size(), 2u) << "no wool after a perm";
  EXPECT_EQ(d[0].kind, "apple");
  EXPECT_EQ(d[0].value, 500);
  EXPECT_EQ(d[0].seat, "chair 1");
  EXPECT_EQ(d[1].kind, "churu");
  run(0.3);
  EXPECT_EQ(report(10), hair_reports + 1);
  ASSERT_TRUE(until_gone(perm));

  auto& s = hstaff(0);
  s.Staff_Hair_get = 1;
  s.Staff_Hair_work = 0;
  s.Staff_Hair_tired = 0;
  s.Staff_Hair_hp = 10;
  // The same chair again, which works because completing the perm marked it empty.
  auto& cut = in_chair(1, 0);
  tap(cut);
  ASSERT_EQ(cut.GS, Guest_State::Hair);
  EXPECT_EQ(s.Staff_Hair_work, 1);
  auto& waiting = in_chair(2, 0);
  tap(waiting);  // the only hair staff member cuts: a reservation
  ASSERT_EQ(waiting.GS, Guest_State::Hair_Reservation);
  // Changed while the cut is under way; the payment picks up the values that hold at completion.
  s.Staff_Hair_tip = 30;
  s.Staff_Hair_material = 7;
  booster(true);
  gm().BoostTime = 100;
  litter(3);
  before = visits().drops().size();
  first.Complete_Hair();
  run(0.32);
  d = drops_since(before);
  ASSERT_EQ(d.size(), 3u);
  // (500 + 30) * 4 = 2120, halved by litter to 1060. The tip is added before the boosts, so it is
  // multiplied as well.
  EXPECT_EQ(d[0].value, (500 + 30) * 4 / 2);
  EXPECT_EQ(d[0].look, 2);
  EXPECT_EQ(d[2].kind, "wool");
  // The staff member's material of 7 becomes 14. The running boost time and the three piles of
  // litter, which both act on the apple, leave the wool alone.
  EXPECT_EQ(d[2].value, 14) << "doubled by the booster only";
  EXPECT_EQ(s.Staff_Hair_tired, 1.0);
  // At 0.32 s the staff member is released, but the line has not been looked at yet.
  EXPECT_EQ(waiting.GS, Guest_State::Hair_Reservation);
  run(0.06);
  EXPECT_EQ(waiting.GS, Guest_State::Hair) << "the hair check 0.05 s after the release";
  // The same staff member is already at work on the reserved cut, so a value of 1 here does not
  // mean that the release failed.
  EXPECT_EQ(s.Staff_Hair_work, 1);
  EXPECT_TRUE(salon().List_Hair_Waiting.empty());
  booster(false);
  gm().BoostTime = 0;
}

TEST_F(GuestDeparture, ASureSecondAppleComesAfterTheChuruAndAUsedUpPoolCreditsAtOnce) {
  auto& g = massaged();
  // Replaces the 0 set while seating the guest. At 100 the second apple is certain, which fixes
  // the number of drops at three.
  g.data_Guest->Guest_Add_Money = 100;
  // Every apple pick-up lies on the floor already.
  for (auto* o : Pooling_Item::instance(*world)->List_Item_Apple) o->set_active(true);
  const int apples = tables().user_data.UserData.UserData_Apple;
  const std::size_t before = visits().drops().size();
  table(0).Complete_Massage();
  run(0.35);
  const auto d = drops_since(before);
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0].kind, "apple");
  EXPECT_EQ(d[1].kind, "churu");
  EXPECT_EQ(d[2].kind, "apple");
  // With no free pick-up to lay down, the worth goes straight to the player. The churu has its own
  // pool, which is not used up, so it is dropped as usual.
  EXPECT_TRUE(d[0].credited);
  EXPECT_TRUE(d[2].credited);
  EXPECT_FALSE(d[1].credited);
  // The second apple is worth the same as the first, 120, so the total grows by 240.
  EXPECT_EQ(tables().user_data.UserData.UserData_Apple, apples + 2 * 120) << "nothing is lost";
  EXPECT_TRUE(world->log().contains("no free apple pick-up"));
}

TEST_F(GuestDeparture, TheStandVisitLoitersFourTimesAndSellsABoostedWigUnhalvedByLitter) {
  auto& g = massaged();
  table(0).Complete_Massage();
  run(0.35);
  // At 0.35 s the guest has paid but not started to walk. Stopping its tweens and the exit routine
  // keeps the random choice between door and stand from competing with the visit started by hand.
  engine::kill_tweens(g.object());
  g.stop_routine("Exit_Massage");
  g.Enter_Salestand();
  EXPECT_EQ(g.walk, "List_TableToSalestand_Path[0]");
  EXPECT_GE(g.max_move_salestand, 3);
  EXPECT_LE(g.max_move_salestand, 5);
  // The visit length is drawn from 3 to 5, so it is checked first and then fixed at 3 to make the
  // pauses countable.
  g.max_move_salestand = 3;
  std::vector<double> pauses;
  // Negative until the first walk has ended, so a zigzag path that comes before that is not
  // counted as following a pause.
  double ended = -1;
  std::string last = g.walk;
  for (double t = 0; t < 60 && !last.starts_with("List_Salestand_Exit_Path"); t += kFrame) {
    world->frame(kFrame);
    // Only a change of path matters. An empty path marks the end of a walk, and the next zigzag
    // path closes the pause that began there.
    if (g.walk == last) continue;
    if (g.walk.empty()) ended = t;
    else if (g.walk.starts_with("List_Salestand_Zigzag_Path") && ended >= 0) pauses.push_back(t - ended);
    last = g.walk;
  }
  ASSERT_EQ(pauses.size(), 4u);
  // A limit of 3 gives three pauses of 1.5 s and a last one of 0.5 s before the purchase. The
  // tolerance covers the measuring in whole frames.
  for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(pauses[k], k < 3 ? 1.5 : 0.5, 0.05) << k;
  EXPECT_EQ(last, "List_Salestand_Exit_Path[0]");

  // An empty stand sells nothing; a slot with a wig id and no wigs is read as empty.
  auto& slots = tables().salestand_item.List_Salestand_Item;
  // The fields are the slot, the wig id and the number of wigs. An id with a count of 0
  // contradicts itself, so the check resets the id to -1, logs it and saves the table.
  slots[2] = {2, 104, 0};
  EXPECT_FALSE(g.Check_Salestand());
  EXPECT_EQ(slots[2].Salestand_Item_Index, -1);
  EXPECT_TRUE(world->log().contains("holds wig 104 but no wigs"));
  EXPECT_EQ(saved("JsonData_10_Salestand_Item").at(2).at("Salestand_Item_Index"), -1);

  slots[1] = {1, 104, 2};
  for (auto& wig : tables().hair_wig.List_Hair_Wig)
    if (wig.index == 104) wig.Hair_Wig_Lv = 1;  // sells for 2500
  booster(true);
  litter(3);
  const int bought = report(46);
  const std::size_t before = visits().drops().size();
  // Whether the guest buys is a matter of chance, so the purchase is tried up to 40 times and the
  // loop ends at the first drop. That leaves exactly one sale to check.
  for (int attempt = 0; attempt < 40 && drops_since(before).empty(); ++attempt) {
    // Clears what the previous attempt started, so that its movement does not run on into this
    // one.
    engine::kill_tweens(g.object());
    g.Behaviour_Salestand();
  }
  const auto d = drops_since(before);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].seat, "stand");
  // 2500 doubled by the booster. Three piles of litter would halve a massage payment, but here
  // neither the value nor the look changes.
  EXPECT_EQ(d[0].value, 5000);
  EXPECT_EQ(d[0].look, 1);
  EXPECT_NEAR(d[0].landing.y, g.object().position().y - 0.2, 1e-9);
  EXPECT_EQ(report(46), bought + 1);
  // One wig leaves the slot with the sale, 2 to 1, and the new count is saved without a game-wide
  // save.
  EXPECT_EQ(slots[1].Salestand_Item_Value, 1) << "the guest took one wig from the slot";
  EXPECT_EQ(saved("JsonData_10_Salestand_Item").at(1).at("Salestand_Item_Value"), 1);
  booster(false);
}

}  // namespace
}  // namespace pawspa::testing
