// The special-guest manager, the story window and the promoter on the shipped tables and designs:
// story pages and end actions, the promoter's visits, the offer, the promotion event and its
// reports, and the HUD's promotion with no promoter in the room.
#include <gtest/gtest.h>

#include "support/tutorial_probe.h"
#include "engine/ui/popup.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/core/boot_layer.h"
#include "game/core/sound_manager.h"
#include "game/guests/guest_special_giraffe.h"
#include "game/guests/guest_special_humanbird.h"
#include "game/guests/pooling_guest.h"
#include "game/guests/special_guest_manager.h"
#include "game/guests/ui_special_story.h"
#include "game/progression/spa_fixture.h"

namespace pawspa::testing {
namespace {

// Runs the special-guest manager, the story window and the promoter bird in one spa world, moving
// time on with run() and reading results from the table rows, the popup layer and the game
// manager's counters. A test either brings the bird in and taps it, or calls the manager directly.
// Table rows are changed in place before the call that reads them, so the order of setup and call
// matters.
class SpecialGuests : public SpaFixture {
 protected:
  // The base setup comes first, since every later line needs its world and pool. The pool's listed
  // guests are then sent out so that they don't mix with the special ones.
  void SetUp() override {
    SpaFixture::SetUp();
    boot_layer(*world).set_Tutorial_Get(TutorialList::Tutorial_LearnSkill, 1);
    gm().isGameInitialize = true;
    testsupport::hide_tutorial(*world);  // out of the new game's first chapter
    for (auto* g : pool().List_Guest) g->Exit_Guest();
  }
  Pooling_Guest& pool() { return *Pooling_Guest::instance(*world); }
  SpecialGuestManager& manager() { return *SpecialGuestManager::instance(*world); }
  UI_Special_Story& story() { return *manager().SpecialStory_Canvas->get_component<UI_Special_Story>(); }
  bool story_shown() { return manager().SpecialStory_Canvas->active_self(); }
  Guest_Special_HumanBird& bird() { return *pool().Special_Guest_HumanBird; }
  Json_Special_Story& stories() { return tables().special_story; }
  // Searches by the row's index field, not its position, and gives null for an unknown index.
  // Callers dereference the result unchecked, so the index must be in the shipped table. The
  // pointer leads to the table's own row, so a write through it is what the game reads.
  Data_Guest* kind(int index) {
    for (auto& r : tables().guest.List_Guest_Normal)
      if (r.index == index) return &r;
    return nullptr;
  }
  // The promoter placed at the door, shown and invited; it stands ready after its walk.
  void bird_arrives() {
    bird().object().set_position({-1.7, 3.5, 0});
    bird().object().set_active(true);
    // The row is bound before the invitation, as the visit works from it. The 4 s that follow
    // cover the walk; a tap sent earlier would meet a bird that isn't standing ready yet.
    bird().data_special = GuestRowRef(*world, *kind(1009));
    bird().Invite_Special_Guest();
    run(4);
  }
  // Sends press and release with the pointer over the bird and no time between them, so whatever
  // the tap opens can be checked right after the call.
  void tap_bird() {
    engine::PointerEvent e;
    e.over = true;
    bird().on_pointer_down(e);
    bird().on_pointer_up(e);
  }
  engine::PopupLayer& popups() { return engine::popups(*world); }
  int music() { return SoundManager::instance(*world)->current_BGM; }
};

TEST_F(SpecialGuests, SkippingTheUnseenPromoterStoryMarksItSeenAndGoesOnToItsLoop) {
  manager().Show_SpecialStory(1000);
  ASSERT_TRUE(story_shown());
  EXPECT_EQ(story().shown_list(), 1000);
  story().Story_Skip();
  for (const auto& r : stories().List_Special_Humanbird_Story) EXPECT_EQ(r.Story_Get, 1);
  for (const auto& r : stories().List_Special_Humanbird_Loop) EXPECT_EQ(r.Story_Get, 0);  // no other list changes
  EXPECT_TRUE(story_shown());
  EXPECT_EQ(story().shown_list(), 1100);
  EXPECT_EQ(story().Story_num, 0);
  // The file is written list by list, so its first row belongs to the story just skipped. The
  // default of -1 makes a missing field fail instead of passing for an unseen 0.
  EXPECT_EQ(saved("JsonData_22_Special_Story")[0].value("Story_Get", -1), 1);
}

TEST_F(SpecialGuests, AFirstStoryEndsOnceWithItsActionAndAReplayOnlyHides) {
  manager().Show_SpecialStory(2000);
  const auto pages = stories().List_Special_Emperornyang_Story.size();
  ASSERT_GT(pages, 1u);
  auto& emperor = *pool().Special_Guest_EmperorNyang;
  emperor.object().set_active(true);
  emperor.Invite_Special_Guest();
  // Reads a flag, not a tally: a second run of the end action would leave it at 1. That is why it
  // is cleared by hand before the extra Next_Story below.
  const auto active_starts = [&] { return emperor.isActive ? 1 : 0; };
  // With n pages, n - 1 steps reach the last page and the nth goes past it: for 3 pages, two steps
  // here and the third ends the story.
  for (std::size_t i = 0; i + 1 < pages; ++i) story().Next_Story();
  EXPECT_EQ(active_starts(), 0);
  story().Next_Story();  // past the last page
  EXPECT_EQ(active_starts(), 1);
  EXPECT_FALSE(story_shown());
  emperor.isActive = false;
  story().Next_Story();  // nothing more
  EXPECT_EQ(active_starts(), 0);

  manager().Show_SpecialStory(2000);  // seen now: the end only hides
  story().Story_Skip();
  EXPECT_FALSE(story_shown());
  EXPECT_EQ(active_starts(), 0);
}

TEST_F(SpecialGuests, AnUnknownIdRestartsTheListShownAndPagesPlaceTheirPortrait) {
  manager().Show_SpecialStory(1000);
  // Leaves page 0 first, so that the restart caused by the unknown id can be seen as a change from
  // 1 back to 0.
  story().Next_Story();
  ASSERT_EQ(story().Story_num, 1);
  const auto& row1 = stories().List_Special_Humanbird_Story.at(1);
  ASSERT_EQ(row1.Story_Image_Position, 1);
  // Position 1 puts the portrait at -170 and mirrors it; position 0, checked after the restart,
  // gives 170 and no mirroring.
  EXPECT_DOUBLE_EQ(story().Story_NPC->object().transform().local_position.x, -170);
  EXPECT_DOUBLE_EQ(story().Story_NPC->object().transform().local_scale.x, -1);
  EXPECT_EQ(story().Story_Name->text(), "Promoter Bird");
  manager().Show_SpecialStory(1234);
  EXPECT_EQ(story().shown_list(), 1000);
  EXPECT_EQ(story().Story_num, 0);
  EXPECT_DOUBLE_EQ(story().Story_NPC->object().transform().local_position.x, 170);
  EXPECT_DOUBLE_EQ(story().Story_NPC->object().transform().local_scale.x, 1);
  EXPECT_EQ(story().Story_NPC->sprite, story().Story_sprites.at(13).sprite);
}

TEST_F(SpecialGuests, TheQuizOfferPaysTwentyApplesAWholeHonor) {
  // Only whole honor counts: 12.9 gives 12 x 20 = 240, and 0.5 gives 0 x 20 = 0.
  for (auto [honor, shown] : {std::pair{12.9, "240"}, std::pair{0.5, "0"}}) {
    tables().user_data.UserData.UserData_Honor = honor;
    manager().Show_SpecialStory(5100);
    EXPECT_NE(story().Story_Message->text().find(shown), std::string::npos) << story().Story_Message->text();
    // An unfilled placeholder also contains a "0", so this line is what proves that the amount was
    // really put in.
    EXPECT_EQ(story().Story_Message->text().find("{0}"), std::string::npos);
  }
}

TEST_F(SpecialGuests, APortraitOutOfRangeShowsTheFirstAndAListWithoutLinesEndsAtOnce) {
  stories().List_Special_Hotdog_Story.at(0).Story_Image = 40;
  manager().Show_SpecialStory(3000);
  EXPECT_EQ(story().Story_NPC->sprite, story().Story_sprites.at(0).sprite);
  // The giraffe in the room leaves at once: no story page to end first.
  auto& giraffe = *pool().Special_Guest_Giraffe;
  giraffe.object().set_active(true);
  // The loop doesn't stop at a match, so the last special row of look 2 is the one bound.
  for (auto& r : tables().guest.List_Guest_Normal)
    if (r.Guest_Type == 1 && r.Guest_Sprite_Num == 2) giraffe.data_special = GuestRowRef(*world, r);
  giraffe.Invite_Special_Guest();
  ASSERT_TRUE(giraffe.in_room());
  // Emptied only after the giraffe is in the room. With no page to show, the end action runs
  // inside Show_SpecialStory itself, so the checks need no time to pass.
  stories().List_Special_Giraffe_Story.clear();
  manager().Show_SpecialStory(4000);
  EXPECT_FALSE(story_shown());
  EXPECT_FALSE(giraffe.in_room());
}

TEST_F(SpecialGuests, TheFirstVisitPlaysBothStoriesThenTheOfferLaterVisitsOnlyTheLoop) {
  bird_arrives();
  EXPECT_EQ(gm().SpecialGuest_Count, 1);
  EXPECT_TRUE(bird().tap_area_on());
  ASSERT_NE(bird().Point, nullptr);
  EXPECT_TRUE(bird().Point->active_self());
  EXPECT_EQ(bird().sprite->sorting_layer, "Room_Main");
  EXPECT_EQ(bird().sprite->sorting_order, 1);
  EXPECT_LT(bird().sprite->object().transform().local_scale.x, 0);

  tap_bird();
  EXPECT_EQ(story().shown_list(), 1000);
  story().Story_Skip();
  EXPECT_EQ(story().shown_list(), 1100);
  story().Story_Skip();
  EXPECT_FALSE(story_shown());
  EXPECT_TRUE(popups().is_visible(Guest_Special_HumanBird::kOfferPopup));
  EXPECT_FALSE(bird().tap_area_on());

  // Declined: it leaves, and no promoter comes for 180 s.
  auto* offer = popups().find(Guest_Special_HumanBird::kOfferPopup);
  ASSERT_NE(offer, nullptr);
  offer->window<UI_SpecialGuest_Humanbird>()->Special_Cancle();
  EXPECT_FALSE(popups().is_visible(Guest_Special_HumanBird::kOfferPopup));
  EXPECT_EQ(gm().SpecialGuest_Count, 0);
  // The wait is set at the moment of declining, while the bird still needs the next seconds to
  // walk out and be hidden.
  EXPECT_EQ(gm().HumanbirdCoolTime, 180);
  run(6);
  EXPECT_FALSE(bird().object().active_self());

  // Both stories are seen by now, so the same tap opens 1100 directly instead of 1000.
  gm().HumanbirdCoolTime = 0;
  bird_arrives();
  tap_bird();
  EXPECT_EQ(story().shown_list(), 1100);
}

TEST_F(SpecialGuests, TheOffersCloseButtonWaitsTwoSeconds) {
  bird_arrives();
  bird().Popup_Special_Promote();
  auto* offer = popups().find(Guest_Special_HumanBird::kOfferPopup);
  ASSERT_NE(offer, nullptr);
  auto& close = offer->window<UI_SpecialGuest_Humanbird>()->Btn_Cancle->object();
  // The two checks fall at 0.1 s and 2.1 s after opening: the button is still scaled to nothing at
  // the first and at full size at the second.
  run(0.1);
  EXPECT_DOUBLE_EQ(close.transform().local_scale.x, 0);
  run(2);
  EXPECT_DOUBLE_EQ(close.transform().local_scale.x, 1);
}

TEST_F(SpecialGuests, AnOfferThatCannotBeShownSendsThePromoterAway) {
  bird_arrives();
  // No design can be loaded from this folder, so the offer fails to open. The visit must then end
  // as if declined, or the bird would stay counted with no window to answer.
  popups().set_design_folder("designs/none");
  bird().Popup_Special_Promote();
  EXPECT_EQ(gm().SpecialGuest_Count, 0);
  EXPECT_EQ(gm().HumanbirdCoolTime, 180);
}

TEST_F(SpecialGuests, ThePromotionAsksForAGuestEvery2sAndBothLeaveAfter60s) {
  // Both kinds are opened beforehand because the book takes only open kinds; the Guest_Get checks
  // at the end depend on it.
  kind(1009)->Guest_Open = 1;
  kind(1010)->Guest_Open = 1;
  bird_arrives();
  const int requests = gm().counters().guest_requests;
  manager().Special_Promote();
  EXPECT_EQ(music(), 1);
  EXPECT_FALSE(bird().Point->active_self());
  ASSERT_TRUE(manager().Humanbird_Partner->active_self());
  EXPECT_DOUBLE_EQ(manager().Humanbird_Partner->transform().local_position.x, -2.5);
  EXPECT_DOUBLE_EQ(manager().Humanbird_Partner->transform().local_position.y, 0.2);
  run(2.01);
  EXPECT_EQ(gm().counters().guest_requests, requests + 1);
  // Brings the event to 59.51 s. Requests at 2, 4, ... 58 s make 29, and the manager's own one may
  // make it 30.
  run(57.5);
  EXPECT_TRUE(manager().isSpecial_Promote);
  // Every 2 s (the game manager's own minute may ask once more).
  EXPECT_GE(gm().counters().guest_requests, requests + 29);
  EXPECT_LE(gm().counters().guest_requests, requests + 30);
  run(1);
  EXPECT_FALSE(manager().isSpecial_Promote);
  EXPECT_EQ(music(), 0);
  EXPECT_EQ(kind(1009)->Guest_Get, 1);
  EXPECT_EQ(kind(1010)->Guest_Get, 1);
  EXPECT_EQ(gm().SpecialGuest_Count, 0);
  run(8);
  EXPECT_FALSE(bird().object().active_self());
  EXPECT_FALSE(manager().Humanbird_Partner->active_self());
}

TEST_F(SpecialGuests, ASecondAdLengthensTheEventAndTheNightKeepsItsMusic) {
  bird_arrives();
  manager().Special_Promote();
  run(50);
  manager().Special_Promote();
  // 109 s after the first ad but 59 s after the second, so the event still runs only because the
  // second call started a new 60 s.
  run(59);
  EXPECT_TRUE(manager().isSpecial_Promote);
  gm().ChangeNightTime(0);
  run(1.5);
  EXPECT_FALSE(manager().isSpecial_Promote);
  EXPECT_EQ(music(), 2);
}

TEST_F(SpecialGuests, ThePromoteAdWithoutAPromoterCountsNothingAndWalksNobody) {
  manager().Special_Promote();
  run(61);
  EXPECT_FALSE(manager().isSpecial_Promote);
  EXPECT_EQ(gm().SpecialGuest_Count, 0);
  EXPECT_FALSE(bird().object().active_self());
  // The wait starts when the event ends at about 60 s, so at 61 s roughly 179 of its 180 s remain.
  EXPECT_GT(gm().HumanbirdCoolTime, 178);
}

TEST_F(SpecialGuests, ReportRollsWaitForTheirReports) {
  auto& reports = tables().report.List_Report;
  reports.at(51).Report_Check_num = 99;
  // A high maximum leaves room for the count to rise. The rolls go by chance, hence 200 calls:
  // enough that a roll which is allowed to count will practically show up.
  reports.at(52).Report_Max_Num = 1000;
  for (int i = 0; i < 200; ++i) manager().Special_Promote();
  EXPECT_EQ(reports.at(52).Report_Check_num, 0);
  reports.at(51).Report_Check_num = 3;
  for (int i = 0; i < 200; ++i) manager().Special_Promote();
  EXPECT_GT(reports.at(52).Report_Check_num, 0);

  reports.at(7).Report_Get = 0;
  reports.at(56).Report_Max_Num = 1000;
  for (int i = 0; i < 200; ++i) manager().Special_Polibear();
  EXPECT_EQ(reports.at(56).Report_Check_num, 0);
  // The time is set, not added up: after 200 calls it is still 300.
  EXPECT_DOUBLE_EQ(manager().polibearTime, 300);
  reports.at(7).Report_Get = 1;
  for (int i = 0; i < 200; ++i) manager().Special_Polibear();
  EXPECT_GT(reports.at(56).Report_Check_num, 0);
  EXPECT_TRUE(pool().Special_Guest_Polibear->isActive);  // the bear is hired
}

TEST_F(SpecialGuests, ABookEntryCollectsAnOpenKindOnce) {
  kind(1019)->Guest_Open = 1;
  manager().GetDictionary_SpecialGuest(1);
  EXPECT_EQ(kind(1019)->Guest_Get, 1);
  // Guest_Get is already 1 and couldn't show a repeated entry, so the number of effects played is
  // compared instead.
  const int effects = SoundManager::instance(*world)->effects_played();
  manager().GetDictionary_SpecialGuest(1);  // collected: nothing
  EXPECT_EQ(SoundManager::instance(*world)->effects_played(), effects);
  manager().GetDictionary_SpecialGuest(12);  // not open: nothing
  EXPECT_EQ(kind(1048)->Guest_Get, 0);
}

}  // namespace
}  // namespace pawspa::testing
