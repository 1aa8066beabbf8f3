// The sales stand on the shipped tables: the half-hourly offline sales, the uniform pick among the
// filled slots, the last wig emptying its slot and display, the boosted offline price and its
// pickup by the stand, the price credited when every pickup is out, and the tap on a stand
// without an owned look.
#include <gtest/gtest.h>

#include <map>

#include "engine/ui/popup.h"
#include "game/core/game_manager.h"
#include "game/core/object_pools.h"
#include "game/core/pickup.h"
#include "game/core/resources_manager.h"
#include "game/core/time_manager.h"
#include "game/progression/spa_fixture.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/facility/ui_facility.h"

namespace pawspa::testing {
namespace {

// Plays absences against the stand by writing slot rows straight into the shared table, setting
// the seconds away and running the offline check by hand. Results are read back from the slot
// rows, the room's displays, the pickups switched on in the pool and the apple balance. A slot
// counts as empty when its wig id is -1 and its count 0. Slot rows and pickups carry over from one
// absence to the next within a test, so later expectations build on earlier sales.
class SaleStand : public SpaFixture {
 protected:
  void SetUp() override {
    SpaFixture::SetUp();
    engine::popups(*world).hide_all();
    salon().Cheat_HairOpen();
    // The sale price depends on the wig's level, so one level for all rows gives known prices,
    // such as 400 for wig 100.
    for (auto& wig : tables().hair_wig.List_Hair_Wig) wig.Hair_Wig_Lv = 1;
  }
  HairManager& salon() { return *HairManager::instance(*world); }
  Data_Hair_SaleStand& stand() { return *salon().stand(); }
  std::vector<Data_Salestand>& slots() { return tables().salestand_item.List_Salestand_Item; }
  void fill(std::size_t k, int id, int count) { slots().at(k) = {static_cast<int>(k), id, count}; }
  // Adds up the counts whatever the ids, so the difference before and after an absence is the
  // number of wigs sold.
  int wigs_on_stand() {
    int n = 0;
    for (const auto& s : slots()) n += s.Salestand_Item_Value;
    return n;
  }
  // The seconds replace the previous absence and do not add to it, and no world time passes.
  void away(double seconds) {
    TimeManager::instance(*world)->offline_time = seconds;
    stand().Check_OfflineSale();
  }
  // Pooled objects stay in the list when not in use, so only the active ones are pickups lying in
  // the room.
  std::vector<Data_Apple_OfflineSaleWig*> lying() {
    std::vector<Data_Apple_OfflineSaleWig*> out;
    for (auto* o : Pooling_Item::instance(*world)->List_Item_AppleOfflineSaleWig)
      if (o->active_self()) out.push_back(o->get_component<Data_Apple_OfflineSaleWig>());
    return out;
  }
};

TEST_F(SaleStand, EveryFullHalfHourAwaySellsOneWigAndTheLastWigEmptiesItsSlot) {
  fill(0, 100, 5);
  fill(3, 101, 5);
  stand().Check_WigStand();
  // Whole half hours count and the rest is dropped: 5399 / 1800 is just under 3, so 2 wigs are
  // sold.
  const std::pair<double, int> cases[] = {{1799, 0}, {1800, 1}, {5399, 2}, {0, 0}};
  for (auto [seconds, sold] : cases) {
    const int before = wigs_on_stand();
    away(seconds);
    EXPECT_EQ(before - wigs_on_stand(), sold) << seconds;
  }
  EXPECT_EQ(tables().hair_wig.List_Hair_Wig.at(0).Hair_Wig_Value, 0) << "the stock is not touched";
  // The cases sold 3 wigs in all, so slot 0 keeps at least 2 of its 5 however the picks fell, and
  // its display must be on.
  ASSERT_TRUE(stand().Wig_Stand.at(0)->active_self());
  EXPECT_FALSE(stand().Wig_Stand.at(1)->active_self());

  // A long absence sells what there is and stops.
  away(1800 * 50);
  // 7 wigs are left for 50 half hours, so the sales run out of wigs long before they run out of
  // time.
  EXPECT_EQ(wigs_on_stand(), 0);
  for (std::size_t k : {0u, 3u}) {
    EXPECT_EQ(slots()[k].Salestand_Item_Index, -1) << k;
    EXPECT_EQ(slots()[k].Salestand_Item_Value, 0) << k;
    EXPECT_FALSE(stand().Wig_Stand.at(k)->active_self()) << k;
  }
  EXPECT_EQ(saved("JsonData_10_Salestand_Item").at(3).at("Salestand_Item_Index"), -1);
  // One pickup per wig sold: 3 from the cases and 7 from the long absence.
  EXPECT_EQ(lying().size(), 10u);
}

TEST_F(SaleStand, EachFilledSlotIsPickedAlikeWhateverItsCount) {
  for (std::uint64_t s : {1u, 7u, 42u}) {
    seed = s;
    // Run again after the seed is set, so that each round starts from its own seed.
    SetUp();
    // Each count is far above the 300 sales, so no slot runs empty and drops out. Slot 2 holds
    // 3000 of the 5000 wigs: a pick weighted by count would choose it about 180 times, well
    // outside the bounds below.
    fill(1, 100, 1000);
    fill(2, 102, 3000);
    fill(5, 104, 1000);
    std::map<std::size_t, int> picks;
    for (int n = 0; n < 300; ++n) {
      const auto before = slots();
      stand().Buy_Wig();
      for (std::size_t k = 0; k < before.size(); ++k)
        if (slots()[k].Salestand_Item_Value != before[k].Salestand_Item_Value) ++picks[k];
    }
    for (std::size_t k : {1u, 2u, 5u}) {
      // An even pick gives about 100 per slot with a standard deviation near 8, so 30 either way
      // leaves room for chance.
      EXPECT_GT(picks[k], 70) << "seed " << s << " slot " << k;
      EXPECT_LT(picks[k], 130) << "seed " << s << " slot " << k;
    }
    // The loop above has already created the keys 1, 2 and 5, so a size of 3 means that no empty
    // slot was sold from.
    EXPECT_EQ(picks.size(), 3u);
  }
}

TEST_F(SaleStand, AnOfflineSaleIsBoostedAndDropsItsApplesByTheStand) {
  fill(2, 101, 1);
  for (auto& wig : tables().hair_wig.List_Hair_Wig)
    if (wig.index == 101) wig.Hair_Wig_Lv = 0;  // sells for 850
  tables().store.Data_BoosterPack.Shop_Remaintime = 1000;
  gm().BoostTime = 100;
  away(1800);
  // The sold wig can still be read after the sale has taken the last one from its slot.
  EXPECT_EQ(stand().GetData_BuyWig().index, 101);
  const auto apples = lying();
  ASSERT_EQ(apples.size(), 1u);
  // With both boosts running the price is fourfold: 850 x 4 = 3400.
  EXPECT_EQ(apples[0]->value, 3400);
  EXPECT_EQ(apples[0]->image_num, 1);
  const engine::Vec3 anchor = stand().OfflineApple_Pos->position();
  EXPECT_NEAR(apples[0]->landing.y, anchor.y - 0.2, 1e-9);
  EXPECT_LE(std::abs(apples[0]->landing.x - anchor.x), 0.7 + 1e-9);

  // A wig id the wig table lacks sells as the default row: 200 apples, plain.
  tables().store.Data_BoosterPack.Shop_Remaintime = 0;
  gm().BoostTime = 0;
  fill(0, 999, 1);
  away(1800);
  EXPECT_EQ(stand().GetData_BuyWig().index, 0);
  ASSERT_EQ(lying().size(), 2u);
  // The sum is compared because the pool's order need not be the order of the sales: 3400 + 200 =
  // 3600.
  EXPECT_EQ(lying()[1]->value + lying()[0]->value, 3600);
}

TEST_F(SaleStand, WithEveryPickupOutTheSaleIsCreditedAtOnce) {
  // Takes the whole pool beforehand, so the sale finds no free pickup to drop.
  for (auto* o : Pooling_Item::instance(*world)->List_Item_AppleOfflineSaleWig) o->set_active(true);
  fill(4, 100, 1);
  auto& money = *ResourcesManager::instance(*world);
  const int apples = money.Value_Apple;
  away(1800);
  EXPECT_EQ(slots()[4].Salestand_Item_Index, -1);
  EXPECT_EQ(money.Value_Apple, apples + 400);
}

TEST_F(SaleStand, ATapWithoutAnOwnedLookOpensTheShopAtTheStandAndEveryReleaseUnselects) {
  ASSERT_EQ(tables().user_data.UserData.UserData_Hair_Salestand_Open, 2);
  ASSERT_FALSE(stand().isEnable);
  gm().isGameInitialize = true;
  engine::PointerEvent e;
  e.over = true;
  stand().on_pointer_down(e);
  EXPECT_EQ(gm().Select_Guest, &stand().object());
  stand().on_pointer_up(e);
  // The release clears the selection even though it also opens a window.
  EXPECT_EQ(gm().Select_Guest, nullptr);
  ASSERT_TRUE(engine::popups(*world).is_visible("UI-Popup_Facility"));
  const auto shops = world->find_components<UI_Facility>();
  ASSERT_EQ(shops.size(), 1u);
  EXPECT_EQ(shops[0]->tab(), 1);

  // Owned, the stand window opens, and the stand is not left selected.
  engine::popups(*world).hide_all();
  // The purchase sets isEnable, and the same tap then leads to the stand window instead of the
  // shop.
  stand().Buy_SaleStand();
  EXPECT_TRUE(stand().isEnable);
  stand().on_pointer_down(e);
  stand().on_pointer_up(e);
  EXPECT_EQ(gm().Select_Guest, nullptr);
  EXPECT_TRUE(engine::popups(*world).is_visible("UI-Popup_Salestand"));
}

}  // namespace
}  // namespace pawspa::testing
