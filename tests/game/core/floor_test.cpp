// The floor: drops by the source table, batches by id credited once by their first pick-up, the
// exactly-once rule across overlapping batches, the sweep, the first-service tutorial step, and
// litter (offline growth, the timer's cap, cleaning).
#include <gtest/gtest.h>

#include <cmath>

#include "core_fixture.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/core/data_trash.h"
#include "game/core/item_manager.h"
#include "game/core/screen_control.h"
#include "game/core/object_pools.h"
#include "game/core/pickup.h"
#include "game/core/pickup_drop.h"
#include "game/progression/guide_quest_manager.h"
#include "game/core/resources_manager.h"
#include "game/core/ui_get_item_text.h"

namespace pawspa::testing {
namespace {

// Starts the whole main scene with the tutorial chapters marked done. A test about one chapter
// sets that chapter back to 0 after start-up, and the helpers rely on the scene's pools and
// managers being there.
class FloorTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // The saved login lies one hour before the fixture's clock of 10:00 on the same day. It must
    // be stored before the scene loads, because start-up works from it.
    saved_game("3/5/2024 9:00:00 AM", true);
    start_main();
    popup().hide_all();  // the attendance popup of the start of play
    // Gives every test a floor without visible litter. The saved count is not touched, so tests
    // about litter set it themselves.
    for (auto* o : pool().List_Item_Trash) o->set_active(false);
  }
  ItemManager& items() { return *ItemManager::instance(*world); }
  ResourcesManager& rm() { return *ResourcesManager::instance(*world); }
  Pooling_Item& pool() { return *Pooling_Item::instance(*world); }

  // A massage-room place: the pick-up starts and lands around (x, y).
  static DropPlace at(double x, double y) { return {{x, y, 0}, {x, y, 0}}; }
  // The id ties pick-ups into one batch and the slot picks the entry of Massage_Apple_Value that
  // collects their sum, such as id 10400 with slot 3. The last argument of the drop picks the
  // sprite.
  Data_Apple& apple(int id, int slot, int value, double x, double y = 1.0) {
    auto* p = Drop_Massage_Apple(*world, at(x, y), id, slot, value, 0);
    EXPECT_NE(p, nullptr);
    return static_cast<Data_Apple&>(*p);
  }
  // Lets the hops end.
  void settle() { run(1.0); }

  // Pointer events use screen positions, so an object has to lie in the main camera's view to be
  // hit.
  engine::Vec2 screen_of(const engine::GameObject& o) {
    auto* cam = engine::Camera::main_camera(*world);
    return cam->world_to_screen({o.position().x, o.position().y});
  }
  // Press and release fall into separate frames so that both are processed. No swipe results, as
  // the pointer stays where it is.
  void tap(const engine::GameObject& o) {
    auto& in = engine::input(*world);
    const auto p = screen_of(o);
    in.pointer_down(p);
    world->frame(0.02);
    in.pointer_up(p);
    world->frame(0.02);
  }
  // Goes by the hierarchy, so an active text under a hidden parent is not counted as shown.
  std::vector<UI_GetItemText*> texts_shown() {
    std::vector<UI_GetItemText*> out;
    for (auto* o : Pooling_UI_Item::instance(*world)->List_UI_Item_Text)
      if (o->active_in_hierarchy()) out.push_back(o->get_component<UI_GetItemText>());
    return out;
  }
  // Looks only at pooled apples, so a flying churu or wool does not count.
  int flying_count() {
    int n = 0;
    for (auto* o : pool().List_Item_Apple)
      if (auto* p = o->get_component<PickUp>(); p && o->active_in_hierarchy() && p->flying()) ++n;
    return n;
  }
};

TEST_F(FloorTest, ATapFliesTheTablesApplesAndCreditsTheirSumOnceWhenTheFirstLands) {
  auto& first = apple(10400, 3, 120, -1.35);
  auto& second = apple(10400, 3, 120, 1.35);
  auto* churu = Drop_Massage_Churu(*world, at(0, 1), 10400, 3);
  settle();
  const int before = rm().Value_Apple;

  // One tap takes both apples of id 10400 and numbers them 0 and 1 within the batch. Their 120 +
  // 120 = 240 wait in slot 3 until the landing. The churu has the same id but is another kind and
  // stays.
  tap(first.object());
  EXPECT_TRUE(first.flying());
  EXPECT_TRUE(second.flying());
  EXPECT_FALSE(churu->flying());
  EXPECT_EQ(first.count, 0);
  EXPECT_EQ(second.count, 1);
  EXPECT_EQ(items().Massage_Apple_Value[3], 240);
  auto shown = texts_shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->text->text(), "+ 240");

  // A collect-all during the flight takes neither apple again.
  items().GetAll_Apple();
  EXPECT_EQ(items().All_Apple_Value, 0);
  EXPECT_EQ(first.count, 0);
  EXPECT_EQ(rm().Value_Apple, before);

  // Longer than the flight. The whole 240 is credited and the slot goes back to 0, so the next
  // batch there starts from nothing.
  run(0.7);
  EXPECT_EQ(rm().Value_Apple, before + 240);
  EXPECT_EQ(items().Massage_Apple_Value[3], 0);
  EXPECT_FALSE(first.object().active_self());
  EXPECT_FALSE(second.object().active_self());
  // A collected apple goes back under its pool's panel, from where it can be dropped again.
  EXPECT_EQ(first.object().parent(), pool().Panel_Apple);
  EXPECT_TRUE(churu->object().active_self());
  EXPECT_TRUE(churu->accepting);
  // Time for any late credit to arrive: the second apple of the batch must not pay again.
  run(1.0);
  EXPECT_EQ(rm().Value_Apple, before + 240);
}

TEST_F(FloorTest, SpecialKindsGoAllAtOnceOnlyByTapAndAFlyingOneIgnoresTaps) {
  auto* e1 = Drop_Emperor_Apple(*world, at(-1, -2), 30);
  auto* e2 = Drop_Emperor_Apple(*world, at(1, -2), 50);
  auto* offline = Drop_OfflineSale_Apple(*world, at(0, 1), 70, 1);
  auto* honor = Drop_Emperor_Honor(*world, at(-1, 1), 1.5);
  settle();
  const int before = rm().Value_Apple;

  // A sweep over a special or an offline-sale pick-up collects nothing.
  auto& in = engine::input(*world);
  // The press starts away from the pick-ups, since a press on one would be a tap and take it.
  in.pointer_down({5, 5});
  world->frame(0.02);
  for (auto* p : {e1, offline, honor}) {
    in.pointer_move(screen_of(p->object()));
    // Two frames are needed. The move is processed after the first frame's fixed step, so only the
    // step of the second finds the pointer over the pick-up.
    world->frame(0.02);
    world->frame(0.02);
    EXPECT_FALSE(p->flying());
  }
  in.pointer_up({5, 5});
  world->frame(0.02);

  tap(e1->object());
  EXPECT_TRUE(e1->flying());
  EXPECT_TRUE(e2->flying());
  EXPECT_FALSE(offline->flying());
  // 30 + 50 from the two emperor apples; the 70 of the offline sale are a separate kind and stay
  // on the floor. Tapping the second apple in flight must not add its 50 again.
  EXPECT_EQ(items().Emperor_Apple_Value, 80);
  tap(e2->object());  // in flight: nothing
  EXPECT_EQ(items().Emperor_Apple_Value, 80);
  run(0.7);
  EXPECT_EQ(rm().Value_Apple, before + 80);
  EXPECT_EQ(items().Emperor_Apple_Value, 0);
  EXPECT_EQ(e2->object().parent(), pool().Panel_Apple);
}

TEST_F(FloorTest, ACollectAllTakesSpecialApplesIntoItsOwnSumAndLeavesOfflineApples) {
  auto* e1 = Drop_Emperor_Apple(*world, at(-1, -2), 30);
  auto* offline = Drop_OfflineSale_Apple(*world, at(0, 1), 70, 0);
  settle();
  const int before = rm().Value_Apple;
  items().GetAll_Apple();
  EXPECT_TRUE(e1->flying());
  EXPECT_FALSE(offline->flying());
  // The apple's 30 go into the collect-all's sum and not into Emperor_Apple_Value. The offline
  // apple's 70 are left out, so the later credit is 30.
  EXPECT_EQ(items().All_Apple_Value, 30);
  // A tap on a special apple now finds it taken.
  items().GetItem_Apple_ByEmperor();
  EXPECT_EQ(items().Emperor_Apple_Value, 0);
  run(0.7);
  EXPECT_EQ(rm().Value_Apple, before + 30);
  EXPECT_EQ(items().All_Apple_Value, 0);
}

TEST_F(FloorTest, ASweepAcrossThreeTablesMakesOneBatchPerFixedStep) {
  auto& a = apple(10100, 0, 10, -1.35, 2.0);
  auto& b = apple(10300, 2, 20, 0.0, 2.0);
  auto& c = apple(10500, 4, 30, 1.35, 2.0);
  settle();
  auto& in = engine::input(*world);
  in.pointer_down({5, 5});  // off every pick-up
  world->frame(0.02);
  int batches = 0;
  // The pointer stays down from table to table. Each apple has an id of its own, so each makes its
  // own batch when the sweep reaches it.
  for (auto* p : {&a, &b, &c}) {
    in.pointer_move(screen_of(p->object()));
    world->frame(0.02);  // the move is processed after this frame's step
    EXPECT_FALSE(p->flying());
    world->frame(0.02);  // one fixed step over the apple
    EXPECT_TRUE(p->flying());
    ++batches;
    // The earlier apples must still be in the air for this count to hold. The loop takes only 0.12
    // s in all, less than a flight.
    EXPECT_EQ(flying_count(), batches);
  }
  in.pointer_up({5, 5});
  // Nothing has landed yet, so each table's amount still waits in its own slot.
  EXPECT_EQ(items().Massage_Apple_Value[0], 10);
  EXPECT_EQ(items().Massage_Apple_Value[2], 20);
  EXPECT_EQ(items().Massage_Apple_Value[4], 30);
}

TEST_F(FloorTest, TapsAndSweepsAreIgnoredWhileAPopupIsVisible) {
  auto& a = apple(10100, 0, 10, -1.35, 2.0);
  settle();
  ASSERT_TRUE(popup().show("UI-Popup_NeedInternet"));
  tap(a.object());
  // Calls the sweep handler directly, so the refusal is tested in the pick-up itself as well as
  // through the pointer. The tap after the popup closes shows that a refused apple can still be
  // taken.
  a.Get_Swipe();
  EXPECT_FALSE(a.flying());
  popup().hide_all();
  tap(a.object());
  EXPECT_TRUE(a.flying());
}

TEST_F(FloorTest, EachSourceLandsAtItsAnchorsDepthWithItsScaleAndOrder) {
  for (const DropRow& row : kDropTable) {
    SCOPED_TRACE(static_cast<int>(row.source));
    // The start and landing anchors differ in each coordinate, so a drop that used the wrong one
    // would fail. The expected z of 0.25 comes from the landing anchor.
    const DropPlace place{{0.5, 3, 0}, {-0.4, 1.2, 0.25}};
    PickUp* p = Drop_Item(*world, row.source, place, {10100, 0, 4, 0});
    ASSERT_NE(p, nullptr);
    settle();
    const auto pos = p->object().position();
    EXPECT_DOUBLE_EQ(pos.z, 0.25);
    EXPECT_NEAR(pos.y, 1.2 - row.depth - kSettleStep, 1e-9);
    // The sideways hop varies within the row's spread, so x is checked against a range. The settle
    // then moves the item one more step away from the anchor, which sets both the upper and the
    // lower bound.
    EXPECT_LE(std::abs(pos.x - (-0.4)), row.spread + kSettleStep + 1e-9);
    EXPECT_GE(std::abs(pos.x - (-0.4)), kSettleStep - 1e-9);  // the settle goes outward
    EXPECT_DOUBLE_EQ(p->object().transform().local_scale.x, row.scale);
    auto* sprite = p->object().get_component<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->sorting_layer, "Room_Main");
    EXPECT_EQ(sprite->sorting_order, row.order);
    EXPECT_TRUE(p->accepting);
  }
  // A slot outside the source's sums drops nothing.
  EXPECT_EQ(Drop_Massage_Apple(*world, at(0, 0), 10100, 6, 5, 0), nullptr);
  // The look comes from the payer: sprite 2 for a littered payment.
  auto& halved = static_cast<Data_Apple&>(*Drop_Massage_Apple(*world, at(0, 0), 10100, 0, 20, 2));
  // The last argument of the drop was 2 and is used as the index into apple_sprite.
  EXPECT_EQ(halved.object().get_component<engine::SpriteRenderer>()->sprite, halved.apple_sprite[2]);
}

TEST_F(FloorTest, TheFirstAppleTapOfTheFirstServiceSendsEveryChuruAndOpensTheRestChapterOnce) {
  // Brings back the first service alone, while the other chapters stay done.
  boot_layer(*world).set_Tutorial_Get(TutorialList::Tutorial_Working, 0);
  auto& a = apple(10100, 0, 10, -1.35, 2.0);
  auto& b = apple(10200, 1, 10, 1.35, 2.0);
  auto* c1 = Drop_Massage_Churu(*world, at(-1.35, 0.2), 10300, 2);
  auto* c2 = Drop_Massage_Churu(*world, at(1.35, 0.2), 10400, 3);
  settle();
  // An ordinary apple tap takes just its own batch. During this chapter it also sends the churu of
  // other tables, here ids 10300 and 10400, for a sum of 2.
  tap(a.object());
  EXPECT_TRUE(c1->flying());
  EXPECT_TRUE(c2->flying());
  EXPECT_EQ(items().All_Churu_Value, 2);
  EXPECT_EQ(tutorial_shown(), 160);
  EXPECT_EQ(boot_layer(*world).Tutorial_Get(TutorialList::Tutorial_Working), 1);
  // The dialogue is closed first, so the 0 after the second tap shows that the chapter was not
  // opened again. It was marked done during the first tap.
  hide_tutorial();
  tap(b.object());
  EXPECT_EQ(tutorial_shown(), 0);
  EXPECT_EQ(analytics->count("Tutorial8_FirstRecollect"), 1);
}

// The Aily wool quest's count on the spa's own tables: quest_line_test.
TEST_F(FloorTest, WoolCreditsAndItsCollectAllTextNeedsTheSalon) {
  Drop_Hair_Wool(*world, at(0, 1), 20200, 0, 7);
  settle();
  items().GetAll_Wool();
  EXPECT_TRUE(texts_shown().empty());  // the camera shows the massage room
  // The text depends on the room in view, but the credit does not: the 7 wool arrive although no
  // text was shown.
  run(0.7);
  EXPECT_EQ(rm().Value_Wool, 7);
}

// ---- Litter ----

TEST_F(FloorTest, LitterGrowsOfflineByWholeHalfHoursUpToFive) {
  struct Case {
    int start;
    double away;
    int count;
  };
  // Each full 1800 s adds one pile and the total is held at 5. So 5399 s give 2, a start of 4 with
  // 5400 s would give 7 but ends at 5, and a negative absence changes nothing.
  for (const Case& c : {Case{0, 1799, 0}, Case{0, 1800, 1}, Case{0, 5399, 2}, Case{0, 9000, 5}, Case{0, 10800, 5},
                        Case{0, 1e9, 5}, Case{4, 5400, 5}, Case{2, -4000, 2}}) {
    SCOPED_TRACE(c.away);
    // Both inputs are set anew for each row because the call writes its result back into the saved
    // count.
    user().UserData_Trash_Count = c.start;
    tm().offline_time = c.away;
    items().OfflineTime_Trash();
    EXPECT_EQ(user().UserData_Trash_Count, c.count);
  }
  // Before the opening tutorial's end the count becomes 0 and no pile shows.
  boot_layer(*world).set_Tutorial_Get(TutorialList::Tutorial_Complete, 0);
  user().UserData_Trash_Count = 4;
  // With the tutorial complete, 4 piles and two half hours would end at the cap of 5. Here the
  // saved count is wiped instead.
  tm().offline_time = 3600;
  items().Initialize_Trash();
  EXPECT_EQ(user().UserData_Trash_Count, 0);
  EXPECT_EQ(items().Check_Trash_Count(), 0);
}

TEST_F(FloorTest, TheTimerStopsAtFivePilesAndCleaningCountsAndNeverGoesBelowZero) {
  user().UserData_Trash_Count = 0;
  // Shortens the timer's period to one second, so five piles come within 5.5 s.
  items().Trash_CreateTime = 1;
  run(5.5);
  EXPECT_EQ(user().UserData_Trash_Count, 5);
  EXPECT_EQ(items().Check_Trash_Count(), 5);
  EXPECT_TRUE(items().Check_Trash());
  run(2);  // fires without a pile
  EXPECT_EQ(items().Check_Trash_Count(), 5);

  Data_Trash* pile = nullptr;
  for (auto* o : pool().List_Item_Trash)
    if (o->active_in_hierarchy()) pile = o->get_component<Data_Trash>();
  pile->trash_type = ItemManager::kDetectiveTrioType;
  pile->object().set_position({-1, -3.2, 0});  // in the camera's view
  // Daily quests count only once accepted; without this the daily count below would not move.
  accept_daily(7);
  // Baselines are taken just before the tap, so each later check shows the single cleaning's
  // effect.
  const int report34 = report(34), cleaned = achievement(7), daily_cleaned = daily(7);
  tap(pile->object());
  EXPECT_FALSE(pile->object().active_self());
  EXPECT_EQ(user().UserData_Trash_Count, 4);
  EXPECT_EQ(report(34), report34 + 1);
  EXPECT_EQ(achievement(7), cleaned + 1);
  EXPECT_EQ(daily(7), daily_cleaned + 1);
  int clouds = 0;  // the cleaned pile's puff
  if (auto* fx = Pooling_PublicEffect::instance(*world))
    for (auto* p : fx->List_Effect_Cloud) clouds += p->active_self() ? 1 : 0;
  EXPECT_EQ(clouds, 1);
  // A little more than one period: cleaning freed a place below the cap, and the timer fills it
  // again.
  run(1.01);
  EXPECT_EQ(items().Check_Trash_Count(), 5);

  // Five piles are still showing, so Check_Trash must go by the saved count. It turns true at 3.
  user().UserData_Trash_Count = 2;
  EXPECT_FALSE(items().Check_Trash());
  user().UserData_Trash_Count = 3;
  EXPECT_TRUE(items().Check_Trash());
  user().UserData_Trash_Count = 0;
  // Cleaning with a count of 0 must leave it at 0 instead of going to -1.
  pile->Clean_Trash();
  EXPECT_EQ(user().UserData_Trash_Count, 0);
}

TEST_F(FloorTest, APileBeforeTheLitterChapterLiesInTheMassageRoomAndOpensTheChapter) {
  boot_layer(*world).set_Tutorial_Get(TutorialList::Tutorial_Trash, 0);
  user().UserData_Trash_Count = 0;
  auto* camera = ScreenControl::instance(*world);
  ASSERT_NE(camera, nullptr);
  const int moves = camera->moves_started();
  for (int i = 0; i < 3; ++i) {
    // Closing the dialogue before each pile shows that every one opens the chapter afresh: opening
    // it does not mark it done.
    hide_tutorial();
    items().Create_Trash_CurrentTime();
    EXPECT_EQ(tutorial_shown(), 210);
  }
  EXPECT_EQ(camera->moves_started() - moves, 3);  // each pile brings the camera to the massage room
  EXPECT_EQ(camera->Room_Num, 0);
  for (auto* o : pool().List_Item_Trash) {
    if (!o->active_in_hierarchy()) continue;
    // The place varies within these bounds, so the loop checks a range and skips pooled piles that
    // are not showing.
    EXPECT_GE(o->position().x, -2.5);
    EXPECT_LE(o->position().x, -0.3);
    EXPECT_GE(o->position().y, -4.5);
    EXPECT_LE(o->position().y, -4.0);
  }
}

}  // namespace
}  // namespace pawspa::testing
