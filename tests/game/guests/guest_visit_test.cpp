// An ordinary guest's visit on the shipped tables and designs, from the door to its service: the
// seat claims and the waiting line, the walks, the light and the marker, the tutorial's first
// skill, the staff choice and availability, the reservation lines and their retries, the
// automatic start's back-off, the book's first entry and the arrival's report roll.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/tutorial_probe.h"
#include "engine/ui/popup.h"
#include "engine/ui/render.h"
#include "game/core/screen_control.h"
#include "game/core/sound_manager.h"
#include "game/hud/ui_manager.h"
#include "game/guests/guest_fixture.h"
#include "game/guests/pooling_guest.h"
#include "game/guests/waiting_manager.h"
#include "game/progression/spa_fixture.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/massage/data_massage_table.h"
#include "game/rooms/massage/massage_manager.h"

namespace pawspa::testing {
namespace {

// Takes guests from the door to a seat and into a service, with each room's state set by hand. The
// base fixture leaves every table and chair unavailable, so a guest can sit only where a test
// frees or buys a seat. Chapters, skills and staff are written straight into the tables before the
// tap that depends on them. Frames are then stepped so that walks, delayed checks and back-offs
// can finish, and the outcome is read from the guest, its seat, the waiting lists and the toasts.
// The book tests run on a data folder built for them.
class GuestVisit : public GuestFixture {
 protected:
  Guest_BehaviourTree& guest(std::size_t k) { return *pool().List_Guest.at(k); }
  std::vector<Data_Guest>& kinds() { return tables().guest.List_Guest_Normal; }
  std::vector<Data_Staff_Massage>& staff() { return tables().staff_massage.List_Massage_Staff; }
  // All three fields belong together: the table must be usable, empty and without a guest left
  // from an earlier claim.
  void free_table(int k) {
    table(k).isEnable = true;
    table(k).isEmpty = true;
    table(k).Guest = nullptr;
  }
  // With these chapters open, a seated guest is offered skill 0 and a tutorial step appears, as
  // the night test shows. Tests about ordinary service close them before seating anyone.
  void chapters_done() {
    for (auto* list : {&tables().tutorial.Tutorial_Working, &tables().tutorial.Tutorial_EmployeeStaff,
                       &tables().tutorial.Tutorial_LearnSkill})
      for (auto& r : *list) r.Tutorial_Get = 1;
  }
  // Work 0 is free, 1 at work and 2 resting. The defaults give a member who can be drawn, since
  // tired 0 is below hp 10. Calling it again for the same row just resets its state.
  void hire(std::size_t n, int work = 0, double tired = 0, int hp = 10) {
    auto& r = staff().at(n);
    r.Staff_Massage_get = 1;
    r.Staff_Massage_work = work;
    r.Staff_Massage_tired = tired;
    r.Staff_Massage_hp = hp;
    r.Staff_Massage_speed = 1;
  }
  void learn_every_skill() {
    for (auto& r : tables().skill_massage.List_Skill_Massage) r.Skill_massage_get = 1;
  }
  // The next free guest walks in and sits down.
  Guest_BehaviourTree& seated(int promote = 0) {
    // Ask the pool before spawning: it names the guest that the spawn will then bring in. Asked
    // afterwards, it would name the next one. The wait has a time limit, so a caller that relies
    // on the seat should check the state.
    Guest_BehaviourTree* g = pool().GetPooled_Guest();
    gm().Spawn_Guest(promote);
    until_prepared(*g);
    return *g;
  }
  // A running total of messages; tests compare it with a count taken just before the step in
  // question.
  std::size_t toasts() { return gm().sent_messages().size(); }
  // Skips empty entries, and asks for a running player because a clip name alone does not show
  // that the sound is being heard.
  bool playing(const std::string& clip) {
    for (auto* p : SoundManager::instance(*world)->Effects)
      if (p && p->clip == clip && p->is_playing()) return true;
    return false;
  }
  // The count of the first quest row of that type, or -1 if there is none.
  int achievement(int type) {
    for (const auto& r : tables().achievement_quest.List_Achievement_Quest)
      if (r.Achievement_Quest_Type == type) return r.Achievement_Quest_Count;
    return -1;
  }
  // A guest seated at table 0 (table 1 free as well) whose kind is open and not yet collected,
  // with every chapter done, every skill learned and two free staff members; the book's dot off.
  Guest_BehaviourTree& first_of_its_kind() {
    chapters_done();
    learn_every_skill();
    hire(0);
    hire(1);
    free_table(0);
    free_table(1);
    auto& g = seated();
    // Set after seating and through the guest's own row, so whichever kind was drawn becomes open
    // and uncollected just before the tap.
    g.data_Guest->Guest_Open = 1;
    g.data_Guest->Guest_Get = 0;
    UIManager::instance(*world)->Dictionary_Notice = false;
    return g;
  }
  // Takes the position in the list, not the report's index.
  int report(std::size_t position) { return tables().report.List_Report.at(position).Report_Check_num; }
  // The position of the first open ordinary kind of that size.
  int kind_of_size(int size) {
    // Gives a position counted from 0, while Custom_Guest counts from 1, so callers add 1. The
    // result is -1 if no ordinary kind has that size.
    for (std::size_t p = 0; p < kinds().size(); ++p)
      if (kinds()[p].Guest_Type == 0 && kinds()[p].Guest_Size == size) return static_cast<int>(p);
    return -1;
  }
};

TEST_F(GuestVisit, FullRoomsQueueTheOtherRoomIsTriedAndTheThirdTableIsWalkedTo) {
  // Every table is usable but taken, and no chair is bought, so the first guest can only join the
  // line.
  for (int k = 0; k < MassageManager::kTables; ++k) {
    table(k).isEnable = true;
    table(k).isEmpty = false;
  }
  auto& first = guest(0);
  gm().Spawn_Guest(0);
  EXPECT_EQ(first.walk, "List_Shop_Enter_Path[0]");
  EXPECT_FALSE(first.tap_area_on());
  EXPECT_EQ(first.guest_sprite->sorting_layer, "Room_Waiting");
  run(3);
  EXPECT_EQ(first.GS, Guest_State::Waiting);
  ASSERT_EQ(WaitingManager::instance(*world)->List_Waiting.size(), 1u);

  // One table free, a hair flip with the only chair taken: the table.
  free_table(2);
  Data_Hair_Chair* chair = salon().List_Hair_Chair.at(0);
  chair->isEnable = true;
  chair->isEmpty = false;
  auto& second = guest(1);
  // Put in play by hand and sent to the hair room directly, which fixes the room this guest tries
  // first.
  second.object().set_active(true);
  second.GS = Guest_State::Hair_Waiting;
  second.Enter_Hair();
  EXPECT_EQ(second.GS, Guest_State::Massage_Waiting);
  EXPECT_EQ(second.Target_Table, &table(2));
  EXPECT_EQ(second.Table_Num, 2);
  EXPECT_FALSE(table(2).isEmpty) << "claimed in the same call";
  EXPECT_EQ(table(2).Guest, &second.object());
  EXPECT_FALSE(second.isHair);
  // The walk's name is sampled before each frame and remembered, because it need not still be set
  // once the guest has sat down.
  bool walked_its_path = false;
  for (double t = 0; t < kSeatedWithin && second.GS != Guest_State::Massage_Prepared; t += kFrame) {
    walked_its_path = walked_its_path || second.walk == "List_TablePath[2]";
    world->frame(kFrame);
  }
  EXPECT_TRUE(walked_its_path);
  EXPECT_EQ(second.GS, Guest_State::Massage_Prepared);
  EXPECT_DOUBLE_EQ(second.object().position().x, table(2).Bed_Postion.x);
  EXPECT_DOUBLE_EQ(second.object().position().y, table(2).Bed_Postion.y);
  EXPECT_EQ(second.guest_sprite->sorting_layer, "Room_Main");
  EXPECT_TRUE(second.tap_area_on());
}

TEST_F(GuestVisit, TheNightLightAndThePromotionMarkerGoAtTheSeatAndTheTutorialOffersTheFirstSkill) {
  const int tall = kind_of_size(1);
  ASSERT_GE(tall, 0);
  // Position plus one: a kind at position 4 would be requested as 5.
  gm().Custom_Guest = tall + 1;
  gm().isNight = true;
  free_table(0);
  auto& g = guest(0);
  gm().Spawn_Guest(2);
  EXPECT_EQ(g.data_Guest.index(), kinds()[static_cast<std::size_t>(tall)].index);
  EXPECT_EQ(g.Guest_Size, "Tall");
  EXPECT_TRUE(g.m_Light->active_self());
  EXPECT_TRUE(g.promote_Luna->active_self());
  // These heights go with the tall size; the small guest in the next test has its angry sign at
  // 0.865 instead of 1.0.
  EXPECT_DOUBLE_EQ(g.Angry->transform().local_position.y, 1.0);
  EXPECT_DOUBLE_EQ(g.promote_Luna->transform().local_position.y, 0.1);
  EXPECT_DOUBLE_EQ(g.m_Light->transform().local_position.y, 0.075);
  // Lets some frames pass before comparing orders: the marker must stay one step behind the
  // guest's sprite as it walks.
  run(0.1);
  auto* marker = g.promote_Luna->get_component<engine::SpriteRenderer>();
  EXPECT_EQ(marker->sorting_order, g.guest_sprite->sorting_order - 1);
  until_prepared(g);
  ASSERT_EQ(g.GS, Guest_State::Massage_Prepared);
  EXPECT_FALSE(g.m_Light->active_self());
  EXPECT_FALSE(g.promote_Luna->active_self());
  // A new game: neither the working nor the hiring chapter is done.
  EXPECT_EQ(table(0).Behaviour_Skill_Id, 0);
  EXPECT_EQ(testsupport::tutorial_shown(*world), 120);
}

TEST_F(GuestVisit, CustomGuestOutsideTheRowsDrawsAtRandomAndALookBeyondTheSetsTakesSetZero) {
  // Rows are counted from 1, so 0 and -5 lie before the first and 10000 after the last. Each must
  // fall back to an open ordinary kind.
  for (int bad : {0, -5, 10000}) {
    SCOPED_TRACE(bad);
    gm().Custom_Guest = bad;
    // Fetched anew on each pass, since the guest of the previous pass is still in play.
    auto& g = *pool().GetPooled_Guest();
    gm().Spawn_Guest(0);
    ASSERT_TRUE(g.data_Guest);
    EXPECT_EQ(g.data_Guest->Guest_Open, 1);
    EXPECT_EQ(g.data_Guest->Guest_Type, 0);
  }
  EXPECT_TRUE(world->log().contains("Custom Guest 0 names no guest row"));
  EXPECT_FALSE(world->log().contains("Custom Guest -5")) << "logged once";

  const int small = kind_of_size(0);
  ASSERT_GE(small, 0);
  // Only the look is broken, not the choice of kind: the guest keeps its small size and takes
  // animation set 0.
  kinds()[static_cast<std::size_t>(small)].Guest_Sprite_Num = 999;
  gm().Custom_Guest = small + 1;
  auto& g = *pool().GetPooled_Guest();
  gm().Spawn_Guest(0);
  EXPECT_EQ(g.Guest_Size, "Small");
  EXPECT_DOUBLE_EQ(g.Angry->transform().local_position.y, 0.865);
  EXPECT_EQ(g.look, 0);
  EXPECT_TRUE(world->log().contains("no animation set 999"));
}

TEST_F(GuestVisit, StaffDrawsAreUniformOverTheFreeOnesAndAvailabilityTellsWhy) {
  auto& g = guest(0);
  EXPECT_EQ(g.Check_Massage_Staff_Tired(), -1) << "nobody hired";
  hire(0);
  hire(1);
  hire(2);
  // Hired and not at work, yet never to be drawn, because tiredness has reached hp: 10 is not
  // below 10.
  hire(3, 0, 10, 10);  // tired equals hp
  int picked[4] = {};
  // With three members free, 600 draws give about 200 each. The bound of 150 lies more than four
  // standard deviations (about 11.5 each) lower, so chance alone will hardly fail it. A draw does
  // not put anyone to work, or the free members would run out after three.
  for (int i = 0; i < 600; ++i) {
    g.Get_Staff_Data();
    ASSERT_TRUE(g.nowStaffAble);
    ++picked[g.InCharge_Staff_Num];
  }
  for (int n = 0; n < 3; ++n) EXPECT_GT(picked[n], 150) << n;
  EXPECT_EQ(picked[3], 0);
  struct Case {
    int work0, work1, work2;
    int expected;
  } cases[] = {{2, 2, 2, 0}, {1, 2, 2, 1}, {1, 1, 1, 1}};
  // Member 3 stays tired throughout, so nobody is free in any case. The answer is 0 when the other
  // three all rest and 1 as soon as one of them is at work, as in 1, 2, 2.
  for (const auto& c : cases) {
    hire(0, c.work0);
    hire(1, c.work1);
    hire(2, c.work2);
    EXPECT_EQ(g.Check_Massage_Staff_Tired(), c.expected) << c.work0 << c.work1 << c.work2;
  }
  g.Get_Staff_Data();
  // Reuses the last case, with all three at work: a failed draw also resets the chosen number to
  // -1, so no earlier choice lingers.
  EXPECT_FALSE(g.nowStaffAble);
  EXPECT_EQ(g.InCharge_Staff_Num, -1);
}

TEST_F(GuestVisit, AReservedGuestIsServedOnTheCheckAfterADepartureAndTheStaffRowIsSaved) {
  chapters_done();
  learn_every_skill();
  hire(0, 1);  // at work
  free_table(0);
  auto& g = seated();
  ASSERT_EQ(g.GS, Guest_State::Massage_Prepared);
  tap(g);
  EXPECT_EQ(g.GS, Guest_State::Massage_Reservation);
  EXPECT_TRUE(table(0).Reservation_Icon->active_self());
  EXPECT_FALSE(g.tap_area_on());
  ASSERT_EQ(room().List_Massage_Waiting.size(), 1u);

  staff()[0].Staff_Massage_work = 0;  // the departure frees its staff member and asks for the check
  room().Check_Massage_Reservation();
  // The check is delayed: nothing has changed after 0.03 s, and the guest is served by 0.06 s.
  world->frame(0.03);
  EXPECT_EQ(g.GS, Guest_State::Massage_Reservation);
  world->frame(0.03);
  EXPECT_EQ(g.GS, Guest_State::Massage);
  EXPECT_TRUE(table(0).isWorking);
  // The tap area, off during the reservation, is on again during a massage; a hair service leaves
  // it off.
  EXPECT_TRUE(g.tap_area_on());
  EXPECT_TRUE(room().List_Massage_Waiting.empty());
  EXPECT_TRUE(playing("Service_Start"));
  EXPECT_EQ(staff()[0].Staff_Massage_work, 1);
  EXPECT_EQ(saved("JsonData_05_staff_massage").at(0).at("Staff_Massage_work"), 1);
}

TEST_F(GuestVisit, LaterGuestsQueueBehindAReservationEvenWithAFreeStaffMemberAndTakeNoBackOff) {
  chapters_done();
  learn_every_skill();
  hire(0, 1);
  for (int k = 0; k < 3; ++k) free_table(k);
  auto& first = seated();
  tap(first);
  ASSERT_EQ(first.GS, Guest_State::Massage_Reservation);
  // Hired only after the first guest has reserved, so the second guest meets both a free member
  // and a line.
  hire(1);  // free now, but the line comes first
  auto& second = seated();
  tap(second);
  EXPECT_EQ(second.GS, Guest_State::Massage_Reservation);
  auto& third = seated();
  third.ReceiveService_Auto();
  EXPECT_EQ(third.GS, Guest_State::Massage_Reservation);
  // The back-off belongs to an automatic start that finds no staff, which the ten-second test
  // below covers.
  EXPECT_FALSE(third.auto_Delay) << "a reservation forced by the line starts no back-off";
  EXPECT_EQ(room().List_Massage_Waiting.size(), 3u);
  EXPECT_EQ(staff()[1].Staff_Massage_work, 0);
}

TEST_F(GuestVisit, ThreeReservedGuestsWithoutStaffAreEachToldAndSentBackOneAfterTheOther) {
  chapters_done();
  learn_every_skill();
  hire(0, 1);
  std::vector<Guest_BehaviourTree*> guests;
  for (int k = 0; k < 3; ++k) {
    // Tables are freed one at a time, each after the previous guest has claimed its own, so guest
    // k sits at table k. The checks below rely on that pairing.
    free_table(k);
    guests.push_back(&seated());
    ASSERT_EQ(guests.back()->GS, Guest_State::Massage_Prepared);
    tap(*guests.back());
  }
  ASSERT_EQ(room().List_Massage_Waiting.size(), 3u);
  // The departure's staff member went to rest: nobody is free when the check comes.
  staff()[0].Staff_Massage_work = 2;
  const std::size_t before = toasts();
  room().Check_Massage_Reservation();
  // One request for the check works through the whole line. Each pass steps 0.055 s and must send
  // back exactly one guest: the first toast comes in the first pass, the second only in the next.
  for (std::size_t n = 1; n <= 3; ++n) {
    world->frame(0.03);
    world->frame(0.025);
    EXPECT_EQ(toasts(), before + n) << n;
    EXPECT_EQ(guests[n - 1]->GS, Guest_State::Massage_Prepared);
    EXPECT_TRUE(guests[n - 1]->tap_area_on());
    EXPECT_TRUE(table(static_cast<int>(n) - 1).Behaviour_Massage->active_self()) << "a new massage is drawn";
  }
  EXPECT_TRUE(room().List_Massage_Waiting.empty());
}

TEST_F(GuestVisit, TheAutomaticStartWithoutMassageStaffToastsOnceAndSkipsTheGuestTenSeconds) {
  chapters_done();
  free_table(0);
  auto& g = seated();
  ASSERT_EQ(pool().Get_Guest(), &g);
  const std::size_t before = toasts();
  g.ReceiveService_Auto();
  EXPECT_EQ(toasts(), before + 1);
  EXPECT_EQ(g.GS, Guest_State::Massage_Prepared);
  EXPECT_EQ(pool().Get_Guest(), nullptr);
  run(4);
  // Started at 4 s, this back-off would last until 14 s if it counted separately. The flag is
  // still set at 9.9 s and clear at 10.1 s, so the first one ends both.
  g.ReceiveService_Auto();  // a second back-off 4 s later ends with the first
  run(5.9);
  EXPECT_TRUE(g.auto_Delay);
  run(0.2);
  EXPECT_FALSE(g.auto_Delay);
  EXPECT_EQ(pool().Get_Guest(), &g);
}

TEST_F(GuestVisit, AHairGuestSitsInABoughtChairAndAPermNeedsNobodyWhileACutDoes) {
  chapters_done();
  Data_Hair_Chair* chair = salon().List_Hair_Chair.at(1);
  // Buying the chair is enough to make it free for a guest, with no further fields to set.
  chair->Buy_Chair();
  auto& g = guest(0);
  g.object().set_active(true);
  g.GS = Guest_State::Hair_Waiting;
  g.Enter_Hair();
  EXPECT_EQ(g.Target_Chair, chair);
  EXPECT_EQ(chair->Guest, &g.object());
  EXPECT_EQ(g.walk, "List_Hair_Enter_Path[0]");
  until_prepared(g);
  ASSERT_EQ(g.GS, Guest_State::Hair_Prepared);
  EXPECT_TRUE(chair->Behaviour_Hair->active_self()) << "the chair drew a service";
  EXPECT_DOUBLE_EQ(g.object().position().x, chair->SitDown_Postion.front().x);
  EXPECT_TRUE(ScreenControl::instance(*world)->Notice_Hair->active_self()) << "the camera shows the massage room";

  // The service is overwritten after seating, so the same guest in the same chair tries both
  // kinds. The refused cut leaves it seated and ready for the second tap.
  chair->Behaviour_Skill_Id = 0;  // a cut, and no hair staff
  const std::size_t before = toasts();
  tap(g);
  EXPECT_EQ(toasts(), before + 1);
  EXPECT_EQ(g.GS, Guest_State::Hair_Prepared);
  chair->Behaviour_Skill_Id = 1;  // a perm
  tap(g);
  EXPECT_EQ(g.GS, Guest_State::Hair);
  EXPECT_TRUE(chair->isWorking);
  // The perm runs for 120 s, set on the chair when the service starts.
  EXPECT_FLOAT_EQ(chair->MaxTime, 120.0f);
  EXPECT_FALSE(g.tap_area_on());
}

TEST_F(GuestVisit, ReportElevenMayRollWithTwentyOneKindsCollectedButNeverWithTwenty) {
  for (int collected : {20, 21}) {
    SCOPED_TRACE(collected);
    int n = 0;
    // Marks the first 20 or 21 kinds in list order and clears the rest, so each pass starts from
    // an exact number whatever the last one left.
    for (auto& r : kinds()) r.Guest_Get = n++ < collected ? 1 : 0;
    const int before = report(11);
    // The roll is random, so it is repeated 400 times: with 20 kinds not one hit is allowed, with
    // 21 at least one is expected.
    for (int i = 0; i < 400; ++i) guest(0).GetRand_Report_Dictionary20();
    if (collected == 20) {
      EXPECT_EQ(report(11), before);
    } else {
      EXPECT_GT(report(11), before);
    }
  }
}

// The book's guest page exists here: the shipped data with one more popup design.
// The shipped data linked into a folder of its own, with the book's guest page replaced by a plain
// popup (or left out).
class GuestVisitBookData : public GuestVisit {
 protected:
  // Only the designs and popups folders are real; everything else is linked. The page can
  // therefore be added or left out without touching the shipped data.
  void link_data(bool with_page) {
    namespace fs = std::filesystem;
    const fs::path shipped = PAWSPA_SOURCE_DATA_DIR;
    const fs::path root = book_data.path();
    fs::create_directories(root / "designs" / "popups");
    for (const auto& e : fs::directory_iterator(shipped))
      if (e.path().filename() != "designs") fs::create_directory_symlink(e.path(), root / e.path().filename());
    for (const auto& e : fs::directory_iterator(shipped / "designs"))
      if (e.path().filename() != "popups") fs::create_directory_symlink(e.path(), root / "designs" / e.path().filename());
    // The shipped page is left unlinked in both cases. Were it linked, writing the plain page
    // below would go through the link into the shipped file.
    for (const auto& e : fs::directory_iterator(shipped / "designs" / "popups"))
      if (e.path().filename() != "UI-Popup_Dictionary_Info_Guest.json")
        fs::create_symlink(e.path(), root / "designs" / "popups" / e.path().filename());
    // The stream is a temporary, so the file is closed and complete at the end of this statement,
    // before the setup reads the designs.
    if (with_page)
      std::ofstream(root / "designs" / "popups" / "UI-Popup_Dictionary_Info_Guest.json")
          << R"({"name": "UI-Popup_Dictionary_Info_Guest", "popup": {"persistent": false},
              "components": [{"type": "Canvas", "sorting_order": 100}, {"type": "RectTransform"}]})";
    // Must come before the setup, which loads the spa from this folder.
    data_dir = root;
    GuestVisit::SetUp();
  }
  // A member, not a local of link_data, so that the folder's owner lasts as long as the fixture
  // whose data_dir points there.
  testsupport::TempDir book_data;
};

class GuestVisitWithBook : public GuestVisitBookData {
 protected:
  // Calls no base setup itself: link_data runs it once the folder is ready.
  void SetUp() override { link_data(true); }
};

class GuestVisitWithoutBook : public GuestVisitBookData {
 protected:
  void SetUp() override { link_data(false); }
};

TEST_F(GuestVisitWithoutBook, AFirstServiceWithoutTheBookPageCollectsTheKindButLightsNoDot) {
  auto& g = first_of_its_kind();
  const int met = achievement(3);
  tap(g);
  ASSERT_EQ(g.GS, Guest_State::Massage);
  EXPECT_EQ(g.data_Guest->Guest_Get, 1);
  EXPECT_TRUE(playing("Get_Dictionary"));
  // The collection and its sound do not depend on the page, but the dot and the achievement count
  // do.
  EXPECT_FALSE(UIManager::instance(*world)->Dictionary_Notice);
  EXPECT_EQ(achievement(3), met);
}

TEST_F(GuestVisitWithBook, AFirstServiceOfAnOpenUncollectedKindOpensTheBookOnceForTheKind) {
  auto& g = first_of_its_kind();
  const int met = achievement(3);
  tap(g);
  EXPECT_EQ(g.data_Guest->Guest_Get, 1);
  EXPECT_TRUE(playing("Get_Dictionary"));
  EXPECT_TRUE(engine::popups(*world).is_visible("UI-Popup_Dictionary_Info_Guest"));
  EXPECT_TRUE(UIManager::instance(*world)->Dictionary_Notice);
  EXPECT_EQ(achievement(3), met + 1);
  engine::popups(*world).hide_all();

  // The next guest of the kind: no entry.
  gm().Custom_Guest = g.guest_num + 1;
  auto& next = seated();
  ASSERT_EQ(next.data_Guest.index(), g.data_Guest.index());
  // Put out again by hand, as the first entry lit it.
  UIManager::instance(*world)->Dictionary_Notice = false;
  run(1);  // the first sound has ended
  tap(next);
  ASSERT_EQ(next.GS, Guest_State::Massage);
  EXPECT_FALSE(playing("Get_Dictionary"));
  EXPECT_FALSE(engine::popups(*world).is_visible("UI-Popup_Dictionary_Info_Guest"));
  EXPECT_EQ(achievement(3), met + 1);
}

}  // namespace
}  // namespace pawspa::testing
