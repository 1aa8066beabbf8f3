// The massage tables' service cycle on the shipped tables, driven by a pool guest laid at the table: the
// service time, the timer with tap reactions, the weighted skill choice, the staff speech, the
// reservation retries, completion and cancellation, and rows outside their lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/animator.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/core/sound_manager.h"
#include "game/guests/pooling_guest.h"
#include "game/guests/visit_log.h"
#include "game/guests/waiting_manager.h"
#include "game/progression/spa_fixture.h"
#include "game/progression/tutorial_manager.h"
#include "game/rooms/massage/data_massage_table.h"
#include "game/rooms/massage/massage_table_guest.h"
#include "game/rooms/massage/massage_manager.h"
#include "platform/fake/recording_analytics.h"

namespace pawspa::testing {
namespace {

// Seconds per frame in the timed tests: 50 frames make one second. Tolerances are given in
// multiples of it, since a service can end only on a frame.
constexpr double kStep = 0.02;

// Starts from a room where service time is predictable: all tables bought, six hired staff at
// speed 1.0, and one learned skill of 60 seconds, which gives services of 30 seconds.
class MassageService : public SpaFixture {
 protected:
  void SetUp() override {
    SpaFixture::SetUp();
    for (int k = 0; k < MassageManager::kTables; ++k) room().MassageTable_Buy(k);
    // The look equals the row number, so the six staff differ in type but not in speed.
    for (int n = 0; n < 6; ++n) {
      auto& s = staff(n);
      s.Staff_Massage_type = n;
      s.Staff_Massage_get = 1;
      s.Staff_Massage_speed = 1.0;
    }
    // Unlearns everything before learning row 0, so the shipped flags cannot add candidates to the
    // skill choice.
    for (auto& r : skills()) r.Skill_massage_get = 0;
    skills()[0].Skill_massage_get = 1;
    skills()[0].Skill_massage_time = 60;
  }

  MassageManager& room() { return *MassageManager::instance(*world); }
  Data_MassageTable& table(int k) { return *room().table(k); }
  std::vector<Data_Skill_Massage>& skills() { return tables().skill_massage.List_Skill_Massage; }
  Data_Staff_Massage& staff(int n) { return tables().staff_massage.List_Massage_Staff.at(static_cast<std::size_t>(n)); }
  // Needed by tests that expect real service times: while this chapter is open, services take two
  // seconds and the skill is the tutorial's choice.
  void working_chapter_done() {
    for (auto& r : tables().tutorial.Tutorial_Working) r.Tutorial_Get = 1;
  }
  // The guests that began a departure of that kind ("massage", "cancel").
  int departed(const std::string& how) {
    // The log keeps growing through a test, so the number covers all departures so far.
    const auto& all = VisitLog::of(*world).departures();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const DepartureEntry& d) { return d.how == how; }));
  }
  // A guest of row 0 with no time of its own orders at table k.
  Guest_BehaviourTree& order(int k) {
    // The helpers answer with an empty string on success, so a failure prints its reason in the
    // test output.
    EXPECT_EQ(massage_table_guest::Claim(room(), k, 0), "");
    auto* g = table(k).ordinary_guest();
    g->data_Guest->Guest_Time = 0;  // the kind's own row: every guest here is of row 0
    return *g;
  }
  void serve(int k, int staff_row) { EXPECT_EQ(massage_table_guest::Serve(room(), k, staff_row), ""); }
  // Steps one fixed step a frame until the table's service ends; the seconds it took.
  double run_service(int k, double limit = 200) {
    // The limit ends the loop when a service never finishes. The caller then sees the limit
    // instead of a hang.
    double t = 0;
    while (table(k).isWorking && t < limit) {
      world->frame(kStep);
      t += kStep;
    }
    return t;
  }
  // The three numbers are the guest's favourite skills, written as skill ids such as 1003. A 0
  // names none.
  Data_Guest guest_naming(int a, int b, int c) {
    Data_Guest g;
    g.Guest_Massage_01 = a;
    g.Guest_Massage_02 = b;
    g.Guest_Massage_03 = c;
    return g;
  }
  platform::RecordingAnalytics& analytics() {
    // The unchecked cast relies on the fixture having put the recording analytics in the world.
    return static_cast<platform::RecordingAnalytics&>(*world->service<platform::Analytics>());
  }
  int achievement_count(int type) {
    // Takes the first row of the type, or -1 if the table has none.
    for (const auto& r : tables().achievement_quest.List_Achievement_Quest)
      if (r.Achievement_Quest_Type == type) return r.Achievement_Quest_Count;
    return -1;
  }
};

// The expected values fit T / (1 + s + g), never below 5: 13.5 / 1.5 = 9, while 12 / 3.5 is about
// 3.4 and becomes 5. A speed of -1 makes the divisor zero and a NaN time cannot be compared, and
// both must still come out as 5.
TEST(MassageServiceTime, IsTheSkillTimeOverSpeedAndGuestTimeWithAFiveSecondFloor) {
  struct Case {
    double T, s, g;
    float expected;
  };
  const Case cases[] = {{60, 1.0, 0, 30}, {12, 0, 0, 12}, {12, 2, 0.5, 5}, {13.5, 0.3, 0.2, 9},
                        {0, 0, 0, 5},     {12, -1, 0, 5},  {std::numeric_limits<double>::quiet_NaN(), 0, 0, 5}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(Data_MassageTable::Service_Time(c.T, c.s, c.g), c.expected) << c.T << " " << c.s << " " << c.g;
}

TEST_F(MassageService, WhileTheFirstServiceChapterIsOpenEveryServiceTakesTwoSecondsAndIsReported) {
  auto* tm = TutorialManager::instance(*world);
  ASSERT_NE(tm, nullptr);
  engine::GameObject& dim = world->create_object("Dim");
  // Stands in for the tutorial's dimming object, so that the test can see the services switch it
  // off.
  tm->Tutorial_Alpha = &dim;
  const int served = achievement_count(Data_MassageTable::kMassageServed);
  for (int k : {0, 1}) {
    order(k);
    EXPECT_EQ(table(k).Behaviour_Skill_Id, 0) << "the tutorial choice";
    serve(k, k);
    // With the chapter closed, the same skill and staff would take 30 seconds.
    EXPECT_FLOAT_EQ(table(k).MaxTime, 2.0f);
  }
  EXPECT_FALSE(dim.active_self());
  // Reported once per service, not once per chapter.
  EXPECT_EQ(analytics().count(Data_MassageTable::kFirstMassageEvent), 2);
  EXPECT_EQ(achievement_count(Data_MassageTable::kMassageServed), served + 2) << "counted at the start";
  ASSERT_FALSE(gm().isGameInitialize);
  // One and a half steps of slack: the service may end one frame late, and summing 0.02 adds
  // rounding.
  EXPECT_NEAR(run_service(0), 2.0, kStep * 1.5) << "the timer runs before start-up is done";
  // run_service watches table 0, but its frames advance table 1 as well, so both guests have left.
  EXPECT_EQ(departed("massage"), 2);
}

// Serves the same order twice, first untouched and then with a tap, so that the two lengths can be
// compared.
TEST_F(MassageService, AThirtySecondServiceEndsAtThirtyOrTwoAndAHalfEarlierWithOneFullReaction) {
  working_chapter_done();
  order(0);
  serve(0, 0);
  EXPECT_FLOAT_EQ(table(0).MaxTime, 30.0f);
  EXPECT_NEAR(run_service(0), 30.0, kStep * 1.5);
  EXPECT_EQ(departed("massage"), 1);
  EXPECT_TRUE(table(0).isEmpty);
  EXPECT_EQ(table(0).Guest, nullptr);
  EXPECT_EQ(table(0).Behaviour_Skill_Id, 0) << "kept for the guest's payment";
  EXPECT_FALSE(table(0).Timer->active_self());

  order(0);
  serve(0, 0);
  const int sounds = SoundManager::instance(*world)->effects_played();
  table(0).Work_Reaction();
  EXPECT_TRUE(table(0).isReaction);
  // The timer runs at double speed while the hand's animation runs at triple speed. The two rates
  // are separate values.
  EXPECT_EQ(table(0).speed, 2);
  EXPECT_TRUE(table(0).HardWorking_Effect->active_self());
  EXPECT_DOUBLE_EQ(table(0).Hand_Massage->get_component<engine::Animator>()->speed, 3.0);
  EXPECT_DOUBLE_EQ(table(0).HardWorking_Effect->transform().local_position.x, 0.7);
  // One second of frames, which puts the second tap well inside the 2.5 second reaction.
  for (int i = 0; i < 50; ++i) world->frame(kStep);
  table(0).Work_Reaction();  // a second tap during the reaction changes nothing
  EXPECT_LE(SoundManager::instance(*world)->effects_played(), sounds + 2) << "one reaction sound (and maybe a speech)";
  // Another 1.6 seconds, 2.6 in all. Had the second tap restarted the reaction, it would still be
  // running here.
  for (int i = 0; i < 80; ++i) world->frame(kStep);
  EXPECT_FALSE(table(0).isReaction) << "the reaction ends 2.5 s after the first tap";
  EXPECT_EQ(table(0).speed, 1);
  EXPECT_DOUBLE_EQ(table(0).Hand_Massage->get_component<engine::Animator>()->speed, 1.0);
  // At double speed the 2.5 seconds of reaction do 5 seconds of work, so the service ends at 30 -
  // 2.5 = 27.5. The 2.6 is the time already stepped above.
  EXPECT_NEAR(2.6 + run_service(0), 27.5, kStep * 2.5);
}

TEST_F(MassageService, ACompletionDuringAReactionLeavesItsSpeedUntilTheNextService) {
  working_chapter_done();
  skills()[0].Skill_massage_time = 20;  // 10 s
  order(1);
  // Staff type decides where the effect sits. This type uses the foot position, in place of the
  // one checked in the test before.
  staff(1).Staff_Massage_type = 12;
  serve(1, 1);
  // Leaves about 2 of the 10 seconds. At double speed they are gone in about 1, before the
  // reaction's 2.5 seconds are over.
  run(8);
  table(1).Work_Reaction();
  EXPECT_DOUBLE_EQ(table(1).HardWorking_Effect->transform().local_position.y, 1.2) << "the foot effect's place";
  run_service(1);
  EXPECT_TRUE(table(1).isReaction);
  EXPECT_EQ(table(1).speed, 2);
  // Four seconds, longer than a whole reaction, so a closing step that was merely late would have
  // shown itself.
  for (int i = 0; i < 200; ++i) world->frame(kStep);
  EXPECT_TRUE(table(1).isReaction) << "the reaction's closing step never runs";
  order(1);
  // Starting a service is what resets the reaction flag and the speed. Without that, this guest
  // would begin at double speed.
  serve(1, 1);
  EXPECT_FALSE(table(1).isReaction);
  EXPECT_EQ(table(1).speed, 1);
}

// A skill's weight is how often its row stands in the candidate list: once for being learned and
// public, and once more for each favourite that names it.
TEST_F(MassageService, TheSkillChoiceWeighsLearnedPublicSkillsAndFavourites) {
  working_chapter_done();
  for (auto& r : skills()) r.Skill_massage_public = 1;
  skills()[3].Skill_massage_get = 1;
  // The example: learned public 0 and 3, favourites 1003, 1010 (not learned) and 1003.
  EXPECT_EQ(table(0).Behaviour_Candidates(guest_naming(1003, 1010, 1003)), (std::vector<int>{0, 3, 3, 3, 10}));
  // Three favourites on one learned public skill weigh 4 against 1.
  EXPECT_EQ(table(0).Behaviour_Candidates(guest_naming(1000, 1000, 1000)), (std::vector<int>{0, 0, 0, 0, 3}));
  // A learned skill that is not public goes only to a guest naming it.
  skills()[3].Skill_massage_public = 0;
  EXPECT_EQ(table(0).Behaviour_Candidates(guest_naming(0, 0, 0)), (std::vector<int>{0}));
  EXPECT_EQ(table(0).Behaviour_Candidates(guest_naming(1003, 0, 0)), (std::vector<int>{0, 3}));

  // The draw is uniform over the list: under the seeded draws the example's 3 comes about 3/5.
  skills()[3].Skill_massage_public = 1;
  std::map<int, int> drawn;
  // Enough draws to tell 3/5 from an even split between the three skills: about 1200 of 2000
  // should be skill 3, and the tolerance allows 100 either way.
  for (int i = 0; i < 2000; ++i) {
    table(0).Select_Behaviour(guest_naming(1003, 1010, 1003));
    ++drawn[table(0).Behaviour_Skill_Id];
  }
  EXPECT_EQ(drawn.size(), 3u);
  EXPECT_NEAR(drawn[3] / 2000.0, 0.6, 0.05);
  EXPECT_NEAR(drawn[10] / 2000.0, 0.2, 0.05);
  EXPECT_TRUE(table(0).Behaviour_Massage->active_self());
  EXPECT_EQ(table(0).Behaviour_Skill->sprite, room().Sprite_Massage_Skill.at(10).sprite) << "the icon of the last choice";
}

TEST_F(MassageService, AnEmptyCandidateListOffersTheFirstSkill) {
  working_chapter_done();
  // Takes away the one learned skill. With no favourites named either, nothing can enter the list.
  skills()[0].Skill_massage_get = 0;
  ASSERT_TRUE(table(0).Behaviour_Candidates(guest_naming(0, 0, 0)).empty());
  table(0).Select_Behaviour(guest_naming(0, 0, 0));
  // Row 0 is offered although it is not learned, so the guest still has an order to serve.
  EXPECT_EQ(table(0).Behaviour_Skill_Id, 0);
  EXPECT_TRUE(table(0).Behaviour_Massage->active_self());
}

// The light is decided once, when the order is made, so changing isNight afterwards must leave it
// alone until the service completes.
TEST_F(MassageService, TheLightFollowsTheNightAtTheOrderAndAReservationRestartsTheIconsBob) {
  working_chapter_done();
  gm().isNight = true;
  order(0);
  EXPECT_TRUE(table(0).m_Light->active_self());
  gm().isNight = false;
  EXPECT_TRUE(table(0).m_Light->active_self()) << "set at the order only";
  EXPECT_EQ(massage_table_guest::Reserve(room(), 0), "");
  EXPECT_FALSE(table(0).Behaviour_Massage->active_self());
  EXPECT_TRUE(table(0).Reservation_Icon->active_self());
  EXPECT_DOUBLE_EQ(table(0).Reservation_Icon->transform().local_position.y, 0.6);
  run(0.35);
  // The icon has risen from 0.6 by now, which proves that the bob is running before it is
  // restarted.
  EXPECT_NEAR(table(0).Reservation_Icon->transform().local_position.y, 0.65, 0.01);
  run(0.5);
  // Called directly to repeat the reservation. The position must jump back to 0.6 instead of going
  // on from where the bob had got to.
  table(0).Reservation_Massage();
  EXPECT_DOUBLE_EQ(table(0).Reservation_Icon->transform().local_position.y, 0.6) << "the bob starts again";
  // The tutorial's choice leaves the reservation icon alone.
  table(0).Select_Behaviour_Tutorial();
  EXPECT_TRUE(table(0).Reservation_Icon->active_self());
  table(0).Select_Behaviour(guest_naming(0, 0, 0));
  EXPECT_FALSE(table(0).Reservation_Icon->active_self());
  serve(0, 0);
  table(0).Complete_Massage();
  EXPECT_FALSE(table(0).m_Light->active_self());
}

TEST_F(MassageService, SpeechRollsEveryTenSecondsOfPlayAndOneBubbleAtATime) {
  working_chapter_done();
  // At speed 1.0 this gives 500000 seconds, far more than the 600 the test plays through.
  skills()[0].Skill_massage_time = 1e6;  // services that outlast the test
  gm().isGameInitialize = true;
  // Sixty seconds of play, several rolls long. The roll timer must keep wrapping even when nobody
  // is there to speak.
  for (int i = 0; i < 300; ++i) world->frame(0.2);
  EXPECT_FALSE(room().isSpeech) << "nobody serves";
  EXPECT_LT(room().SpeechTime, MassageManager::kSpeechRollSeconds);
  for (int k = 0; k < 3; ++k) {
    order(k);
    serve(k, k);
  }
  int speeches = 0, most = 0;
  bool was = false;
  // 3000 frames of 0.2 seconds make 600 seconds, or about sixty rolls, so a run without any speech
  // is very unlikely.
  for (int i = 0; i < 5 * 600; ++i) {
    world->frame(0.2);
    int showing = 0;
    for (int k = 0; k < 3; ++k) showing += table(k).Speech_Box->active_self() ? 1 : 0;
    most = std::max(most, showing);
    // Counts the change from silent to speaking, since one speech keeps the flag up over many
    // frames.
    if (room().isSpeech && !was) ++speeches;
    was = room().isSpeech;
  }
  EXPECT_GT(speeches, 0);
  EXPECT_EQ(most, 1);
}

// The speech flag belongs to the room and the bubble to its table, so the two can disagree once
// another table completes.
TEST_F(MassageService, ACompletionElsewhereClearsTheFlagButTheBubbleStaysToItsEnd) {
  working_chapter_done();
  skills()[0].Skill_massage_time = 1e6;
  for (int k : {0, 1}) {
    order(k);
    serve(k, k);
  }
  table(0).Speech();
  ASSERT_TRUE(room().isSpeech);
  ASSERT_TRUE(table(0).Speech_Box->active_self());
  const std::string line = table(0).Speech_Text->text();
  EXPECT_TRUE(line == "Does this feel good?" || line == "Relax your shoulders..." || line == "Almost done!") << line;
  table(1).Complete_Massage();
  EXPECT_FALSE(room().isSpeech);
  EXPECT_TRUE(table(0).Speech_Box->active_self());
  run(4.5);
  EXPECT_TRUE(table(0).Speech_Box->active_self());
  // The bubble rests at scale 0.7, so a smaller value while it still shows means that it is
  // closing.
  EXPECT_LT(table(0).Speech_Box->transform().local_scale.x, 0.7);
  run(0.7);
  EXPECT_FALSE(table(0).Speech_Box->active_self());
  // The scale is restored once the bubble is hidden, so the next speech starts at full size.
  EXPECT_DOUBLE_EQ(table(0).Speech_Box->transform().local_scale.x, 0.7);

  // A reaction speech never replaces a bubble that shows.
  table(0).Speech();
  // A marker text that none of the speech lines use, so any replacement would show.
  table(0).Speech_Text->set_text("kept");
  table(0).Reaction_Speech();
  EXPECT_EQ(table(0).Speech_Text->text(), "kept");
  // A table without staff says nothing.
  table(2).Speech();
  EXPECT_FALSE(table(2).Speech_Box->active_self());
}

// A retry request does not remember a guest. It waits, then takes whoever heads the list at that
// moment.
TEST_F(MassageService, ReservationRetriesEachTryTheHeadAfterTheirOwnWait) {
  room().Check_Massage_Reservation();
  run(0.2);
  EXPECT_TRUE(gm().sent_messages().empty()) << "an empty list";
  working_chapter_done();
  // With everyone busy a retry cannot find staff, so it must put the guest back to
  // Massage_Prepared and send a message.
  for (int n = 0; n < 6; ++n) staff(n).Staff_Massage_work = 1;  // every one busy: each retry fails
  auto& first = order(0);
  auto& second = order(1);
  massage_table_guest::Reserve(room(), 0);
  massage_table_guest::Reserve(room(), 1);
  room().Check_Massage_Reservation();
  room().Check_Massage_Reservation();
  // The retries wait longer than 0.03 seconds but not longer than 0.06, so the first frame finds
  // the list untouched and the second finds both done.
  world->frame(0.03);
  EXPECT_EQ(room().List_Massage_Waiting.size(), 2u);
  world->frame(0.03);
  // Each request retried the head it found when it resumed: both guests, one after the other.
  EXPECT_TRUE(room().List_Massage_Waiting.empty());
  EXPECT_EQ(first.GS, Guest_State::Massage_Prepared);
  EXPECT_EQ(second.GS, Guest_State::Massage_Prepared);
  EXPECT_EQ(gm().sent_messages().size(), 2u);
}

// The cancelled guest holds a reservation, so the cancel has to clear the waiting list as well as
// the table. Otherwise a later retry would find a guest who has left.
TEST_F(MassageService, ACancelFreesTheTableSendsTheGuestOffAndOffersTheLineASeat) {
  working_chapter_done();
  order(0);
  massage_table_guest::Reserve(room(), 0);
  engine::GameObject& waiting = world->create_object("Waiting guest");
  WaitingManager::instance(*world)->List_Waiting.push_back(&waiting);
  table(0).Cancle_Massage();
  EXPECT_EQ(departed("cancel"), 1);
  EXPECT_TRUE(room().List_Massage_Waiting.empty());
  EXPECT_TRUE(table(0).isEmpty);
  EXPECT_EQ(table(0).Guest, nullptr);
  EXPECT_FALSE(table(0).Behaviour_Massage->active_self());
  EXPECT_FALSE(table(0).Reservation_Icon->active_self());
  EXPECT_TRUE(WaitingManager::instance(*world)->List_Waiting.empty()) << "the head of the line was offered the seat";
}

TEST_F(MassageService, RowsOutsideTheirListsAreNeverReadAndTheServiceRuns) {
  working_chapter_done();
  order(0);
  // Overwrites the choice after the order, so that serving meets a skill id past the end of the
  // list.
  table(0).Behaviour_Skill_Id = 99;
  staff(7).Staff_Massage_type = -1;  // an unhired row's look
  serve(0, 7);
  EXPECT_TRUE(table(0).isWorking);
  // No skill row means no skill time, so the length is the five second floor.
  EXPECT_FLOAT_EQ(table(0).MaxTime, 5.0f);
  EXPECT_TRUE(table(0).Hand_Massage->active_self());
  // With no row to take a line from there is no speech, and the text below stays as it was.
  EXPECT_EQ(table(0).Rand_Speech(), std::nullopt);
  table(0).Speech_Text->set_text("before");
  table(0).Speech();
  EXPECT_EQ(table(0).Speech_Text->text(), "before");
  EXPECT_NEAR(run_service(0), 5.0, kStep * 1.5);
}

// Both conditions are needed for the report: the two guest rows met and the honey skill served.
// The first service has the guests but another skill.
TEST_F(MassageService, TheHoneyMassageCountsItsReportWhenBothGuestKindsWereMet) {
  working_chapter_done();
  auto& guests = tables().guest.List_Guest_Normal;
  guests.at(1).Guest_Get = 1;
  guests.at(3).Guest_Get = 1;
  auto& report = tables().report.List_Report.at(Data_MassageTable::kHoneyReport);
  const int before = report.Report_Check_num;
  order(0);
  table(0).Behaviour_Skill_Id = 20;
  serve(0, 0);
  EXPECT_EQ(report.Report_Check_num, before);
  // Frees the table, so that the second order can claim it.
  table(0).Complete_Massage();
  order(0);
  table(0).Behaviour_Skill_Id = Data_MassageTable::kHoneySkill;
  serve(0, 0);
  // The count rises as the service starts, without waiting for it to complete.
  EXPECT_EQ(report.Report_Check_num, before + 1);
}

}  // namespace
}  // namespace pawspa::testing
