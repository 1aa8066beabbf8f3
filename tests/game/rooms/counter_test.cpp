// The checkout counter on the shipped tables, in a game whose tutorial is done: the rate from the
// owned decorations, the income every minute up to the capacity, the catch-up in whole minutes
// (in 64 bits), the marker, the taps, and the reward popup's collect and ad paths with the flyers.
#include <gtest/gtest.h>

#include "engine/ui/input.h"
#include "engine/ui/popup.h"
#include "engine/ui/render.h"
#include "game/core/boot_layer.h"
#include "game/core/item_manager.h"
#include "game/core/object_pools.h"
#include "game/core/resources_manager.h"
#include "game/core/time_manager.h"
#include "game/progression/spa_fixture.h"
#include "game/progression/ui_popup_attendance.h"
#include "game/rooms/counter/data_counter.h"
#include "game/rooms/counter/data_counter_reward_apple.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/rooms/counter/ui_popup_counter_reward.h"
#include "game/services/pay_health.h"
#include "game/services/sdk_manager.h"
#include "platform/fake/fake_channel_activity.h"

namespace pawspa::testing {
namespace {

// Boots a game past its tutorial and follows the counter's stored apples from income to the
// player's balance. The tests write ownership and ability straight into the live tables, move time
// by running frames or by setting an offline span, and compare the stored amount with the record
// and, in the income tests, with the save file. The tap tests go through the camera and the
// pointer input, and collected apples reach the balance only after pooled flyers have landed, so
// those tests run a few seconds before reading it. Ownership has to be laid down before income is
// measured, because the shipped rows would otherwise add to the rate.
class Counter : public SpaFixture {
 protected:
  void SetUp() override {
    SpaFixture::SetUp();
    auto& boot = boot_layer(*world);
    // The flags are set, saved and settled before the start below, so play begins with the
    // tutorial already finished.
    for (int i = 0; i < kTutorialListCount; ++i) boot.set_Tutorial_Get(static_cast<TutorialList>(i), 1);
    boot.Save_Json_Tutorial();
    settle();
    // A fixed moment, well away from midnight, gives each run the same calendar day.
    start(engine::DateTime::from_civil_or_min({2024, 6, 15, 15, 10, 0}));
    ASSERT_TRUE(gm().isGameInitialize);
    if (auto* notice = health::instance(*world); notice && notice->shown()) notice->YesBtn();  // the first-run notice
    engine::popups(*world).hide(UI_Popup_Attendance::kPopup);  // the start of play's attendance board
  }

  Data_Counter& counter() { return *MassageManager::instance(*world)->Object_Counter->get_component<Data_Counter>(); }
  // Returned by reference, so a test's assignment changes the live record itself.
  std::int32_t& stored() { return tables().user_data.UserData.UserData_Counter_Apple; }
  // Settles first so that pending writes reach the file. A failed read gives -1, which cannot
  // equal an expected amount, since those are zero or more.
  int saved_stored() {
    settle();
    auto r = read_save_file(save_file("JsonData_00_UserData"),
                            world->settings().get_string(JsonManager::kSaveKeySetting), SaveShape::object);
    return r.status == SaveReadStatus::ok ? r.json["UserData_Counter_Apple"].get<int>() : -1;
  }

  // Nothing of the fourteen lists owned, then one owned rug of `rate` and one owned counter of
  // `capacity` (none when 0).
  void rows(int rate, int capacity) {
    // Clears ownership only. Abilities and equipped flags keep their values, so a test that owns a
    // further row must also set its ability if the exact rate matters. With rows(20, 50) the
    // counter earns 20 a minute and holds 50.
    for (auto list : Json_MassageObject::kLists)
      for (auto& r : tables().massage_object.*list) r.Massage_get = 0;
    for (auto list : Json_Hair_Object::kLists)
      for (auto& r : tables().hair_object.*list) r.Hair_get = 0;
    for (auto list : Json_Rest_Object::kLists)
      for (auto& r : tables().rest_object.*list) r.Restroom_get = 0;
    auto& rug = tables().massage_object.List_Massage_Rug[0];
    rug.Massage_get = 1;
    rug.Massage_add_ability = rate;
    auto& c = tables().massage_object.List_Massage_Counter[0];
    c.Massage_get = capacity > 0 ? 1 : 0;
    c.Massage_add_ability = capacity;
  }

  // Calls the catch-up directly and runs no frame, so anything that changes comes from the offline
  // span and not from play.
  void away(double seconds) {
    TimeManager::instance(*world)->offline_time = seconds;
    counter().Check_Offline_Apple();
  }

  // Press and release happen at the same screen point but in separate frames, so the input sees a
  // whole click.
  void tap_counter() {
    const auto* cam = engine::Camera::main_camera(*world);
    const auto p = cam->world_to_screen({counter().object().position().x, counter().object().position().y});
    engine::input(*world).pointer_down(p);
    world->frame(kFrame);
    engine::input(*world).pointer_up(p);
    world->frame(kFrame);
  }
  // The window is handed out only while it is visible, so null means closed.
  UI_Popup_CounterReward* popup() {
    return engine::popups(*world).is_visible(Data_Counter::kPopup) ? UI_Popup_CounterReward::instance(*world) : nullptr;
  }
  std::vector<engine::GameObject*>& flyers() { return Pooling_Item::instance(*world)->List_Item_CounterReward_Apple; }
  // The apples-earned count of the first open achievement row with room for `amount` more.
  Data_Achievement* apples_earned_row(int amount) {
    // A row without room is passed over, since its count could not grow by the full amount: 50 of
    // 100 cannot take 120. Null when no row fits, and the caller then leaves its achievement check
    // out.
    for (auto& r : tables().achievement_quest.List_Achievement_Quest)
      if (r.Achievement_Quest_Type == 1 && r.Achievement_Quest_Complete == 0 &&
          r.Achievement_Quest_Count + amount <= r.Achievement_Quest_Max_Count)
        return &r;
    return nullptr;
  }
};

// Owns the first variant of a slot list, with that ability.
template <class Row>
void own(std::vector<Row>& list, std::int32_t Row::*owned, std::int32_t Row::*ability, int value) {
  // The member pointers let one helper serve the three row types, whose columns have different
  // names. The list must not be empty.
  list[0].*owned = 1;
  list[0].*ability = value;
}

TEST_F(Counter, TheRateCountsOwnedDecorationsOfTheFourteenListsOnly) {
  rows(0, 2000);
  auto& m = tables().massage_object;
  // Ownership moves from the first rug to the second, which is not equipped, so a rate of 7 shows
  // that owning is enough.
  m.List_Massage_Rug[0].Massage_get = 0;
  m.List_Massage_Rug[1].Massage_get = 1;  // owned, not equipped
  m.List_Massage_Rug[1].Massage_set = 0;
  m.List_Massage_Rug[1].Massage_add_ability = 7;
  EXPECT_EQ(counter().Get_AppleValue(), 7);
  // Owned variants that earn nothing here: a table, a counter, the lamp, the train, a chair, the
  // sales stand and a cushion.
  using M = Data_MassageObject;
  using H = Data_HairObject;
  using R = Data_RestObject;
  own(m.List_Massage_Table_01, &M::Massage_get, &M::Massage_add_ability, 1000);
  // Only ownership is written here; this counter keeps its shipped ability, which must stay out of
  // the rate as well.
  m.List_Massage_Counter[1].Massage_get = 1;
  auto& h = tables().hair_object;
  for (auto* list : {&h.List_Hair_Lamp, &h.List_Hair_Train, &h.List_Hair_Chair_01, &h.List_Hair_SaleStand})
    own(*list, &H::Hair_get, &H::Hair_add_ability, 1000);
  auto& rest = tables().rest_object;
  own(rest.List_Rest_Cushion_01, &R::Restroom_get, &R::Restroom_add_ability, 1000);
  // Had one of the 1000s slipped in, the rate would be 1007 or more.
  EXPECT_EQ(counter().Get_AppleValue(), 7);
  // A mirror and a face rug do count.
  own(h.List_Hair_Mirror_03, &H::Hair_get, &H::Hair_add_ability, 30);
  own(rest.List_Rest_FaceRug, &R::Restroom_get, &R::Restroom_add_ability, 400);
  // 7 from the rug, 30 from the mirror and 400 from the face rug.
  EXPECT_EQ(counter().Get_AppleValue(), 437);
}

TEST_F(Counter, EveryMinuteOfPlayAddsTheRateUpToTheCapacityAndSaves) {
  rows(20, 50);
  stored() = 0;
  counter().AppleTime = 0;
  // Stops half a second short of the minute, so nothing may have been added yet.
  run(59.5);
  EXPECT_EQ(stored(), 0);
  EXPECT_GT(counter().AppleTime, 59);
  // At 20 a minute the third step would reach 60 and is cut to 50, and the fourth finds the
  // counter full.
  for (int expected : {20, 40, 50, 50}) {
    // The first pass starts above 59 seconds and needs only 0.6 more. Later passes start just
    // after a minute and need a full 60.
    run(counter().AppleTime < 1 ? 60.0 : 0.6);
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(saved_stored(), expected);
    EXPECT_LT(counter().AppleTime, 1.0);
  }
  EXPECT_TRUE(counter().collider_on());
}

TEST_F(Counter, TheCatchUpAddsWholeMinutesInSixtyFourBitsCappedAtTheCapacity) {
  struct Case {
    double seconds;
    int rate, capacity, before, after;
  };
  // 3599 seconds hold 59 whole minutes, so 1180 apples; from 1500 that makes 2680, cut to 2000.
  // Thirty days are 43,200 minutes, and at 50,000 each that is 2,160,000,000, more than 32 bits
  // with a sign can hold. The 1e300 row must end at the capacity although it fits no integer, and
  // a negative span changes nothing.
  const Case cases[] = {
      {59, 20, 2000, 0, 0},           {119, 20, 2000, 0, 20},       {3599, 20, 2000, 0, 59 * 20},
      {3599, 20, 2000, 1500, 2000},   {600, 20, 0, 0, 0},           {30 * 86400.0, 50000, 2000, 0, 2000},
      {30 * 86400.0, 50000, 2000000000, 1999999000, 2000000000}, {1e300, 50000, 2000, 10, 2000},
      {-500, 20, 2000, 30, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    rows(c.rate, c.capacity);
    stored() = c.before;
    // A value other than zero, so that a reset of the timer would show.
    counter().AppleTime = 12;
    away(c.seconds);
    EXPECT_EQ(counter().AppleTime, 12) << "the catch-up leaves the play timer alone";
    EXPECT_EQ(stored(), c.after);
    EXPECT_EQ(saved_stored(), c.after);
  }
}

TEST_F(Counter, WithoutAPictureNothingAccruesInPlayButTheCatchUpStillAdds) {
  rows(20, 2000);
  stored() = 0;
  counter().object().get_component<engine::SpriteRenderer>()->clear_sprite();
  // A few frames pass before the timer is noted, so the comparison covers only time spent without
  // the picture.
  run(0.05);
  const double still = counter().AppleTime;
  run(61);
  EXPECT_EQ(stored(), 0);
  EXPECT_EQ(counter().AppleTime, still);
  EXPECT_FALSE(counter().collider_on());
  // Three whole minutes at 20 give 60, picture or not.
  away(180);
  EXPECT_EQ(stored(), 60);
}

TEST_F(Counter, TheMarkerShowsThePlainNumberFromOneAndHidesAtZero) {
  // With a rate of zero, only the test's own writes change the stored amount.
  rows(0, 2000);
  stored() = 1;
  run(0.05);
  ASSERT_NE(counter().Counter_Apple, nullptr);
  EXPECT_TRUE(counter().Counter_Apple->active_self());
  EXPECT_EQ(counter().Counter_Apple_Value->text(), "1");
  stored() = 0;
  // The marker follows the stored amount as frames run, so it is read only after some have passed.
  run(0.05);
  EXPECT_FALSE(counter().Counter_Apple->active_self());
}

TEST_F(Counter, AClickOpensThePopupOnlyWithSomethingStoredAndOutsideTheTutorial) {
  rows(0, 2000);
  stored() = 0;
  tap_counter();
  EXPECT_EQ(popup(), nullptr);
  EXPECT_EQ(gm().Select_Guest, nullptr);
  stored() = 5;
  // During a story or the tutorial (flags the game manager refreshes each step) a release opens
  // nothing.
  engine::PointerEvent on;
  // The event is built by hand and the handlers are called directly, since a frame between press
  // and release would refresh the flags under test.
  on.over = true;
  for (bool* flag : {&gm().isTutorial, &gm().isStory}) {
    counter().on_pointer_down(on);
    EXPECT_EQ(gm().Select_Guest, &counter().object());
    *flag = true;
    counter().on_pointer_up(on);
    *flag = false;
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(gm().Select_Guest, nullptr);
  }
  // The blocked releases took nothing, so an ordinary tap now finds the same 5 apples.
  tap_counter();
  ASSERT_NE(popup(), nullptr);
  EXPECT_EQ(gm().Select_Guest, nullptr);
  run(0.05);
  EXPECT_EQ(popup()->Text_Value->text(), "<sprite name=\"Icon_Apple\">+ 5");
}

TEST_F(Counter, CollectMovesTheApplesOutAtOncePaysThemOnceAndIncomeDuringTheFlightStays) {
  rows(20, 2000);
  stored() = 120;
  const int apples = tables().user_data.UserData.UserData_Apple;
  // Picked before collecting, with room for all 120, so the count can be compared exactly
  // afterwards.
  Data_Achievement* earned = apples_earned_row(120);
  const int counted = earned ? earned->Achievement_Quest_Count : 0;
  tap_counter();
  ASSERT_NE(popup(), nullptr);
  // Half a second is left to the next income, which therefore falls inside the four seconds run
  // below.
  counter().AppleTime = 59.5;  // the next income lands while the apples fly
  popup()->Btn_Reward->click();
  // The counter is emptied by the click itself, before any frame. Were it emptied on landing, the
  // 20 earned during the flight would be lost.
  EXPECT_EQ(stored(), 0);
  EXPECT_FALSE(engine::popups(*world).is_visible(Data_Counter::kPopup));
  run(4);
  EXPECT_EQ(tables().user_data.UserData.UserData_Apple, apples + 120);
  EXPECT_EQ(stored(), 20) << "the landing leaves the minute's income stored";
  if (earned) {
    EXPECT_EQ(earned->Achievement_Quest_Count, counted + 120);
  }
  // After landing, the flyers must be inactive, back under the pool's panel and on the room's
  // sorting layer, ready for the next burst.
  auto* panel = Pooling_Item::instance(*world)->Panel_CounterReward_Apple;
  for (auto* f : flyers()) {
    EXPECT_FALSE(f->active_self());
    EXPECT_EQ(f->parent(), panel);
    EXPECT_EQ(f->get_component<engine::SpriteRenderer>()->sorting_layer, "Room_Main");
  }
}

TEST_F(Counter, TheAdDoublesAboveTheCapacityAndAnAdNotWatchedLeavesThePopupWithButtonsOff) {
  // A capacity of 150 lies below the doubled 200, so a payment limited by the capacity would show.
  rows(0, 150);
  stored() = 100;
  const int apples = tables().user_data.UserData.UserData_Apple;
  const int report = tables().report.List_Report.at(49).Report_Check_num;
  world->prefs().set_int("TutorialFinish", 1);
  platform::FakeChannelActivity channel;
  // The manager holds a plain pointer to a local object, so it is cleared at the end of the test.
  SdkManager::instance(*world)->jo = &channel;
  tap_counter();
  ASSERT_NE(popup(), nullptr);
  popup()->Btn_ADReward->click();
  // The popup waits for the ad's answer with both buttons off, which keeps a second reward from
  // being started meanwhile.
  ASSERT_NE(popup(), nullptr);
  EXPECT_FALSE(popup()->Btn_Reward->interactable);
  EXPECT_FALSE(popup()->Btn_ADReward->interactable);
  SdkManager::instance(*world)->AndroidCallBackGame(
      R"({"videoType":"RewardAd","videoId":1,"itemDesc":null,"um_Str":"x","result":0})");
  run(0.1);
  ASSERT_NE(popup(), nullptr) << "not watched: the popup stays";
  EXPECT_EQ(stored(), 100);
  popup()->Btn_ADReward->click();
  EXPECT_EQ(stored(), 100) << "a button that is off does nothing";

  // Its close control still closes it; opened again, the window is fresh and the ad is watched.
  popup()->Btn_Close->click();
  ASSERT_EQ(popup(), nullptr);
  tap_counter();
  ASSERT_NE(popup(), nullptr);
  EXPECT_TRUE(popup()->Btn_ADReward->interactable);
  popup()->Btn_ADReward->click();
  SdkManager::instance(*world)->AndroidCallBackGame(
      R"({"videoType":"RewardAd","videoId":1,"itemDesc":null,"um_Str":"x","result":1})");
  EXPECT_EQ(tables().report.List_Report.at(49).Report_Check_num, report + 1);
  // The counter empties and the popup closes within the callback, while the 200 are checked only
  // after the flight.
  EXPECT_EQ(stored(), 0);
  EXPECT_EQ(popup(), nullptr);
  run(4);
  EXPECT_EQ(tables().user_data.UserData.UserData_Apple, apples + 200);
  SdkManager::instance(*world)->jo = nullptr;  // the fake goes with this test
}

TEST_F(Counter, TheFirstStageHopsOutwardsAndDownFromTheDrawnPoint) {
  using F = Data_CounterReward_Apple;
  // The hop moves x by 0.1 away from the middle and y by 0.1 down, whatever the sign of y. An x of
  // exactly 0 goes to the right.
  EXPECT_EQ(F::Hop_Point(0.3, 0.2).x, 0.4);
  EXPECT_DOUBLE_EQ(F::Hop_Point(0.3, 0.2).y, 0.1);
  EXPECT_EQ(F::Hop_Point(0.0, 0.0).x, 0.1);
  EXPECT_DOUBLE_EQ(F::Hop_Point(-0.3, -0.5).x, -0.4);
  EXPECT_DOUBLE_EQ(F::Hop_Point(-0.3, -0.5).y, -0.6);
  // In play each flyer of a burst lands on the HUD apple icon.
  rows(0, 2000);
  stored() = 2000;
  // Starts the burst without the popup, so only the flight is under test.
  ResourcesManager::instance(*world)->Get_CounterReward();
  run(0.05);
  auto* icon = ItemManager::instance(*world)->UI_Apple_Icon;
  auto* f = flyers()[0];
  EXPECT_TRUE(f->active_self());
  EXPECT_EQ(f->parent(), icon);
  EXPECT_EQ(f->get_component<engine::SpriteRenderer>()->sorting_layer, "UI");
  run(0.9);  // the first stage is over; the second starts after the last of 20 or more flyers
  const engine::Vec3 at = f->position();
  // These limits are what the hop makes of points between -0.5 and 0.5 on both axes: x ends 0.1 to
  // 0.6 from the middle, y between -0.6 and 0.4. The 1e-9 absorbs rounding.
  EXPECT_GE(std::abs(at.x), 0.1 - 1e-9);
  EXPECT_LE(std::abs(at.x), 0.6 + 1e-9);
  EXPECT_GE(at.y, -0.6 - 1e-9);
  EXPECT_LE(at.y, 0.4 + 1e-9);
}

}  // namespace
}  // namespace pawspa::testing
