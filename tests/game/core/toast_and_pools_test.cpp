// The toast on the engine clock, its icon sets and fixed notices; the pools' first-frame fill,
// hand-out and scales; the puff that hides itself.
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "game/core/object_pools.h"
#include "game/core/ui_system_message.h"
#include "game/text/json_text_data.h"

namespace pawspa::testing {
namespace {

// Each test starts from a loaded save with the main scene running, because toast() reads a
// component on the game manager's SystemMessage object. Times are read from the engine clock and
// stepped in 0.005 s frames, so an end time can be pinned to within 0.01 s.
class ToastTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    saved_game("3/5/2024 9:00:00 AM", true);
    start_main();
  }
  UI_SystemMessage& toast() { return *gm().SystemMessage->get_component<UI_SystemMessage>(); }
  bool canvas_on() { return gm().Canvas_SystemMessage->active_self(); }
  // Runs until `seconds` after `since` on the engine clock.
  void run_until(double since, double seconds) {
    while (world->clock().time() < since + seconds - 1e-9) world->frame(0.005);
  }
};

TEST_F(ToastTest, AToastHoldsThenFadesAndASecondOneRestartsTheTiming) {
  const double t0 = world->clock().time();
  gm().Send_System_Message("Hello");
  EXPECT_TRUE(canvas_on());
  EXPECT_EQ(toast().message->text(), "Hello");
  // 1.19 s is still inside the hold: the panel rests at 0.8, not 1, while the text is fully
  // opaque.
  run_until(t0, 1.19);
  EXPECT_NEAR(toast().panel->alpha(), 0.8, 1e-9);
  EXPECT_NEAR(toast().message->alpha(), 1.0, 1e-9);
  run_until(t0, 1.94);
  EXPECT_TRUE(canvas_on());
  // The canvas goes off between 1.94 s and 1.96 s after the send, so hold and fade together last
  // about 1.95 s.
  run_until(t0, 1.96);
  EXPECT_FALSE(canvas_on());

  const double t1 = world->clock().time();
  gm().Send_System_Message("First");
  run_until(t1, 0.5);
  gm().Send_System_Message("Second");
  EXPECT_EQ(toast().message->text(), "Second");
  EXPECT_NEAR(toast().panel->alpha(), 0.8, 1e-9);
  // The second toast went out at 0.5 s, so its end is due at 0.5 + 1.95 = 2.45 s. Had the first
  // toast's timing survived, the canvas would already be off near 1.95 s.
  run_until(t1, 2.44);
  EXPECT_TRUE(canvas_on());
  run_until(t1, 2.46);
  EXPECT_FALSE(canvas_on());
}

TEST_F(ToastTest, IconSetsStayForPlainToastsAndFixedNoticesComeFromTheTexts) {
  // Read before any icon toast, since those replace the set and a plain toast does not put this
  // one back.
  const std::string plain_set = toast().message->sprite_set;
  gm().Send_System_Message_Honor(7.6);
  EXPECT_EQ(toast().message->sprite_set, toast().tmp_sprite_asset[1]);
  EXPECT_TRUE(toast().message->text().starts_with("<sprite=0>"));
  gm().Send_System_Message_Apple(300);
  EXPECT_EQ(toast().message->sprite_set, toast().tmp_sprite_asset[0]);
  gm().Send_System_Message("plain");
  EXPECT_EQ(toast().message->sprite_set, toast().tmp_sprite_asset[0]);
  // Shows that the starting set differs from the apple set, so the match after the plain toast can
  // only be left over from the apple toast.
  EXPECT_NE(plain_set, toast().tmp_sprite_asset[0]);

  // The text table may be absent; the notice then shows its key as the text.
  auto* texts = Json_TextData::instance(*world);
  gm().Send_System_Message(UI_SystemMessage::kWaterparkTrigger);
  EXPECT_EQ(toast().message->text(), texts ? texts->GetTextData(UI_SystemMessage::kWaterparkKey)
                                           : std::string(UI_SystemMessage::kWaterparkKey));
  gm().Send_System_Message(UI_SystemMessage::kNoStaffTrigger);
  EXPECT_NE(toast().message->text(), UI_SystemMessage::kNoStaffTrigger);
}

// The main scene is not started here, so the fill test can load it and look at the pools before a
// frame has run. The other tests call start_main() themselves.
class PoolTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    saved_game("3/5/2024 9:00:00 AM", true);
  }
  Pooling_Item& pool() { return *Pooling_Item::instance(*world); }
};

TEST_F(PoolTest, PoolsFillOnTheirFirstFrameWithTheTableScales) {
  world->scenes().load_now("Main");
  EXPECT_TRUE(pool().List_Item_Apple.empty());  // nothing at creation
  world->frame(kFrame);
  int total = 0;
  // Each slot pairs a pointer to a list member with the kind it holds, so the loop checks the list
  // sizes against the same table that names the copies.
  for (const auto& s : Pooling_Item::kSlots) {
    const auto& list = pool().*s.list;
    EXPECT_EQ(static_cast<int>(list.size()), s.kind.copies) << s.kind.name;
    total += static_cast<int>(list.size());
    for (auto* o : list) ASSERT_FALSE(o->active_self());
  }
  // The sum over the slots; changing the number of copies in one slot changes this total too.
  EXPECT_EQ(total, 1500);
  EXPECT_EQ(pool().List_Item_Apple[7]->transform().local_scale, (engine::Vec3{0.75, 0.75, 0}));
  EXPECT_EQ(pool().List_Item_Churu[0]->transform().local_scale, (engine::Vec3{0.8, 0.8, 0}));
  EXPECT_EQ(pool().List_Item_Apple[0]->parent(), pool().Panel_Apple);
  EXPECT_EQ(pool().List_Item_Apple[0]->tag(), "Drop_Apple");
  EXPECT_EQ(Pooling_UI_Item::instance(*world)->List_UI_Item_Text.size(), 50u);
  EXPECT_EQ(Pooling_PublicEffect::instance(*world)->List_Effect_Cloud.size(), 30u);
}

TEST_F(PoolTest, HandOutGivesTheFirstHiddenCopyOrNothing) {
  start_main();
  auto& p = pool();
  EXPECT_EQ(p.GetPooled_Item_Apple(), p.GetPooled_Item_Apple());  // not shown: the same copy
  // With all copies shown the pool returns null instead of making another, so callers must handle
  // null.
  for (auto* o : p.List_Item_Apple) o->set_active(true);
  EXPECT_EQ(p.GetPooled_Item_Apple(), nullptr);
  p.List_Item_Apple[57]->set_active(false);
  EXPECT_EQ(p.GetPooled_Item_Apple(), p.List_Item_Apple[57]);
  // A copy under a hidden parent counts as free.
  p.List_Item_Apple[57]->set_active(true);
  // Copy 57 is shown again, and copy 3 keeps its own active flag on. Only the hidden parent makes
  // copy 3 free, so the search has to look at the state of the parents and not just at the copy's
  // flag.
  p.List_Item_Apple[3]->set_parent(p.Item_Apple->parent(), true);
  p.Item_Apple->parent()->set_active(false);
  EXPECT_EQ(p.GetPooled_Item_Apple(), p.List_Item_Apple[3]);
}

TEST_F(PoolTest, ThePuffHidesItselfHalfASecondAfterItShows) {
  start_main();
  auto* puff = Pooling_PublicEffect::instance(*world)->GetPooled_Effect_Cloud();
  ASSERT_NE(puff, nullptr);
  puff->set_active(true);
  run(0.45);
  EXPECT_TRUE(puff->active_self());
  run(0.1);
  EXPECT_FALSE(puff->active_self());
  // Once hidden, the puff is the first free copy again, so nothing has to return it to the pool.
  EXPECT_EQ(Pooling_PublicEffect::instance(*world)->GetPooled_Effect_Cloud(), puff);
}

}  // namespace
}  // namespace pawspa::testing
