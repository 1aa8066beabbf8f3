// The water park's test guests and decoration on the shipped designs (the developer flavour): the
// pool's five places decide between the ways in and walking on, a swimmer climbs out after 120 s
// with its place given back first, releases give places back, the wave's 16 s cycle, the palm
// tree's busy mark, and a hidden room in which nobody counts as in play.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/tween/tween_actions.h"
#include "engine/ui/animator.h"
#include "engine/ui/popup.h"
#include "game/core/sound_manager.h"
#include "game/developer/developer_install.h"
#include "game/progression/spa_fixture.h"
#include "game/waterpark/test_waterpark_guest.h"
#include "game/waterpark/waterpark_decoration.h"
#include "game/waterpark/waterpark_manager.h"
#include "game/waterpark/waterpark_room.h"

namespace pawspa::testing {
namespace {

using P = Waterpark_Position;

class Waterpark : public SpaFixture {
 protected:
  void before_title(engine::World& w) override { install_developer_tools(w); }
  void SetUp() override {
    SpaFixture::SetUp();
    ASSERT_NE(WaterparkManager::instance(*world), nullptr);
    ASSERT_EQ(manager().Test_Guest.size(), 8u);
  }
  WaterparkManager& manager() { return *WaterparkManager::instance(*world); }
  Test_Waterpark_Guest& guest(int i) {
    return *manager().Test_Guest[static_cast<std::size_t>(i)]->get_component<Test_Waterpark_Guest>();
  }
  void open() {
    ASSERT_TRUE(Cheat_Open_Waterpark(*world));
    run(0.05);
  }
  // Guest i shown in the open room, standing still as if it had just arrived at `at`.
  Test_Waterpark_Guest& at_point(int i, P at) {
    auto& g = guest(i);
    g.object().set_active(true);
    engine::kill_tweens(g.object());
    g.cur_pos = at;
    g.pool_bound = false;
    return g;
  }
  void stop(Test_Waterpark_Guest& g) { engine::kill_tweens(g.object()); }
  bool run_until(const std::function<bool()>& done, double seconds) {
    return world->run_until(done, static_cast<int>(seconds / kFrame), kFrame);
  }
};

TEST_F(Waterpark, BelowFiveSwimmersChairsSlideAndDecosDiveAtFiveTheyWalkOn) {
  open();
  for (P point : {P::Chair_01, P::Chair_02, P::Deco_01, P::Deco_02}) {
    SCOPED_TRACE(waterpark_position_name(point));
    manager().pool_count = 4;
    auto& g = at_point(0, point);
    g.Move_From(point);
    EXPECT_EQ(manager().pool_count, 5);  // the place is taken when the way in starts
    EXPECT_TRUE(g.pool_bound);
    EXPECT_EQ(g.cur_pos, point);  // the point of departure until it lands
    ASSERT_TRUE(run_until([&] { return g.cur_pos == P::WaterPool; }, 15));
    EXPECT_FALSE(g.pool_bound);
    EXPECT_EQ(g.object().transform().local_rotation_z, 0);  // a dive ends upright
    stop(g);

    // A full pool: one of the six other points, drawn again past 6 and 7.
    for (int k = 0; k < 30; ++k) {
      auto& w = at_point(1, point);
      w.Move_From(point);
      EXPECT_NE(w.cur_pos, point);
      EXPECT_NE(w.cur_pos, P::WaterPool);
      EXPECT_FALSE(w.pool_bound);
      stop(w);
    }
    EXPECT_EQ(manager().pool_count, 5);
    guest(0).Off_Guest();
    guest(1).Off_Guest();
  }
}

TEST_F(Waterpark, AFifthOnItsWayInMakesBaseAndBottomTreeDrawAgain) {
  open();
  manager().pool_count = 4;
  at_point(0, P::Chair_01).Move_From(P::Chair_01);  // the fifth, on its way to the slide
  ASSERT_EQ(manager().pool_count, 5);
  for (P point : {P::Base, P::Bottom_Tree}) {
    for (int k = 0; k < 40; ++k) {
      auto& g = at_point(1, point);
      g.Move_From(point);
      EXPECT_FALSE(g.pool_bound);
      EXPECT_NE(g.cur_pos, point);
      stop(g);
    }
  }
  EXPECT_EQ(manager().pool_count, 5);
  // With the place given back, Base's draw reaches the pool edge now and then.
  guest(0).Off_Guest();
  EXPECT_EQ(manager().pool_count, 4);
  bool took_pool = false;
  for (int k = 0; k < 80 && !took_pool; ++k) {
    auto& g = at_point(1, P::Base);
    g.Move_From(P::Base);
    took_pool = g.pool_bound;
    stop(g);
  }
  EXPECT_TRUE(took_pool);
}

TEST_F(Waterpark, ASwimmerClimbsOutAfter120sWithItsPlaceGivenBackFirst) {
  open();
  manager().pool_count = 1;
  auto& g = at_point(0, P::Base);
  g.Change_Swim();
  ASSERT_EQ(g.cur_pos, P::WaterPool);
  g.SwimTime = 119.5F;
  run(0.4);
  EXPECT_EQ(g.cur_pos, P::WaterPool);
  EXPECT_EQ(manager().pool_count, 1);
  run(0.2);
  EXPECT_NE(g.cur_pos, P::WaterPool);  // now walking to the exit's point
  EXPECT_EQ(manager().pool_count, 0);
  EXPECT_LT(g.SwimTime, 0.1F);
  EXPECT_TRUE(engine::TweenManager::of(*world).is_tweening(&g.object()));
}

TEST_F(Waterpark, ReleasingGivesThePoolPlaceBackOnlyWhenTheGuestHoldsOne) {
  open();
  struct Case {
    const char* name;
    P from;
    bool swimming;
    int left;
  };
  for (const Case c : {Case{"swimming", P::Base, true, 0}, Case{"on its way in", P::Chair_01, false, 0},
                       Case{"walking", P::Bottom, false, 1}}) {
    SCOPED_TRACE(c.name);
    manager().pool_count = c.left == 1 ? 1 : 0;
    auto& g = at_point(0, c.from);
    if (c.swimming) {
      manager().pool_count = 1;
      g.Change_Swim();
    } else {
      g.Move_From(c.from);
    }
    manager().Off_TestGuest();
    EXPECT_EQ(manager().pool_count, c.left);
    EXPECT_FALSE(g.object().active_self());
    EXPECT_EQ(g.cur_pos, P::Base);
    EXPECT_FALSE(engine::TweenManager::of(*world).is_tweening(&g.object()));
    EXPECT_NEAR(g.object().transform().local_position.x, 3, 1e-9);
    EXPECT_NEAR(g.object().transform().local_position.y, -1.5, 1e-9);
  }
}

TEST_F(Waterpark, TheWaveJumpsFromTheBottomBackToTheTopEvery16s) {
  open();
  auto* wave = world->find_components<Object_Waterpark_Wave>().front();
  auto y = [&] { return wave->object().transform().local_position.y; };
  EXPECT_GT(y(), 4.0);
  for (int cycle = 0; cycle < 2; ++cycle) {
    run(15.85);
    EXPECT_LT(y(), -4.2) << cycle;
    run(0.15);
    EXPECT_GT(y(), 4.1) << cycle;
  }
}

TEST_F(Waterpark, ATreeUnderAPopupStaysFreeAndABusyTreeIgnoresTaps) {
  open();
  auto* tree = world->find_components<Object_Waterpark_Tree>().front();
  auto* animator = tree->object().get_component<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  engine::PointerEvent release;
  release.over = true;
  auto& sounds = *SoundManager::instance(*world);
  ASSERT_NE(engine::popups(*world).show("UI-Popup_Special_SpaceRabbit"), nullptr);
  const int before = sounds.effects_played();
  tree->on_pointer_up(release);
  EXPECT_FALSE(tree->isAction);
  EXPECT_EQ(sounds.effects_played(), before);
  engine::popups(*world).hide_all();
  run(0.05);

  tree->on_pointer_up(release);
  EXPECT_TRUE(tree->isAction);
  run(0.05);
  const std::string playing = animator->current_state();
  EXPECT_TRUE(playing == "Action" || playing == "Special") << playing;
  const int after_tap = sounds.effects_played();
  tree->on_pointer_up(release);  // busy: nothing
  EXPECT_EQ(sounds.effects_played(), after_tap);
  run(2);
  EXPECT_FALSE(tree->isAction);  // the animation's end event
}

TEST_F(Waterpark, InAHiddenRoomNobodyIsInPlay) {
  manager().Spawn_TestGuest();
  manager().Spawn_TestGuest();
  EXPECT_TRUE(guest(0).object().active_self());
  EXPECT_FALSE(guest(1).object().active_self());  // the first was picked again
  manager().Off_TestGuest();
  EXPECT_TRUE(guest(0).object().active_self());  // nobody was in play to release
  open();
  manager().Spawn_TestGuest();
  EXPECT_TRUE(guest(1).object().active_self());  // the first is in play now
  manager().Off_TestGuest();
  EXPECT_FALSE(guest(0).object().active_self());
}

}  // namespace
}  // namespace pawspa::testing
