// The guest pool and the waiting line in the main scene on the shipped tables and designs: the 50
// guests and their hand-out, the guest for automatic service, the column at the door, the seat
// offers and the giraffe in the line.
#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "engine/ui/render.h"
#include "game/guests/data_path.h"
#include "game/guests/pooling_guest.h"
#include "game/guests/waiting_manager.h"
#include "game/progression/spa_fixture.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/massage/data_massage_table.h"
#include "game/rooms/massage/massage_manager.h"

namespace pawspa::testing {
namespace {

class GuestPool : public SpaFixture {
 protected:
  void SetUp() override {
    SpaFixture::SetUp();
    for (auto* g : pool().List_Guest) g->Exit_Guest();
    // No free seat anywhere unless a test makes one.
    for (auto* t : world->find_components<Data_MassageTable>(true)) t->isEnable = false;
  }
  Pooling_Guest& pool() { return *Pooling_Guest::instance(*world); }
  WaitingManager& line() { return *WaitingManager::instance(*world); }
  Guest_BehaviourTree& guest(std::size_t k) { return *pool().List_Guest.at(k); }
  // Puts pool guest k in play at the door and into the line.
  void join(std::size_t k) {
    guest(k).object().set_position({-1.7, 4, 0});
    guest(k).object().set_active(true);
    guest(k).GS = Guest_State::Waiting;
    line().Enter_Waiting(guest(k).object());
  }
  void free_table(int k) {
    auto* t = MassageManager::instance(*world)->table(k);
    t->isEnable = true;
    t->isEmpty = true;
  }
};

TEST_F(GuestPool, FiftyGuestsAndEightSpecialsAreMadeFromTheDesignsUnderTheirPanels) {
  ASSERT_EQ(pool().List_Guest.size(), 50u);
  for (auto* g : pool().List_Guest) {
    EXPECT_EQ(g->object().parent(), pool().Panel_Guest);
    ASSERT_NE(g->guest_sprite, nullptr);
    EXPECT_NE(g->guest_anim, nullptr);
    EXPECT_NE(g->promote_Luna, nullptr);
    EXPECT_NE(g->Angry, nullptr);
    EXPECT_NE(g->m_Light, nullptr);
    EXPECT_NE(g->tap_area, nullptr);
  }
  ASSERT_EQ(pool().specials().size(), 8u);
  for (auto* s : pool().specials()) EXPECT_EQ(s->object().parent(), pool().Panel_Special);
}

TEST_F(GuestPool, AFullPoolGivesNoneAndTheNextSpawnTakesExactlyTheGuestThatLeft) {
  for (auto* g : pool().List_Guest) g->object().set_active(true);
  EXPECT_EQ(pool().GetPooled_Guest(), nullptr);
  gm().Spawn_Guest(0);
  for (auto* g : pool().List_Guest) EXPECT_TRUE(g->walk.empty());
  guest(17).Exit_Guest();
  EXPECT_EQ(pool().GetPooled_Guest(), &guest(17));
  gm().Spawn_Guest(0);
  EXPECT_TRUE(guest(17).object().active_self());
  EXPECT_EQ(guest(17).walk, "List_Shop_Enter_Path[0]");
}

TEST_F(GuestPool, AutomaticServiceTakesTheFirstSeatedGuestOutOfItsBackOff) {
  guest(7).object().set_active(true);
  guest(7).GS = Guest_State::Hair_Prepared;
  guest(3).object().set_active(true);
  guest(3).GS = Guest_State::Massage_Prepared;
  guest(3).auto_Delay = true;
  EXPECT_EQ(pool().Get_Guest(), &guest(7));
  guest(3).auto_Delay = false;
  EXPECT_EQ(pool().Get_Guest(), &guest(3));
  for (auto state : {Guest_State::Massage_Reservation, Guest_State::Massage, Guest_State::Hair_Reservation,
                     Guest_State::Hair}) {
    guest(3).GS = state;
    guest(7).GS = state;
    EXPECT_EQ(pool().Get_Guest(), nullptr);
  }
  // A guest switched off is not in play, whatever its last state.
  guest(7).GS = Guest_State::Hair_Prepared;
  guest(7).object().set_active(false);
  EXPECT_EQ(pool().Get_Guest(), nullptr);
}

TEST_F(GuestPool, SwitchingAGuestOffEndsItsWalk) {
  auto& g = guest(0);
  g.object().set_active(true);
  engine::Tween walk = engine::move(g.object(), {0, 0, 0}, 10);
  run(0.1);
  ASSERT_TRUE(walk.active());
  g.Exit_Guest();
  EXPECT_FALSE(walk.active());
}

TEST_F(GuestPool, JoinersStandAlongTheLinesPathAndMoveUpWhenTheHeadLeaves) {
  for (std::size_t k : {0u, 1u, 2u}) join(k);
  run(4);
  // The path runs right from the head at (-1.7, 1.5); each joiner a little to either side.
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(guest(k).object().position().y, 1.5, 1e-9);
    EXPECT_GE(guest(k).object().position().x, -1.75 + 0.35 * static_cast<double>(k) - 1e-9);
    EXPECT_LE(guest(k).object().position().x, -1.65 + 0.35 * static_cast<double>(k) + 1e-9);
    EXPECT_EQ(guest(k).guest_sprite->sorting_layer, "Room_Waiting");
    EXPECT_EQ(guest(k).guest_sprite->sorting_order, -1 - static_cast<int>(k));
  }
  line().Next_Guest();
  // No seat is free: the head joins again at the end.
  ASSERT_EQ(line().List_Waiting.size(), 3u);
  EXPECT_EQ(line().List_Waiting.back(), &guest(0).object());
  EXPECT_EQ(guest(0).GS, Guest_State::Waiting);
  run(2);
  EXPECT_NEAR(guest(1).object().position().x, -1.6, 1e-9);
  EXPECT_NEAR(guest(2).object().position().x, -1.25, 1e-9);
  EXPECT_NEAR(guest(0).object().position().x, -0.9, 1e-9);
  for (std::size_t k : {1u, 2u, 0u}) EXPECT_NEAR(guest(k).object().position().y, 1.5, 1e-9);
  // The order keeps falling for the whole run (the head's return took -4).
  join(3);
  EXPECT_EQ(guest(3).guest_sprite->sorting_order, -5);

  // An empty line only logs.
  line().List_Waiting.clear();
  line().Next_Guest();
  EXPECT_TRUE(line().List_Waiting.empty());
}

// Thirty waiting guests all stand on the massage room's floor, on screen on a phone of every
// shape, off the tables; after the head leaves, guest i stands 0.1 + 0.35 i along the path.
TEST_F(GuestPool, ThirtyWaitingGuestsStandOnScreenAlongThePathClearOfTheTables) {
  EXPECT_GE(line().path_length(), 0.1 + 0.35 * 29);
  for (std::size_t k = 0; k < 30; ++k) join(k);
  run(16);
  std::vector<engine::Vec2> beds;
  for (auto* t : world->find_components<Data_MassageTable>(true))
    beds.push_back({t->object().position().x, t->object().position().y});
  ASSERT_EQ(beds.size(), 6u);
  const auto check = [&](double first) {
    for (std::size_t i = 0; i < line().List_Waiting.size(); ++i) {
      SCOPED_TRACE(i);
      const auto& p = line().List_Waiting[i]->position();
      EXPECT_NEAR(line().distance_of({p.x, p.y}), first + 0.35 * static_cast<double>(i), 0.06);
      // Inside the room's view on a 1080 x 2400 screen (the narrowest) and above the HUD's
      // bottom buttons (1.2 units at 720 x 1280).
      EXPECT_LT(std::abs(p.x), 2.88 - 0.3);
      EXPECT_GT(p.y, -6.4 + 1.2 + 0.5);
      EXPECT_LT(p.y, 6.4 - 1.5);
      for (const auto& b : beds)
        EXPECT_FALSE(std::abs(p.x - b.x) < 0.9 && std::abs(p.y - b.y) < 0.55) << b.x << ", " << b.y;
    }
  };
  check(0);
  line().Next_Guest();  // no seat is free: the head joins again at the end
  run(6);
  ASSERT_EQ(line().List_Waiting.size(), 30u);
  check(0.1);
}

TEST_F(GuestPool, TheOfferEvery30sFindsNoSeatKeepsTheLineAndStartsAgain) {
  gm().isGameInitialize = true;
  join(0);
  join(1);
  run(29.5);
  EXPECT_NEAR(line().waitingTime, 29.5, 0.05);
  run(1);
  EXPECT_EQ(line().List_Waiting.size(), 2u);
  EXPECT_LT(line().waitingTime, 1);
  EXPECT_EQ(guest(0).GS, Guest_State::Waiting);
  run(29);
  EXPECT_GT(line().waitingTime, 28);
}

TEST_F(GuestPool, TimeGatheredBeforeTheLineEmptiedServesALaterJoinerEarly) {
  gm().isGameInitialize = true;
  join(0);
  run(20);
  free_table(0);  // the head takes it
  line().Next_Guest();
  ASSERT_TRUE(line().List_Waiting.empty());
  run(40);  // nobody waits: nothing gathers, nothing is lost
  EXPECT_NEAR(line().waitingTime, 20, 0.05);
  join(1);
  run(10.5);
  EXPECT_LT(line().waitingTime, 1) << "the offer came 10 s after the joiner";
}

TEST_F(GuestPool, TheOfferPrefersAFreeTableOverAFreeChair) {
  gm().isGameInitialize = true;
  auto* chair = world->find_components<Data_Hair_Chair>(true).at(0);
  chair->Buy_Chair();
  auto* table = MassageManager::instance(*world)->table(2);
  ASSERT_NE(table, nullptr);
  table->isEnable = true;
  table->isEmpty = true;
  join(0);
  join(1);
  join(2);
  run(31);
  EXPECT_EQ(guest(0).GS, Guest_State::Massage_Waiting);
  EXPECT_EQ(table->Guest, &guest(0).object());
  ASSERT_EQ(line().List_Waiting.size(), 2u);
  EXPECT_EQ(line().List_Waiting.front(), &guest(1).object());
  run(2);
  EXPECT_NEAR(line().distance_of({guest(1).object().position().x, guest(1).object().position().y}), 0.1, 1e-9);
  EXPECT_NEAR(line().distance_of({guest(2).object().position().x, guest(2).object().position().y}), 0.45, 1e-9);

  table->isEnable = false;
  run(30);
  EXPECT_EQ(guest(1).GS, Guest_State::Hair_Waiting);
  EXPECT_EQ(chair->Guest, &guest(1).object());
}

TEST_F(GuestPool, TheGiraffeIsOnlyAppendedMovesUpAlongThePathAndIsNeverOfferedASeat) {
  gm().isGameInitialize = true;
  join(0);
  auto& giraffe = pool().Special_Guest_Giraffe->object();
  giraffe.set_position({0.5, 3.0, 0});
  giraffe.set_active(true);
  line().Enter_Waiting(giraffe);
  EXPECT_EQ(line().index, -2);  // only the guest took an order
  run(3);
  EXPECT_DOUBLE_EQ(giraffe.position().x, 0.5);
  EXPECT_DOUBLE_EQ(giraffe.position().y, 3.0);
  free_table(0);  // the guest at the head takes it
  line().Next_Guest();
  run(3);
  EXPECT_NEAR(giraffe.position().x, -1.6, 1e-9);  // 0.1 behind the head
  EXPECT_NEAR(giraffe.position().y, 1.5, 1e-9);
  // At the head it is not asked every 30 s; a freed seat calls it.
  run(31);
  EXPECT_EQ(line().List_Waiting.size(), 1u);
  EXPECT_NEAR(giraffe.position().x, -1.6, 1e-9);
  // Called as the head (this giraffe was never invited, so it looks for nothing) and let go.
  line().Next_Guest();
  EXPECT_TRUE(line().List_Waiting.empty());
}

TEST_F(GuestPool, APathKeepsTenPointsASegmentFromItsFirstFrame) {
  auto& o = world->create_object("Path");
  auto& p = o.add_component<Data_Path>();
  p.points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  EXPECT_TRUE(p.path.empty());
  run(0.05);
  ASSERT_EQ(p.path.size(), 21u);
  EXPECT_EQ(p.path.front(), (engine::Vec3{0, 0, 0}));
  EXPECT_NEAR(p.path[10].x, 1, 1e-9);
  EXPECT_NEAR(p.path.back().y, 1, 1e-9);
}

}  // namespace
}  // namespace pawspa::testing
