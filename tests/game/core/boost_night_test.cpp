// Boost mode (the offer, the five minutes, the cool-down), night and the cloud puff.
#include "spawning_fixture.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/core/object_pools.h"
#include "game/guests/pooling_guest.h"

namespace pawspa::testing {
namespace {

// Adds readable views of the boost widgets to the spawning fixture. The helpers dereference
// objects of the main scene, so they are usable only after play().
class BoostTest : public SpawningFixture {
 protected:
  // Hides the base class's play, so a test that needs its argument must name
  // SpawningFixture::play. A failed ASSERT here leaves only this helper, and the test body goes
  // on.
  void play() {
    SpawningFixture::play();
    ASSERT_TRUE(gm().isGameInitialize);
    ASSERT_NE(gm().UI_Boost, nullptr);
  }
  bool offer_shown() { return gm().UI_Boost->active_self(); }
  // Runs until `left` seconds of boost remain (whole fixed steps).
  void run_until_left(double left) {
    // The test is "at most", since a sum of fixed steps need not hit the value exactly. The time
    // left may end just below the one asked for.
    ASSERT_TRUE(world->run_until([&] { return gm().BoostTime <= left; }, 100000, world->clock().fixed_delta_time()));
  }
  std::string label() { return gm().UI_BoostTime->text(); }
  double fill() { return gm().BoostTime_Fill->fill_amount(); }
};

TEST_F(BoostTest, TheOfferPopsUpOnADrawOfZeroOnceSpecialGuestsAreAllowed) {
  play();
  struct Case {
    bool special;
    double cool;
    int draw;
    bool shown;
  } cases[] = {{false, 0, 0, false}, {true, 0, 1, false}, {true, 0, 0, true}, {true, 5, 0, false}};
  // Only the third row meets all three conditions: special guests allowed, no cool-down, draw 0.
  // The others break one or more. No frame runs inside the loop, so the growth begun in row three
  // still stands at scale 0 afterwards, although row four has hidden the object again.
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.special << " " << c.cool << " " << c.draw);
    gm().UI_Boost->set_active(false);
    gm().isSpecialGuest = c.special;
    gm().BoostCoolTime = c.cool;
    gm().next_draws = {.decision = 0, .boost_offer = c.draw};
    gm().Check_Spawn_Guest(0);
    EXPECT_EQ(offer_shown(), c.shown);
  }
  // It grows from nothing to full size in 0.5 s.
  EXPECT_EQ(gm().UI_Boost->transform().local_scale.x, 0);
  run(0.25);
  // Out-circular easing gives sqrt(1 - 0.5 * 0.5), about 0.87, at half time, where a linear growth
  // would give 0.5.
  const double half = gm().UI_Boost->transform().local_scale.x;
  EXPECT_GT(half, 0.5);  // out-circular: most of the way by half time
  EXPECT_LT(half, 1);
  run(0.3);
  EXPECT_DOUBLE_EQ(gm().UI_Boost->transform().local_scale.x, 1);
  EXPECT_EQ(gm().BoostApple->sprite, gm().BoostApple_Spirte[0]);
}

TEST_F(BoostTest, FiveMinutesCountDownWithTheBarEmptyingOverTheLastMinute) {
  play();
  gm().isSpecialGuest = true;
  gm().next_draws.boost_offer = 0;
  gm().Check_Boostmode();
  gm().Active_Boostmode();
  EXPECT_EQ(gm().BoostTime, 300);
  // Sprite 1 belongs to a running boost. The offer and the state after a boost show sprite 0.
  EXPECT_EQ(gm().BoostApple->sprite, gm().BoostApple_Spirte[1]);
  EXPECT_TRUE(gm().Active_Boost.active());

  // Whole seconds are cut off: 299.5 s left reads 4m 59s (a whole 299 s after summing fixed
  // steps may already read 4m 58s).
  run_until_left(299.5);
  EXPECT_EQ(label(), "4m 59s");
  EXPECT_EQ(fill(), 1);
  // The bar follows the time left divided by 60 and is held at 1 above a minute. So 60.2 s still
  // reads full, 59.5 s gives about 0.992 and 30 s gives 0.5.
  run_until_left(60.2);
  EXPECT_EQ(label(), "1m 0s");
  EXPECT_EQ(fill(), 1);
  run_until_left(59.5);
  EXPECT_EQ(label(), "0m 59s");
  EXPECT_LT(fill(), 1);
  EXPECT_GT(fill(), 0.98);
  run_until_left(30);
  EXPECT_NEAR(fill(), 0.5, 0.01);

  // At 0 the boost ends and the cool-down starts.
  run_until_left(0);
  // The time must stop at exactly 0, even though the last fixed step may reach past it. The same
  // step has already put back the bar, the sprite and the apple's resting scale of 0.6.
  EXPECT_EQ(gm().BoostTime, 0);
  EXPECT_EQ(gm().BoostCoolTime, 180);
  EXPECT_FALSE(offer_shown());
  EXPECT_EQ(fill(), 1);
  EXPECT_FALSE(gm().Active_Boost.active());
  EXPECT_EQ(gm().BoostApple->sprite, gm().BoostApple_Spirte[0]);
  EXPECT_DOUBLE_EQ(gm().BoostApple->object().transform().local_scale.x, 0.6);
  run(0.1);
  EXPECT_EQ(label(), "Boost");

  // No offer until the cool-down has run out.
  run(179);
  // About 179.1 s of the 180 have passed here, so a draw of 0 is still refused. The next 1.1 s
  // carry the cool-down past its end, and the second check uses the draw set here.
  gm().next_draws.boost_offer = 0;
  gm().Check_Boostmode();
  EXPECT_FALSE(offer_shown());
  run(1.1);
  gm().Check_Boostmode();
  EXPECT_TRUE(offer_shown());
}

TEST_F(BoostTest, TheApplePulsesEndlesslyWithItsFlatStep) {
  play();
  gm().Active_Boostmode();
  auto& apple = gm().BoostApple->object();
  run(0.28);  // near the end of the flattening step to (0.6, 0.7, 0)
  EXPECT_NEAR(apple.transform().local_scale.x, 0.6, 0.02);
  EXPECT_NEAR(apple.transform().local_scale.y, 0.7, 0.02);
  EXPECT_NEAR(apple.transform().local_scale.z, 0.0, 0.02);
  run(10);
  EXPECT_TRUE(gm().Active_Boost.active());
  // Started again, one pulse replaces the other.
  auto first = gm().Active_Boost;
  // The old handle was copied before this call, because the restart puts a new one into
  // Active_Boost. Without the copy the end of the first pulse could not be seen.
  gm().Active_Boostmode();
  EXPECT_FALSE(first.active());
  gm().Off_Boostmode();
  // A pulse still running would move the scale away from 0.6 during this second.
  run(1);
  EXPECT_DOUBLE_EQ(apple.transform().local_scale.x, 0.6);
}

TEST_F(BoostTest, DecliningStartsTheSameCoolDownAndTheButtonOpensThePopupOnlyWithoutABoost) {
  // make_world copies the shipped designs only while the data folder has no Sound folder, so the
  // removed file stays away when the world is rebuilt. The same holds for the plain design written
  // further down.
  std::filesystem::remove(data.path() / "designs/popups/UI-Popup_AD_Boostmode.json");
  make_world(at(2024, 3, 5, 10, 0, 0));
  play();
  gm().Open_BoostMode();  // no popup design: nothing
  EXPECT_EQ(reported("view_show", "GetDoubleCoinUI_show"), 0);
  data.write("designs/popups/UI-Popup_AD_Boostmode.json", "{\"name\": \"UI-Popup_AD_Boostmode\"}");
  make_world(at(2024, 3, 5, 10, 0, 0));
  play();
  // The counter is read from the rebuilt world after play(), so sounds of the start do not count.
  const int sounds = SoundManager::instance(*world)->effects_played();
  gm().Open_BoostMode();
  EXPECT_TRUE(popup().is_visible("UI-Popup_AD_Boostmode"));
  EXPECT_EQ(reported("view_show", "GetDoubleCoinUI_show"), 1);
  popup().hide_all();
  gm().Off_Boostmode();  // the popup's decline
  EXPECT_EQ(gm().BoostCoolTime, 180);
  EXPECT_EQ(gm().BoostTime, 0);

  gm().Active_Boostmode();
  // With a boost running the press makes its sound but opens nothing. Together with the first
  // press that gives the difference of 2, so starting and ending a boost add no effect of their
  // own.
  gm().Open_BoostMode();
  EXPECT_FALSE(popup().is_visible("UI-Popup_AD_Boostmode"));
  EXPECT_EQ(SoundManager::instance(*world)->effects_played() - sounds, 2);  // every press sounds
}

TEST_F(BoostTest, NightStateAndLookChangeOnlyByTheirOwnCalls) {
  play();
  struct Case {
    bool before;
    int night;
    bool after;
  } cases[] = {{false, 0, true}, {true, 1, false}, {false, 5, false}, {true, 5, true}, {true, -1, true}};
  // Argument 0 turns night on and 1 turns it off. The rows with 5 and -1 leave the state as it
  // was.
  for (const auto& c : cases) {
    gm().isNight = c.before;
    gm().ChangeNightTime(c.night);
    EXPECT_EQ(gm().isNight, c.after) << c.before << " " << c.night;
  }
  ASSERT_NE(gm().NightObject, nullptr);
  ASSERT_NE(gm().NightBackground, nullptr);
  gm().isNight = false;
  auto* sound = SoundManager::instance(*world);
  // The look switches by itself on each call: isNight is false before both calls, yet the first
  // shows night and the second removes it. The music goes to 2 and back to 0 with it, while the
  // background needs the following 0.6 s to fade.
  gm().SwitchNightTime();
  EXPECT_TRUE(gm().NightObject->active_self());
  EXPECT_EQ(sound->current_BGM, 2);
  run(0.6);
  EXPECT_DOUBLE_EQ(gm().NightBackground->alpha(), 1);
  EXPECT_FALSE(gm().isNight);  // the look alone
  gm().SwitchNightTime();
  EXPECT_FALSE(gm().NightObject->active_self());
  EXPECT_EQ(sound->current_BGM, 0);
  run(0.6);
  EXPECT_DOUBLE_EQ(gm().NightBackground->alpha(), 0);

  // The cricket's leaving ends both.
  gm().ChangeNightTime(0);
  // The look was off after the two switches above, so this call turns it on. State and look must
  // both be on, or the cricket's exit would have nothing to end.
  gm().SwitchNightTime();
  auto* cricket = Pooling_Guest::instance(*world)->Special_Guest_Cricket;
  cricket->object().set_active(true);
  cricket->Invite_Special_Guest();
  cricket->Exit_Special_Guest();
  EXPECT_FALSE(gm().isNight);
  EXPECT_FALSE(gm().NightObject->active_self());
  EXPECT_EQ(sound->current_BGM, 0);
}

TEST_F(BoostTest, TheCloudPuffComesOnlyInPlayAndOnlyWhenOneIsFree) {
  // The qualified call is needed because BoostTest::play takes no argument and asserts that the
  // game is initialized, which must not yet be so here.
  SpawningFixture::play(false);
  auto& target = world->create_object("Table_01");
  target.set_position({1, 2, 0});
  auto* effects = Pooling_PublicEffect::instance(*world);
  auto shown = [&] {
    int n = 0;
    for (auto* p : effects->List_Effect_Cloud) n += p->active_self() ? 1 : 0;
    return n;
  };
  gm().Effect_Cloud(target);
  EXPECT_EQ(shown(), 0);
  gm().isGameInitialize = true;
  gm().Effect_Cloud(target);
  ASSERT_EQ(shown(), 1);
  EXPECT_EQ(effects->List_Effect_Cloud.front()->position().x, 1);
  EXPECT_EQ(effects->List_Effect_Cloud.front()->position().y, 2);
  // No frame runs between these calls, so no puff can finish and become free. The count therefore
  // stops at the pool's size, and further calls are dropped.
  for (int i = 0; i < 40; ++i) gm().Effect_Cloud(target);
  EXPECT_EQ(shown(), Pooling_PublicEffect::kCloud.copies);
}

}  // namespace
}  // namespace pawspa::testing
