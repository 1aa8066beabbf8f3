// The store's timers on the shipped store rows: the offline catch-up shortens the booster and
// entry 0 of each list (a time that would fall below 0 is left at 0.1 s for play to end), the
// fixed step runs every cool-down down and ends it with its save, badge and window refresh, and
// the wool ad waits for the hair salon.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/core/resources_manager.h"
#include "game/core/time_manager.h"
#include "game/core/game_events.h"
#include "game/services/store_manager.h"
#include "game/services/ui_store.h"
#include "game/progression/spa_fixture.h"

namespace pawspa::testing {
namespace {

class StoreTimers : public SpaFixture {
 protected:
  Json_Store& store() { return tables().store; }
  StoreManager& sm() { return *StoreManager::instance(*world); }
  // The store button's red dot on the currency bar.
  bool badge() {
    auto* notice = ResourcesManager::instance(*world)->Store_Notice;
    return notice && notice->active_self();
  }
  void offline(double seconds) {
    TimeManager::instance(*world)->offline_time = seconds;
    sm().Check_OfflineTime();
  }
};

TEST_F(StoreTimers, OfflineTimeShortensTheBoosterAndTheFirstPacks) {
  struct Case {
    double remaining, offline, left;
  } cases[] = {{100, 40, 60}, {100, 100, 0}, {100, 250, 0.1}, {0, 50, 0}};  // exactly 0 is not below 0
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offline);
    store().Data_BoosterPack.Shop_Remaintime = c.remaining;
    store().List_Data_Store_Apple[0].Shop_Remaintime = c.remaining;
    store().List_Data_Store_Apple[1].Shop_Remaintime = c.remaining;
    store().List_Data_Store_Wool[0].Shop_Remaintime = c.remaining;
    offline(c.offline);
    EXPECT_DOUBLE_EQ(store().Data_BoosterPack.Shop_Remaintime, c.left);
    EXPECT_DOUBLE_EQ(store().List_Data_Store_Apple[0].Shop_Remaintime, c.left);
    EXPECT_DOUBLE_EQ(store().List_Data_Store_Wool[0].Shop_Remaintime, c.left);
    EXPECT_DOUBLE_EQ(store().List_Data_Store_Apple[1].Shop_Remaintime, c.remaining);  // entries 1 to 3 wait for play
    EXPECT_DOUBLE_EQ(saved("JsonData_20_Shop")[0].value("Shop_Remaintime", -1.0), c.left);
  }
}

TEST_F(StoreTimers, ABoosterCaughtUpToItsEndRunsOutInTheNextTenthOfASecond) {
  gm().isGameInitialize = true;
  auto& window = world->create_object("UI_Store").add_component<UI_Store>();
  store().Data_BoosterPack.Shop_Remaintime = 30;
  offline(3600);
  EXPECT_DOUBLE_EQ(store().Data_BoosterPack.Shop_Remaintime, 0.1);
  EXPECT_TRUE(Check_BoosterPack(*world));
  settle();
  std::filesystem::remove(save_file("JsonData_20_Shop"));
  EXPECT_FALSE(window.isOpen);

  run(0.05);
  EXPECT_TRUE(Check_BoosterPack(*world));
  run(0.1);
  EXPECT_FALSE(Check_BoosterPack(*world));
  EXPECT_DOUBLE_EQ(store().Data_BoosterPack.Shop_Remaintime, 0);
  EXPECT_TRUE(window.isOpen);  // refreshed by the end
  window.Close_Popup();
  EXPECT_DOUBLE_EQ(saved("JsonData_20_Shop")[0].value("Shop_Remaintime", -1.0), 0);
  // Nothing starts it again.
  run(5);
  EXPECT_FALSE(Check_BoosterPack(*world));
  EXPECT_FALSE(window.isOpen);  // not refreshed again
}

TEST_F(StoreTimers, CooldownsEndWithTheBadgeAndTheWoolAdWaitsForTheSalon) {
  gm().isGameInitialize = true;
  store().List_Data_Store_Apple[0].Shop_Remaintime = 1;
  store().List_Data_Store_Apple[2].Shop_Remaintime = 2;
  store().List_Data_Store_Wool[0].Shop_Remaintime = 1;
  tables().user_data.UserData.UserData_Hair_Open = 0;
  run(0.5);
  EXPECT_FALSE(sm().isAppleAdAble);
  EXPECT_FALSE(sm().isWoolAdAble);
  EXPECT_FALSE(badge());
  run(1);
  EXPECT_TRUE(sm().isAppleAdAble);
  EXPECT_FALSE(sm().isWoolAdAble);  // the salon is closed: the badge is the apple's alone
  EXPECT_DOUBLE_EQ(store().List_Data_Store_Wool[0].Shop_Remaintime, 0);
  EXPECT_TRUE(badge());
  run(1);
  EXPECT_DOUBLE_EQ(store().List_Data_Store_Apple[2].Shop_Remaintime, 0);

  tables().user_data.UserData.UserData_Hair_Open = 1;
  run(0.1);
  EXPECT_TRUE(sm().isWoolAdAble);
  // A running apple cool-down clears the apple flag; the wool flag keeps the badge up.
  store().List_Data_Store_Apple[0].Shop_Remaintime = 10;
  run(0.1);
  EXPECT_FALSE(sm().isAppleAdAble);
  EXPECT_TRUE(badge());
}

TEST_F(StoreTimers, NothingRunsBeforeTheGameIsInitialised) {
  ASSERT_FALSE(gm().isGameInitialize);  // the opening tutorial is due
  store().Data_BoosterPack.Shop_Remaintime = 1;
  run(2);
  EXPECT_DOUBLE_EQ(store().Data_BoosterPack.Shop_Remaintime, 1);
  EXPECT_FALSE(sm().isAppleAdAble);
}

TEST_F(StoreTimers, ASavedAppleRowOfAnUnknownIndexIsIgnored) {
  nlohmann::json rows = nlohmann::json::array();
  rows.push_back({{"index", 100}, {"Shop_Buy_Count", 0}, {"Shop_Remaintime", 5.5}, {"Shop_Cooltime", 1800}});
  rows.push_back({{"index", 119}, {"Shop_Buy_Count", 9}, {"Shop_Remaintime", 7}, {"Shop_Cooltime", 600}});
  rows.push_back({{"index", 111}, {"Shop_Buy_Count", 2}, {"Shop_Remaintime", 0}, {"Shop_Cooltime", 0}});
  store().localJson = rows;
  store().Load_Json_Store();
  std::vector<int> indexes;
  for (const auto& r : store().List_Data_Store_Apple) indexes.push_back(r.index);
  EXPECT_EQ(indexes, (std::vector<int>{110, 111, 112, 113, 114}));
  EXPECT_EQ(store().List_Data_Store_Apple[1].Shop_Buy_Count, 2);
  EXPECT_DOUBLE_EQ(store().Data_BoosterPack.Shop_Remaintime, 5.5);
}

}  // namespace
}  // namespace pawspa::testing
