// Guest arrivals: the spawn decision's draws, the bird, the special guests, the cricket, the
// offline guests, and the promote button.
#include "spawning_fixture.h"
#include "engine/ui/ui.h"
#include "game/guests/pooling_guest.h"
#include "game/guests/waiting_manager.h"
#include "game/progression/guide_quest_manager.h"
#include "game/progression/tutorial_manager.h"

namespace pawspa::testing {
namespace {

// Builds one row of the special guest table. The kind goes into Guest_Sprite_Num and decides who
// comes: in the cases below 1 brings EmperorNyang, 5 the bird and 10 the Spaceship. With open = 0
// the row stays in the table but counts as missing.
Data_Guest special_row(int index, int kind, int open = 1) {
  Data_Guest r;
  r.index = index;
  r.Guest_Type = 1;
  r.Guest_Sprite_Num = kind;
  r.Guest_Open = open;
  return r;
}

class SpawningTest : public SpawningFixture {
 protected:
  // Needs a spawn to have been logged already, since back() on an empty log is undefined.
  const SpawnRecord& last() { return gm().spawn_log().records().back(); }
  int tutorial_arrivals() {
    int n = 0;
    for (const auto& r : gm().spawn_log().records()) n += r.guest == "tutorial";
    return n;
  }
  // Replaces the line with n copies of one pointer, so its length is all that means anything here.
  // A second call drops the old content, which lets a test go from 30 down to 29.
  void fill_waiting_line(int n) {
    auto& line = WaitingManager::instance(*world)->List_Waiting;
    line.assign(static_cast<std::size_t>(n), &gm().object());
  }
};

TEST_F(SpawningTest, DrawsPickTheBranchAndFallBackToAnOrdinaryGuest) {
  // One forced draw and its result. The fields up to rabbit_busy set the scene, the rest are
  // expected; guest is a special guest's name, "ordinary" or "none".
  struct Case {
    const char* what;
    bool special_allowed;
    int draw, promote_type;
    std::vector<Data_Guest> rows;
    double bird_cool = 0;
    int counted_specials = 0;
    bool rabbit_busy = false;
    std::string guest;  // what came
    int guest_promote_type;
    int daily_counts;
  };
  // A special draw passes over the bird and the cricket, which leaves row 1 as its one candidate.
  // That is why draws 98 and 99 give EmperorNyang without fixing the special pick.
  const std::vector<Data_Guest> all = {special_row(1009, 5), special_row(1017, 1), special_row(1047, 15)};
  // Draws up to 92 are ordinary, 93 to 97 the bird, 98 and 99 a special guest. A branch that
  // cannot be served falls back to an ordinary guest, but the promote type differs: a failed bird
  // draw turns type 2 into 0, a failed special draw keeps 2. An unknown kind has no fallback and
  // counts nothing for the daily quest.
  const Case cases[] = {
      {"before 180 s a special draw is not drawn", false, 98, 2, all, 0, 0, false, "ordinary", 2, 1},
      {"0 ordinary", true, 0, 2, all, 0, 0, false, "ordinary", 2, 1},
      {"92 ordinary", true, 92, 0, all, 0, 0, false, "ordinary", 0, 1},
      {"93 bird", true, 93, 2, all, 0, 0, false, "HumanBird", 0, 0},
      {"97 bird", true, 97, 0, all, 0, 0, false, "HumanBird", 0, 0},
      {"93 during the bird's cool-down", true, 93, 2, all, 30, 0, false, "ordinary", 0, 1},
      {"93 without the bird's row", true, 93, 2, {special_row(1009, 5, 0)}, 0, 0, false, "ordinary", 0, 1},
      {"98 special", true, 98, 2, all, 0, 0, false, "EmperorNyang", 0, 0},
      {"99 special", true, 99, 0, all, 0, 0, false, "EmperorNyang", 0, 0},
      {"98 with only the bird and cricket open", true, 98, 2,
       {special_row(1009, 5), special_row(1047, 15)}, 0, 0, false, "ordinary", 2, 1},
      {"98 with three counted specials here", true, 98, 2, all, 0, 3, false, "ordinary", 2, 1},
      {"kind 10 with both free", true, 98, 0, {special_row(1039, 10)}, 0, 0, false, "Spaceship", 0, 0},
      {"kind 10 with the rabbit busy", true, 98, 2, {special_row(1039, 10)}, 0, 0, true, "ordinary", 2, 1},
      {"an unknown kind brings nobody", true, 98, 2, {special_row(1010, 6)}, 0, 0, false, "none", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh world per case, so busy guests, counters and quest progress do not leak into the
    // next one.
    make_world(at(2024, 3, 5, 10, 0, 0));
    tables().guest.List_Guest_Normal = c.rows;
    play();
    ASSERT_TRUE(gm().isGameInitialize);
    gm().isSpecialGuest = c.special_allowed;
    gm().HumanbirdCoolTime = c.bird_cool;
    gm().SpecialGuest_Count = c.counted_specials;
    // Kind 10 needs the rabbit free as well as the ship; an active object marks a guest as in use.
    if (c.rabbit_busy) pool().Special_Guest_SpaceRabbit->object().set_active(true);
    gm().next_draws.decision = c.draw;
    gm().next_draws.boost_offer = 1;  // no offer
    gm().Check_Spawn_Guest(c.promote_type);
    EXPECT_EQ(last().guest, c.guest);
    EXPECT_EQ(last().promote_type, c.guest_promote_type);
    // The log holds -1 when special guests are not allowed yet, because no number is drawn then.
    EXPECT_EQ(last().draw, c.special_allowed ? c.draw : -1);
    EXPECT_EQ(daily_guests(), c.daily_counts);
    if (c.guest == "ordinary") {
      ASSERT_EQ(ordinary_shown(), 1);
      auto* g = pool().List_Guest.front();
      EXPECT_EQ(g->promote_type, c.guest_promote_type);
      EXPECT_EQ(g->GS, Guest_State::None);
      EXPECT_EQ(g->object().position().y, 4);
      EXPECT_GE(g->object().position().x, -1.85);
      EXPECT_LE(g->object().position().x, -1.55);
    } else if (auto* s = pool().special_named(c.guest)) {
      // Every special guest walks (or flies) in and is counted.
      EXPECT_TRUE(s->object().active_self());
      // The bird counts here too, although it has its own range of draws.
      EXPECT_EQ(gm().SpecialGuest_Count, 1);
      ASSERT_NE(s->data_special.get(), nullptr);
      // Compares addresses, so the guest must refer to the table's own row and not a copy. The
      // bird is row 0 of the full list and EmperorNyang row 1; the Spaceship's list has a single
      // row, 0.
      EXPECT_EQ(s->data_special.get(), &tables().guest.List_Guest_Normal[c.guest == "HumanBird" ? 0 : (c.rows.size() == 1 ? 0 : 1)]);
      EXPECT_EQ(s->object().position().y, c.guest == "Spaceship" ? 10 : 3.5);
      EXPECT_EQ(ordinary_shown(), 0);
    }
  }
}

TEST_F(SpawningTest, SpecialGuestsInTheRoomAreCountedAndTheBirdsCoolDownRunsOut) {
  tables().guest.List_Guest_Normal = {special_row(1009, 5), special_row(1025, 2), special_row(1043, 12)};
  play();
  gm().isSpecialGuest = true;
  // The bird is not among the candidates, so picks 0 and 1 mean the second and third rows.
  for (int pick : {0, 1}) {
    gm().next_draws = {.decision = 98, .special = pick, .boost_offer = 1};
    gm().Check_Spawn_Guest(0);
  }
  EXPECT_EQ(gm().SpecialGuest_Count, 2);
  // The giraffe is here: the same draw brings an ordinary guest instead.
  gm().next_draws = {.decision = 99, .special = 0, .boost_offer = 1};
  // Both special guests are in the room now, so the draw falls back and the count stays at 2.
  gm().Check_Spawn_Guest(0);
  EXPECT_EQ(last().guest, "ordinary");
  EXPECT_EQ(gm().SpecialGuest_Count, 2);

  gm().next_draws = {.decision = 95, .boost_offer = 1};
  gm().Check_Spawn_Guest(0);
  EXPECT_EQ(last().guest, "HumanBird");
  // Set by hand so the countdown has a known start: after 179 s about 1 s is left, after 180.1 s
  // it has run out. The exact 0 below shows that it stops there and does not go negative.
  gm().HumanbirdCoolTime = 180;
  run(179);
  EXPECT_GT(gm().HumanbirdCoolTime, 0);
  run(1.1);
  EXPECT_EQ(gm().HumanbirdCoolTime, 0);
}

TEST_F(SpawningTest, AFullPoolStillCountsTheDailyQuest) {
  play();
  // With all pooled guests active there is none left to hand out.
  for (auto* g : pool().List_Guest) g->object().set_active(true);
  // Taken after play(), so arrivals from the start of play do not matter. The "none" record below
  // is logged without raising this number.
  const int arrivals = gm().spawn_log().arrivals();
  gm().Spawn_Guest(2);
  EXPECT_EQ(last().guest, "none");
  EXPECT_EQ(last().source, "direct");
  EXPECT_EQ(daily_guests(), 1);
  EXPECT_EQ(gm().spawn_log().arrivals(), arrivals) << "nobody walks in";
}

TEST_F(SpawningTest, TheCricketComesOnlyForItsOpenRowAndAFreeCricket) {
  play();
  gm().Spawn_Guest_Cricket();  // no row
  EXPECT_FALSE(pool().Check_Active_Cricket());
  // Added after play() has begun: the row is looked up at the moment of the call.
  tables().guest.List_Guest_Normal = {special_row(1047, 15)};
  gm().Spawn_Guest_Cricket();
  EXPECT_TRUE(pool().Check_Active_Cricket());
  EXPECT_EQ(pool().Special_Guest_Cricket->object().position().y, 3.5);
  const auto at = pool().Special_Guest_Cricket->object().position();
  run(0.5);
  ASSERT_NE(pool().Special_Guest_Cricket->object().position(), at);  // it walks in
  const auto walking = pool().Special_Guest_Cricket->object().position();
  // No frame runs between this call and the check, so a changed position could only come from the
  // cricket being placed at its entrance again.
  gm().Spawn_Guest_Cricket();  // busy: nothing, not even an ordinary guest
  EXPECT_EQ(pool().Special_Guest_Cricket->object().position(), walking);
  // Unlike the other special guests, the cricket is left out of this count.
  EXPECT_EQ(gm().SpecialGuest_Count, 0);
  EXPECT_EQ(ordinary_shown(), 0);
  EXPECT_EQ(daily_guests(), 0);
}

TEST_F(SpawningTest, TheTutorialGuestHidesTheDimmingLayerAndCountsNothing) {
  play();
  auto& alpha = world->create_object("Tutorial_Alpha");
  TutorialManager::instance(*world)->Tutorial_Alpha = &alpha;
  gm().Spawn_Guest_Tutorial();
  EXPECT_FALSE(alpha.active_self());
  EXPECT_EQ(tutorial_arrivals(), 1);
  EXPECT_EQ(pool().List_Guest.front()->Guest_Size, "Small");
  EXPECT_EQ(pool().List_Guest.front()->promote_type, 0);
  EXPECT_EQ(daily_guests(), 0);
}

TEST_F(SpawningTest, OfflineGuestsAreWholeHoursUpToTheCap) {
  // Part hours are dropped: 3 h 59 min is 14340 s, or 3.98 hours, and brings 3 guests. Twenty
  // hours are capped at 10, or at 15 with hair_open 1, while hair_open 2 brings nobody. An
  // unfinished tutorial, less than an hour or a negative time away gives 0.
  struct Case {
    bool tutorial_done;
    int hair_open;
    double away;
    int guests;
  } cases[] = {
      {true, 0, 3 * 3600 + 59 * 60, 3}, {true, 0, 20 * 3600, 10}, {true, 1, 20 * 3600, 15},
      {true, 2, 20 * 3600, 0},         {false, 0, 20 * 3600, 0}, {true, 0, 3599.9, 0},
      {true, 0, -7200, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.tutorial_done << " " << c.hair_open << " " << c.away);
    make_world(at(2024, 3, 5, 10, 0, 0));
    play();
    user().UserData_Hair_Open = c.hair_open;
    if (!c.tutorial_done) boot_layer(*world).set_Tutorial_Get(TutorialList::Tutorial_Complete, 0);
    // Set after play(), so that it replaces whatever the start-up worked out.
    tm().offline_time = c.away;
    gm().Offline_SpawnGuest();
    EXPECT_EQ(ordinary_shown(), c.guests);
    EXPECT_EQ(daily_guests(), c.guests);
  }
}

class PromoteTest : public SpawningTest {
 protected:
  // The presses follow each other with no frame between them, so no game timer moves in the
  // meantime.
  void press(int times) {
    for (int i = 0; i < times; ++i) gm().Promote_Guest();
  }
};

TEST_F(PromoteTest, TheFirstPressEverIsReportedOnceAndTheBarFillsATenthAPress) {
  play();
  ASSERT_NE(gm().Promote, nullptr);
  ASSERT_NE(gm().Promote_Bar, nullptr);
  EXPECT_FALSE(gm().Promote->active_self());
  press(3);
  EXPECT_EQ(world->prefs().get_int("FirstProClick"), 1);
  // Three presses give one report; the stored FirstProClick marks it as sent.
  EXPECT_EQ(reported("Beginner's_guide", "Guide_1_First_Pro"), 1);
  EXPECT_TRUE(gm().Promote->active_self());
  EXPECT_EQ(gm().Promote_Count, 3);
  EXPECT_DOUBLE_EQ(gm().Promote_Bar->fill_amount(), 0.3);
  // 3 + 7 makes ten: the bar hides, the count returns to 0, and the interstitial and the guest are
  // asked for together.
  press(7);
  EXPECT_FALSE(gm().Promote->active_self());
  EXPECT_EQ(gm().Promote_Count, 0);
  EXPECT_EQ(interstitials(802), 1);
  EXPECT_EQ(promoted(), 1);
  EXPECT_EQ(gm().counters().guest_requests, 2);  // the start of play's and the promote's
  press(1);
  EXPECT_DOUBLE_EQ(gm().Promote_Bar->fill_amount(), 0.1);
}

TEST_F(PromoteTest, TheTutorialsTenthPressBringsItsGuestEvenWithALongLine) {
  play();
  boot_layer(*world).set_Tutorial_Get(TutorialList::Tutorial_Promote, 0);
  TutorialManager::instance(*world)->Tutorial_Promote = true;
  gm().Tutorial_Promote_Count->set_active(true);
  // Thirty waiting is enough to refuse a promoted guest later in this test, but the tutorial's
  // guest comes regardless.
  fill_waiting_line(30);
  press(9);
  // tuto_count runs down from ten, so nine presses leave 1, the number shown in the label.
  EXPECT_EQ(gm().tuto_count, 1);
  EXPECT_EQ(gm().Tutorial_Promote_Count_Value->text(), "Tap 1 more times!");
  EXPECT_EQ(tutorial_arrivals(), 0);
  press(1);
  EXPECT_EQ(tutorial_arrivals(), 1);
  EXPECT_EQ(promoted(), 1);
  EXPECT_EQ(analytics->count("Tutorial4_Promote"), 1);
  EXPECT_EQ(boot_layer(*world).Tutorial_Get(TutorialList::Tutorial_Promote), 1);
  EXPECT_FALSE(TutorialManager::instance(*world)->Tutorial_Promote);
  EXPECT_FALSE(gm().Tutorial_Promote_Count->active_self());
  EXPECT_EQ(interstitials(802), 1);

  // Afterwards a full line refuses the guest; the ten presses are spent.
  press(10);
  EXPECT_EQ(gm().last_system_message(), "The waiting line is full.");
  EXPECT_EQ(promoted(), 1);
  EXPECT_EQ(gm().counters().guest_requests, 1);  // only the start of play's
  EXPECT_EQ(gm().Promote_Count, 0);
  // The interstitial is asked for even though the guest was refused.
  EXPECT_EQ(interstitials(802), 2);
  // One below the limit: 29 waiting still lets a guest in, 30 does not.
  fill_waiting_line(29);
  press(10);
  EXPECT_EQ(promoted(), 2);
  EXPECT_EQ(gm().counters().guest_requests, 2);
}

TEST_F(PromoteTest, EveryPressCountsForTheGuideQuestAndTheHintGoesAway) {
  play();
  for (auto& r : tables().guide_quest.List_GuideQuest) r.Guide_Now_Value = 0;
  auto* guide = GuideQuestManager::instance(*world);
  guide->UI_Guide = &world->create_object("UI_Guide");
  // Presses count while quest 104 is current and its panel is showing; the progress is kept in
  // slot 4 and saved on each counted press.
  guide->cur_Guide.index = 104;
  press(3);
  EXPECT_EQ(boot_layer(*world).Guide_Now_Value(4), 3);
  EXPECT_EQ(writes("JsonData_23_Guide_Quest"), 3);
  // Two presses that must not count: one with another quest current, one with quest 104 but its
  // panel hidden. The value stays at 3.
  guide->cur_Guide.index = 103;
  press(1);
  guide->cur_Guide.index = 104;
  guide->UI_Guide->set_active(false);
  press(1);
  EXPECT_EQ(boot_layer(*world).Guide_Now_Value(4), 3);

  // A shown hint is hidden; else its timer starts again.
  gm().Promote_Guide->set_active(true);
  // The press that hides the hint leaves the timer at 7; the next one finds no hint and sets it to
  // 0.
  gm().promote_guideTime = 7;
  press(1);
  EXPECT_FALSE(gm().Promote_Guide->active_self());
  EXPECT_EQ(gm().promote_guideTime, 7);
  press(1);
  EXPECT_EQ(gm().promote_guideTime, 0);
}

}  // namespace
}  // namespace pawspa::testing
