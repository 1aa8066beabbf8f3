#pragma once
// The store window's items: the booster pack, and the apple and wool packs (one template over the
// tab). An item takes its row and amount only at a refresh (opening, a purchase in its tab, the
// end of a booster time or a cool-down) and does nothing on its step before the first one.
#include <string>

#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/services/store_rows.h"

namespace pawspa {

enum class StoreColumn { apple, wool };

template <StoreColumn Column>
class UI_Store_Item : public engine::Component {
 public:
  static constexpr int kFreeGift = 4;  // the pack without an ad, limited per day

  int id = 0;
  engine::Label* Store_Price = nullptr;
  engine::Label* Store_Value = nullptr;
  engine::GameObject* First_Buy = nullptr;
  engine::Label* Prev_Store_Value = nullptr;  // designed, never written
  engine::GameObject* Btn_Buy = nullptr;
  engine::Label* AD_Count = nullptr;
  int value = 0;
  bool isOpen = false;
  // The honor gate of apple packs 1, 2 and 3 (the locked and the unlocked look).
  engine::GameObject* noEnoughHonor = nullptr;
  engine::GameObject* EnoughHonor = nullptr;
  int honor_low = 300;
  int honor_mid = 500;
  int honor_high = 800;
  std::string appStr = "apple_";
  std::string woolStr = "wool_";

  // The row taken at the last refresh (looked up afresh, so a reloaded table leaves nothing stale).
  Data_Store* data_store() const;
  void Refresh_item();
  void Buy_Item();
  void Purchase_Failed();
  void NotEnoughHonor();
  // The honor the item needs (apple packs 1 to 3), else 0.
  int honor_needed() const;
  bool locked() const;

 protected:
  void awake() override;
  void fixed_update(double dt) override;
};

using UI_Store_Item_Apple = UI_Store_Item<StoreColumn::apple>;
using UI_Store_Item_Wool = UI_Store_Item<StoreColumn::wool>;

// The booster pack: its price while it does not run, its countdown while it runs. Its button only
// clicks: nothing in the window starts a booster.
class UI_Store_Item_BoosterPack final : public engine::Component {
 public:
  std::string iap_price;  // the text shown while the booster does not run (empty: the row's price key)
  engine::Label* Store_Price = nullptr;
  engine::GameObject* Btn_Buy = nullptr;
  bool isOpen = false;

  Data_Store* data_store() const;
  void Refresh_item();
  void Buy_Item();
  void Purchase_Failed();

 protected:
  void awake() override;
  void fixed_update(double dt) override;
};

// A label that shows another label's text, copied every frame.
class GetIAPPrice final : public engine::Component {
 public:
  engine::Label* iapPrice = nullptr;

 protected:
  void update(double dt) override;
};

// The store's pack rows of a tab, or null before the tables are loaded.
std::vector<Data_Store>* store_packs(engine::World& world, StoreColumn column);
// The amount a pack's row gives as its item's refresh sets it (0 for a kind without an amount or
// a free gift at its limit).
int pack_value(engine::World& world, StoreColumn column, const Data_Store& row);

}  // namespace pawspa
