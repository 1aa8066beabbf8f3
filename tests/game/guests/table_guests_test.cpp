// The cricket, the emperor, the two table pests and the guard bear on the shipped tables and
// designs: the night look and its spotlight, the emperor's drops and active phase, the giraffe's
// table or place in line and its chase, the hotdog's bites, and the bear's hire and strikes.
#include <gtest/gtest.h>

#include <algorithm>

#include <limits>

#include "engine/ui/animator.h"
#include "engine/ui/popup.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/core/boot_layer.h"
#include "game/core/object_pools.h"
#include "game/core/pickup.h"
#include "game/core/resources_manager.h"
#include "game/core/small_behaviours.h"
#include "game/core/sound_manager.h"
#include "game/guests/pooling_guest.h"
#include "game/guests/special_guest_manager.h"
#include "game/guests/ui_special_story.h"
#include "game/guests/visit_log.h"
#include "game/guests/waiting_manager.h"
#include "game/progression/spa_fixture.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/massage/data_massage_table.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/services/ad_manager.h"
#include "support/tutorial_probe.h"

namespace pawspa::testing {
namespace {

// Serves both as a fixed wait with run(kWalkIn) and as the time limit of loops that step until
// something starts.
constexpr double kWalkIn = 15;  // seconds: longer than any arrival walk

// Base for the tests on these guests. Each one starts with the tables, the hair chairs and the
// pooled guests cleared, then switches on just the tables it needs, so where a guest can go is
// decided by the test and not by the shipped layout. arrive(), seated_at() and tap() are the usual
// steps from there.
class TableGuests : public SpaFixture {
 protected:
  // The base set-up has to run first, because the lines after it reach their objects through
  // world.
  void SetUp() override {
    SpaFixture::SetUp();
    boot_layer(*world).set_Tutorial_Get(TutorialList::Tutorial_LearnSkill, 1);
    gm().isGameInitialize = true;
    testsupport::hide_tutorial(*world);  // out of the new game's first chapter
    gm().isSpecialGuest = false;
    gm().changeTime = -1e6;  // no minute guest walks in during these tests
    for (auto* list : {&tables().tutorial.Tutorial_Working, &tables().tutorial.Tutorial_EmployeeStaff})
      for (auto& r : *list) r.Tutorial_Get = 1;
    for (auto* g : pool().List_Guest) g->Exit_Guest();
    // The three fields are cleared together so that a table switched on later starts empty, with
    // no guest left over from start-up.
    for (int k = 0; k < MassageManager::kTables; ++k) {
      table(k).isEnable = false;
      table(k).isEmpty = true;
      table(k).Guest = nullptr;
    }
    // With the hair chairs off as well, the tables a test switches on are the only seats on offer.
    for (auto* c : HairManager::instance(*world)->List_Hair_Chair) c->isEnable = false;
  }
  Pooling_Guest& pool() { return *Pooling_Guest::instance(*world); }
  // Guests whose massage was called off, from the visit record.
  int cancellations() {
    // The record is cumulative within a test, so a later check that still reads 1 means that no
    // further guest was cancelled.
    const auto& d = VisitLog::of(*world).departures();
    return static_cast<int>(std::count_if(d.begin(), d.end(), [](const DepartureEntry& e) { return e.how == "cancel"; }));
  }
  SpecialGuestManager& manager() { return *SpecialGuestManager::instance(*world); }
  UI_Special_Story& story() { return *manager().SpecialStory_Canvas->get_component<UI_Special_Story>(); }
  bool story_shown() { return manager().SpecialStory_Canvas->active_self(); }
  Json_Special_Story& stories() { return tables().special_story; }
  WaitingManager& line() { return *WaitingManager::instance(*world); }
  Data_MassageTable& table(int k) { return *MassageManager::instance(*world)->table(k); }
  engine::PopupLayer& popups() { return engine::popups(*world); }
  // Marks the whole list as read, so the next tap skips the story and goes straight to what
  // follows it.
  void see(std::vector<Data_Special_Story>& list) {
    for (auto& r : list) r.Story_Get = 1;
  }
  // Only rows with Guest_Type 1 are considered, and the last match wins. The result is null when
  // no row has the number; arrive() dereferences it unchecked, so its num must exist in the guest
  // table.
  Data_Guest* kind_numbered(int num) {
    Data_Guest* found = nullptr;
    for (auto& r : tables().guest.List_Guest_Normal)
      if (r.Guest_Type == 1 && r.Guest_Sprite_Num == num) found = &r;
    return found;
  }
  // Placed at the door, shown and invited as the developer menu does; `walk` lets it arrive.
  template <class T>
  T& arrive(T* guest, int num, bool walk = true) {
    // Position, visibility and table row are set before the invitation, so Invite_Special_Guest()
    // starts from a placed, active guest. With walk false no time passes here, and the test can
    // act while the guest is still on its way in.
    guest->object().set_position({-1.7, 3.5, 0});
    guest->object().set_active(true);
    guest->data_special = GuestRowRef(*world, *kind_numbered(num));
    guest->Invite_Special_Guest();
    if (walk) run(kWalkIn);
    return *guest;
  }
  void tap(Special_Guest_Pattern& g, int times = 1) {
    // Popups are hidden once, before the first press and not between presses, so a story or offer
    // opened by the taps is still there for the test to check.
    popups().hide_all();  // such as the book's new-guest popup
    engine::PointerEvent e;
    e.over = true;
    for (int i = 0; i < times; ++i) {
      g.on_pointer_down(e);
      g.on_pointer_up(e);
    }
  }
  // The next free ordinary guest walks in and lies down on the one free table.
  Guest_BehaviourTree& seated_at(int k) {
    // The table must be on before the guest is spawned, or the guest would have no seat to walk
    // to.
    table(k).isEnable = true;
    // Taken before the spawn: the pool's next free guest is the one Spawn_Guest(0) sends in, and
    // afterwards the pool would offer a different one.
    Guest_BehaviourTree* g = pool().GetPooled_Guest();
    gm().Spawn_Guest(0);
    // Steps one frame at a time so the test resumes on the very frame the guest is ready. After 20
    // s the loop gives up and the check below reports it; that check is an EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    for (double t = 0; t < 20 && g->GS != Guest_State::Massage_Prepared; t += kFrame) world->frame(kFrame);
    EXPECT_EQ(g->GS, Guest_State::Massage_Prepared);
    return *g;
  }
  int music() { return SoundManager::instance(*world)->current_BGM; }
};

// --- Cricket --------------------------------------------------------------------------------

TEST_F(TableGuests, TheCricketsFirstTapTellsItsStoryThenTapsToggleTheNightAndRestartTheSpotlight) {
  auto& cricket = arrive(pool().Special_Guest_Cricket, 15);
  auto* spot = NightManager::instance(*world)->Special_Guest_Spotlight;
  ASSERT_NE(spot, nullptr);
  // The cricket leaves the special guest count alone, unlike the emperor and the guard bear, whose
  // arrivals raise it to 1.
  EXPECT_EQ(gm().SpecialGuest_Count, 0);
  EXPECT_EQ(cricket.sprite->sorting_layer, "Room_Main");
  EXPECT_GT(cricket.sprite->object().transform().local_scale.x, 0);  // not mirrored
  ASSERT_TRUE(cricket.Point->active_self());

  // The first tap is spent on the story: list 7000 opens and the night look stays off. Skipping
  // the story marks it as read, which frees the next tap to toggle the look.
  tap(cricket);
  EXPECT_EQ(story().shown_list(), 7000);
  EXPECT_FALSE(cricket.Point->active_self());
  EXPECT_FALSE(gm().NightObject->active_self());
  story().Story_Skip();
  EXPECT_FALSE(Json_Special_Story::unseen(stories().List_Special_Cricket_Story));

  tap(cricket);
  EXPECT_TRUE(gm().NightObject->active_self());
  EXPECT_EQ(music(), 2);
  EXPECT_TRUE(spot->active_self());
  // Uses up 4 s of the spotlight's 10 s before the next tap. Without a restart the light would go
  // out 6 s after that tap; with one it is still on at 9.9 s and off at 10.1 s.
  run(4);
  tap(cricket);  // back to the first look; a fresh 10 s
  EXPECT_FALSE(gm().NightObject->active_self());
  EXPECT_EQ(music(), 0);
  EXPECT_FALSE(gm().isNight);
  run(9.9);
  EXPECT_TRUE(spot->active_self());
  run(0.2);
  EXPECT_FALSE(spot->active_self());

  // Its leave, in the night look: the look off and the day music; the spotlight left running.
  tap(cricket);
  gm().ChangeNightTime(0);
  cricket.Exit_Special_Guest();
  EXPECT_FALSE(gm().isNight);
  EXPECT_FALSE(gm().NightObject->active_self());
  EXPECT_EQ(music(), 0);
  // A negative x scale mirrors the sprite, which now faces the way out.
  EXPECT_LT(cricket.sprite->object().transform().local_scale.x, 0);
  EXPECT_EQ(cricket.sprite->sorting_order, 2);
  // The 15 s walk also outlasts the spotlight's 10 s, so by its end both the cricket and the light
  // are gone.
  run(kWalkIn);
  EXPECT_FALSE(cricket.object().active_self());
  EXPECT_FALSE(spot->active_self());
}

// --- Emperor --------------------------------------------------------------------------------

TEST(EmperorApples, TwiceTheWholeHonorHeldWithin32Bits) {
  // The fraction is dropped before doubling: 123.9 gives 2 * 123 = 246, not 247, and 0.99 gives 0,
  // not 1. From 1073741824 on, the double no longer fits an int (2147483648 is one too many) and
  // the result stays at 2147483647. A NaN gives 0.
  const double max = std::numeric_limits<int>::max();
  struct Case {
    double honor;
    int apples;
  } cases[] = {{123.9, 246}, {0.99, 0}, {0, 0}, {1073741823.9, 2147483646}, {1073741824, 2147483647},
               {1e300, 2147483647}, {std::numeric_limits<double>::quiet_NaN(), 0}, {max, 2147483647}};
  for (const auto& c : cases) EXPECT_EQ(Guest_Special_EmperorNyang::Apple_Value(c.honor), c.apples) << c.honor;
}

TEST_F(TableGuests, TheEmperorWaitsThenDropsForTwentySecondsAndLeavesOnTheStepItRunsOut) {
  auto* row = kind_numbered(1);
  ASSERT_NE(row, nullptr);
  row->Guest_Open = 1;
  // Fixes the worth of each dropped apple at 246, twice the whole part of 123.9.
  ResourcesManager::instance(*world)->Value_Honor = 123.9;
  auto& emperor = arrive(pool().Special_Guest_EmperorNyang, 1);
  EXPECT_EQ(gm().SpecialGuest_Count, 1);
  run(120);  // untapped it stays
  EXPECT_TRUE(emperor.in_room());
  EXPECT_TRUE(emperor.Point->active_self());

  tap(emperor);  // its story first, whose end starts the phase
  EXPECT_EQ(story().shown_list(), 2000);
  EXPECT_FALSE(emperor.isActive);
  story().Story_Skip();
  EXPECT_TRUE(emperor.isActive);
  EXPECT_DOUBLE_EQ(emperor.ActiveTime, 20);
  EXPECT_FALSE(emperor.Point->active_self());

  auto& items = *Pooling_Item::instance(*world);
  // No frame runs between these taps, so the 20 s phase does not shrink while they land.
  for (int i = 0; i < 40; ++i) tap(emperor);
  int apples = 0, honors = 0;
  // The item lists are pools, so only active objects are drops. The split between apples and honor
  // may vary; the test fixes the total at one item per tap, the apples' majority and the range of
  // each value.
  for (auto* o : items.List_Item_AppleByEmperor)
    if (o->active_self()) {
      ++apples;
      EXPECT_EQ(o->get_component<Data_Apple_ByEmperor>()->value, 246);
    }
  for (auto* o : items.List_Item_HonorByEmperor)
    if (o->active_self()) {
      ++honors;
      const double v = o->get_component<Data_Honor_ByEmperor>()->value;
      EXPECT_GE(v, 1.0);
      EXPECT_LE(v, 3.0);
    }
  EXPECT_EQ(apples + honors, 40);
  EXPECT_GT(apples, honors);

  // Leaves 5.1 s of the 20, just outside the countdown. The next 0.2 s brings it to 4.9 s, shown
  // as \"5\", so the number is rounded up.
  run(14.9);
  EXPECT_FALSE(emperor.TextCanvas->active_self());  // only the last 5 s count down
  run(0.2);
  EXPECT_TRUE(emperor.TextCanvas->active_self());
  EXPECT_EQ(emperor.Countdown->text(), "5");
  // About 4.9 s remain, some 245 steps of 0.02 s. Truncating and then stopping one step early
  // keeps the phase just alive after the loop, and the 0.05 s that follows carries it past zero.
  const auto steps_to_zero = static_cast<int>(emperor.ActiveTime / 0.02);
  for (int i = 0; i < steps_to_zero - 1; ++i) world->frame(0.02);
  EXPECT_TRUE(emperor.isActive);
  EXPECT_EQ(row->Guest_Get, 0);
  run(0.05);
  EXPECT_FALSE(emperor.isActive);
  EXPECT_FALSE(emperor.in_room());
  EXPECT_FALSE(emperor.TextCanvas->active_self());
  EXPECT_EQ(row->Guest_Get, 1);  // in the book as it starts to walk
  // Leaving and vanishing are separate moments: the count and in_room() change as the walk out
  // begins, while the object stays active until the walk ends.
  EXPECT_EQ(gm().SpecialGuest_Count, 0);
  EXPECT_TRUE(emperor.object().active_self());
  run(kWalkIn);
  EXPECT_FALSE(emperor.object().active_self());

  // Seen: a later visit's tap starts the phase at once.
  arrive(pool().Special_Guest_EmperorNyang, 1);
  tap(emperor);
  EXPECT_TRUE(emperor.isActive);
  EXPECT_FALSE(story_shown());
}

// --- Giraffe --------------------------------------------------------------------------------

TEST_F(TableGuests, TheGiraffeWaitsInLineWhenEveryTableIsTakenAndRejoinsItsEnd) {
  // Each pass switches on one more table and fills it before the next, so the guest of pass k has
  // only table k to take.
  for (int k = 0; k < MassageManager::kTables; ++k) seated_at(k);
  auto& giraffe = arrive(pool().Special_Guest_Giraffe, 2);
  ASSERT_EQ(line().List_Waiting.size(), 1u);
  EXPECT_EQ(line().List_Waiting.front(), &giraffe.object());
  EXPECT_FALSE(giraffe.isAction);
  // A pooled guest borrowed just to stand second in line; it is put there by hand and never
  // spawned.
  auto& behind = pool().GetPooled_Guest()->object();
  behind.set_active(true);
  line().Enter_Waiting(behind);

  // The line goes from giraffe, other guest to other guest, giraffe.
  line().Next_Guest();  // a freed hair chair: no table for it, so it joins the end again
  ASSERT_EQ(line().List_Waiting.size(), 2u);
  EXPECT_EQ(line().List_Waiting.front(), &behind);
  EXPECT_EQ(line().List_Waiting.back(), &giraffe.object());
  // The borrowed guest is now at the head and would be first in turn for the freed table, so it is
  // taken out before table 3 is released.
  std::erase(line().List_Waiting, &behind);
  behind.set_active(false);

  // Freeing the table calls up the line by itself; the test makes no further Next_Guest() call.
  table(3).Cancle_Massage();  // a freed table: the giraffe, now the head, takes it
  EXPECT_TRUE(line().List_Waiting.empty());
  EXPECT_TRUE(giraffe.isAction);
  EXPECT_EQ(giraffe.Table_Num, 3);
  EXPECT_EQ(table(3).Guest, &giraffe.object());
  run(kWalkIn);
  EXPECT_TRUE(giraffe.SleepEffect->active_self());
  EXPECT_EQ(table(3).Cur_Guest_Type(), 1);
  EXPECT_EQ(table(3).Cur_Guest_State(), 0);
}

TEST_F(TableGuests, TheGiraffeIsChasedByTwentyTapsFiveStrikesOrAMixAndFreesItsTableAfterItsStory) {
  // A strike counts as 4 taps, so each row reaches 20: 20 + 0, 0 + 5 * 4 and 12 + 2 * 4. The row
  // order matters, because the first pass reads the story and the later ones rely on it having
  // been seen.
  struct Case {
    const char* what;
    int taps, strikes;
    bool story_seen;
  } cases[] = {{"20 taps, first visit", 20, 0, false},
               {"5 strikes", 0, 5, true},
               {"12 taps and 2 strikes", 12, 2, true}};
  // The only table in use, so each pass also depends on the one before having freed it.
  table(2).isEnable = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto& giraffe = arrive(pool().Special_Guest_Giraffe, 2);
    ASSERT_TRUE(giraffe.isAction);
    ASSERT_EQ(giraffe.Table_Num, 2);
    EXPECT_EQ(table(2).Guest, &giraffe.object());
    EXPECT_FALSE(table(2).isEmpty);
    const auto bed = table(2).Bed_Postion;
    EXPECT_NEAR(giraffe.object().position().x, bed.x, 1e-9);
    EXPECT_NEAR(giraffe.object().position().y, bed.y - 0.4, 1e-9);
    EXPECT_TRUE(giraffe.tap_area_on());
    // With 0 taps this still hides the popups but sends no presses.
    tap(giraffe, c.taps);
    for (int i = 0; i < c.strikes; ++i) giraffe.Polibear_Attack();
    EXPECT_EQ(giraffe.Tap_Count, c.taps + 4 * c.strikes);
    EXPECT_DOUBLE_EQ(giraffe.Tap_Bar->fill_amount(), 1.0);
    EXPECT_FALSE(giraffe.tap_area_on());
    if (!c.story_seen) {
      EXPECT_EQ(story().shown_list(), 4000);
      EXPECT_FALSE(table(2).isEmpty);  // held until the story ends
      story().Story_Skip();
    }
    EXPECT_TRUE(table(2).isEmpty);
    EXPECT_EQ(table(2).Guest, nullptr);
    EXPECT_FALSE(giraffe.in_room());
    giraffe.Polibear_Attack();  // chased already: nothing
    EXPECT_EQ(giraffe.Tap_Count, c.taps + 4 * c.strikes);
    run(kWalkIn);
    EXPECT_FALSE(giraffe.object().active_self());
  }
  EXPECT_EQ(gm().SpecialGuest_Count, 0);
}

// --- Hotdog ---------------------------------------------------------------------------------

TEST_F(TableGuests, TheHotdogCancelsAWaitingGuestAfterItsThirdBiteUnlessTheMassageStarts) {
  auto& waiting = seated_at(4);
  auto& hotdog = arrive(pool().Special_Guest_Hotdog, 9, false);
  EXPECT_TRUE(hotdog.tap_area_on());
  tap(hotdog, 3);  // taps while it walks in count
  EXPECT_EQ(hotdog.Tap_Count, 3);
  // Stops on the frame the attack begins, so the waits below are measured from the start of the
  // series.
  for (double t = 0; t < kWalkIn && !hotdog.Attack.active(); t += kFrame) world->frame(kFrame);
  ASSERT_TRUE(hotdog.Attack.active());
  EXPECT_EQ(hotdog.target_table, &table(4));
  // At 2.9 s the three bites are counted but the guest is still waiting; by 3.1 s it has been
  // cancelled and the count is back at 0.
  run(2.9);
  EXPECT_EQ(waiting.GS, Guest_State::Massage_Prepared);
  EXPECT_EQ(hotdog.attack_count, 3);
  run(0.2);
  EXPECT_EQ(cancellations(), 1);
  EXPECT_TRUE(table(4).isEmpty);
  EXPECT_FALSE(hotdog.isAction);
  EXPECT_EQ(hotdog.attack_count, 0);

  // A massage that starts during the series ends it; nothing is cancelled.
  auto& next = seated_at(4);
  // Fills in almost the whole wait between searches, so the hotdog looks for a target nearly at
  // once.
  hotdog.searchTime = 9.99;
  for (double t = 0; t < kWalkIn && !hotdog.Attack.active(); t += kFrame) world->frame(kFrame);
  ASSERT_TRUE(hotdog.Attack.active());
  // Sets by hand what a started massage looks like, on both the table and the guest.
  table(4).isWorking = true;
  next.GS = Guest_State::Massage;
  run(1.1);
  EXPECT_FALSE(hotdog.isAction);
  EXPECT_EQ(hotdog.attack_count, 0);
  // With the 1.1 s before it this makes 4.1 s, past the point where a full series would have
  // cancelled the guest. The count of 1 is the earlier cancellation.
  run(3);
  EXPECT_EQ(cancellations(), 1);
}

TEST_F(TableGuests, TheHotdogBitesOnlyOrdinaryGuestsWaitingForTheirMassage) {
  // Sets up three tables the hotdog must pass over: one with a massage running, one with the
  // giraffe and one empty.
  auto& running = seated_at(0);
  table(0).isWorking = true;
  running.GS = Guest_State::Massage;
  table(1).isEnable = true;
  arrive(pool().Special_Guest_Giraffe, 2);
  ASSERT_EQ(pool().Special_Guest_Giraffe->Table_Num, 1);
  // Switched on only after the giraffe has settled, so that table 1 was its single choice.
  table(2).isEnable = true;  // empty
  auto& hotdog = arrive(pool().Special_Guest_Hotdog, 9);
  EXPECT_FALSE(hotdog.isAction);
  EXPECT_NE(hotdog.target_table, nullptr);  // wandered to a random table
  run(30);
  EXPECT_EQ(hotdog.attack_count, 0);
  EXPECT_EQ(cancellations(), 0);

  // A guest reserved for a staff member counts as waiting; the hotdog finds it at its next search.
  auto& reserved = seated_at(2);
  reserved.GS = Guest_State::Massage_Reservation;
  run(10.5);
  EXPECT_TRUE(hotdog.isAction);
  EXPECT_EQ(hotdog.target_table, &table(2));
}

TEST_F(TableGuests, AChasedHotdogStandsForItsFirstStoryThenLeaves) {
  auto& hotdog = arrive(pool().Special_Guest_Hotdog, 9);
  tap(hotdog);  // the hit effect shows and hides at the end of its animation
  ASSERT_TRUE(hotdog.Tap_Effect->active_self());
  const auto spot = hotdog.Tap_Effect->transform().local_position;
  EXPECT_GE(spot.x, 0.2);
  EXPECT_LE(spot.y, 0.9);
  run(0.5);
  EXPECT_FALSE(hotdog.Tap_Effect->active_self());
  tap(hotdog);
  run(0.2);
  EXPECT_TRUE(hotdog.Tap_Effect->active_self());
  // The two taps before make this 1 + 1 + 18 = 20, the number that chases a pest.
  tap(hotdog, 18);
  EXPECT_FALSE(hotdog.isActive);
  EXPECT_FALSE(hotdog.tap_area_on());
  EXPECT_EQ(story().shown_list(), 3000);
  const auto at = hotdog.object().position();
  // The hotdog is already chased but must neither move nor leave the room until its story is
  // closed.
  run(3);
  EXPECT_EQ(hotdog.object().position(), at);
  EXPECT_TRUE(hotdog.in_room());
  story().Story_Skip();
  EXPECT_FALSE(hotdog.in_room());
  run(kWalkIn);
  EXPECT_FALSE(hotdog.object().active_self());
}

// --- Guard bear -----------------------------------------------------------------------------

class GuardBear : public TableGuests {
 protected:
  Guest_Special_Polibear& bear() { return *pool().Special_Guest_Polibear; }
  // The bear arrives, its story is seen, and the watched ad hires it.
  void hire() {
    // Marked as read before the bear is tapped, so the tap opens the offer directly.
    see(stories().List_Special_Polibear_Story);
    arrive(pool().Special_Guest_Polibear, 12);
    tap(bear());
    ASSERT_TRUE(popups().is_visible(Guest_Special_Polibear::kOfferPopup));
    popups().find(Guest_Special_Polibear::kOfferPopup)->window<UI_SpecialGuest_Polibear>()->Special_Polibear();
    ADManager::instance(*world)->List_Reward_Complete();  // watched
    // A failed ASSERT in this helper ends only hire(); the calling test goes on.
    ASSERT_TRUE(bear().isActive);
    ASSERT_FALSE(popups().is_visible(Guest_Special_Polibear::kOfferPopup));
  }
};

TEST_F(GuardBear, ItsFirstTapTellsBothStoriesThenTheOfferWhoseCloseSendsItAway) {
  auto& b = arrive(pool().Special_Guest_Polibear, 12);
  EXPECT_EQ(gm().SpecialGuest_Count, 1);
  EXPECT_TRUE(b.Point->active_self());
  EXPECT_LT(b.sprite->object().transform().local_scale.x, 0);
  tap(b);
  EXPECT_EQ(story().shown_list(), 6000);
  story().Story_Skip();
  EXPECT_EQ(story().shown_list(), 6100);
  story().Story_Skip();
  EXPECT_TRUE(popups().is_visible(Guest_Special_Polibear::kOfferPopup));
  EXPECT_FALSE(b.tap_area_on());
  auto* offer = popups().find(Guest_Special_Polibear::kOfferPopup)->window<UI_SpecialGuest_Polibear>();
  // The close button starts at scale 0 and reaches full size only later, so it is checked at 0.1 s
  // and again at 2.1 s.
  run(0.1);
  EXPECT_DOUBLE_EQ(offer->Btn_Cancle->object().transform().local_scale.x, 0);
  run(2);
  EXPECT_DOUBLE_EQ(offer->Btn_Cancle->object().transform().local_scale.x, 1);
  offer->Special_Cancle();
  EXPECT_FALSE(b.in_room());
  EXPECT_EQ(gm().SpecialGuest_Count, 0);
}

TEST_F(GuardBear, APestsReplanWhileItWalksInLeavesItsArrivalAlone) {
  auto& b = arrive(pool().Special_Guest_Polibear, 12, false);
  // Short enough that the bear is still walking when the re-plan comes. Had the re-plan replaced
  // the walk, the end state checked below (tap area, pointer, sprite layer and order) would not be
  // reached.
  run(0.3);
  b.Move_Polibear();  // as a giraffe starting its table walk would
  run(kWalkIn);
  EXPECT_TRUE(b.tap_area_on());
  EXPECT_TRUE(b.Point->active_self());
  EXPECT_EQ(b.sprite->sorting_layer, "Room_Main");
  EXPECT_EQ(b.sprite->sorting_order, 4);
}

TEST_F(GuardBear, AMissingOfferSendsItAwayInsteadOfStandingDeaf) {
  see(stories().List_Special_Polibear_Story);
  auto& b = arrive(pool().Special_Guest_Polibear, 12);
  // Changed after the arrival and before the tap, so that only the offer's design cannot be found.
  // With no window there is no close button either, so the tap itself has to send the bear away.
  popups().set_design_folder("designs/none");
  tap(b);
  EXPECT_FALSE(b.in_room());
  EXPECT_EQ(gm().SpecialGuest_Count, 0);
}

TEST_F(GuardBear, UnhiredItIgnoresThePestsHiredItGoesForTheHotdogFirstThenTheGiraffe) {
  // Gives the hotdog a waiting guest to go for. Table 1 is switched on afterwards, which leaves it
  // for the giraffe.
  seated_at(0);
  table(1).isEnable = true;
  auto& giraffe = arrive(pool().Special_Guest_Giraffe, 2);
  auto& hotdog = arrive(pool().Special_Guest_Hotdog, 9, false);
  arrive(pool().Special_Guest_Polibear, 12);
  run(20);
  EXPECT_EQ(giraffe.Tap_Count, 0);
  EXPECT_EQ(hotdog.Tap_Count, 0);
  EXPECT_FALSE(bear().striking());

  hire();
  // Stops on the first frame a strike lands, so the count is exactly one strike's 4.
  for (double t = 0; t < 20 && hotdog.Tap_Count == 0; t += kFrame) world->frame(kFrame);
  EXPECT_EQ(hotdog.Tap_Count, 4);
  EXPECT_EQ(giraffe.Tap_Count, 0);
  for (double t = 0; t < 60 && !hotdog.chased(); t += kFrame) world->frame(kFrame);
  ASSERT_TRUE(hotdog.chased());
  EXPECT_EQ(giraffe.Tap_Count, 0);
  // A chased hotdog stands still while its first story is open; closing it lets the hotdog go.
  if (story_shown()) story().Story_Skip();
  for (double t = 0; t < 60 && !giraffe.chased(); t += kFrame) world->frame(kFrame);
  EXPECT_TRUE(giraffe.chased());
  // Five strikes of 4, with no taps from the player.
  EXPECT_EQ(giraffe.Tap_Count, 20);
}

TEST_F(GuardBear, AServiceEndingMidStrikeSendsItAwayAndTheStrikeDoesNotLand) {
  table(1).isEnable = true;
  auto& giraffe = arrive(pool().Special_Guest_Giraffe, 2);
  hire();
  // Stops while a strike is under way and has not yet landed, which is the moment this test needs.
  for (double t = 0; t < 20 && !bear().striking(); t += kFrame) world->frame(kFrame);
  ASSERT_TRUE(bear().striking());
  bear().Move_Polibear();  // a re-plan waits for the strike to land
  EXPECT_TRUE(bear().striking());
  // Leaves 0.01 s of the bear's service, so the 0.05 s run ends it in the middle of the strike.
  manager().polibearTime = 0.01;
  run(0.05);
  EXPECT_FALSE(manager().isSpecial_Polibear);
  EXPECT_FALSE(bear().in_room());
  EXPECT_FALSE(bear().striking());
  // Gives the interrupted strike time to land if it were still pending; the giraffe's count must
  // stay 0.
  run(2);
  EXPECT_EQ(giraffe.Tap_Count, 0);
  EXPECT_FALSE(bear().animator && bear().animator->get_bool("Attack"));
}

}  // namespace
}  // namespace pawspa::testing
