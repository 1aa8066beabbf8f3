/*
 * Drives the store window, settles its purchases and shows the confirmation. A finished purchase
 * enters through Buy_Complete_Apple or Buy_Complete_Wool with the window open, or through the
 * static Buy_Complete_Closed without it. Both paths run settle, which credits the currency and
 * counts the purchase, and then save_store. The open path goes on to refresh the tab's items and
 * hands the settled amount to UI_Store_Confirm. Watched ads are counted in the prefs under keys
 * such as apple_1, which settle writes and the confirmation reads back, so settling has to come
 * first.
 */
#include "game/services/ui_store.h"

#include "engine/text/text_format.h"
#include "engine/ui/design.h"
#include "engine/ui/design_fields.h"
#include "engine/ui/popup.h"
#include "game/core/boot_layer.h"
#include "game/core/resources_manager.h"
#include "game/core/sound_manager.h"
#include "game/save/json_manager.h"
#include "game/tables/saved_tables.h"
#include "game/services/ad_manager.h"
#include "game/services/sdk_manager.h"
#include "game/services/store_manager.h"
#include "game/text/json_text_data.h"

namespace pawspa {

namespace {

constexpr const char* kFreeGiftEvent = "CoinUI_Getcoin_Vclick";

std::string text(engine::World& w, const std::string& key) {
  auto* t = Json_TextData::instance(w);
  return t ? t->GetTextData(key) : key;
}

void show(engine::GameObject* o, bool on) {
  if (o) o->set_active(on);
}

// Adds fn to the Button on the same object as the given part. A null part or an object without a
// Button is passed over, so a design may leave either out.
template <class C>
void on_click(C* part, std::function<void()> fn) {
  if (!part) return;
  if (auto* b = part->object().template get_component<engine::Button>()) b->on_click.add(std::move(fn));
}

// What differs between the two tabs' purchases.
struct ColumnFacts {
  const char* prefix;   // the stored counts of watched ads, "apple_1" ...
  int icon_set;         // the confirmation's amount icons
  int appleOrWool;      // the confirmation's count prefix: 1 apples, 2 wool
};

constexpr ColumnFacts facts(StoreColumn column) {
  return column == StoreColumn::apple ? ColumnFacts{"apple_", 0, 1} : ColumnFacts{"wool_", 1, 2};
}

void credit(engine::World& w, StoreColumn column, int value) {
  auto* r = ResourcesManager::instance(w);
  if (!r) {
    w.log().warning("UI_Store: no currency manager; a store pack of " + std::to_string(value) + " is not credited");
    return;
  }
  if (column == StoreColumn::apple) r->Update_Apple("+", value, 1);
  else r->Update_Wool("+", value);
}

// Settles a purchase of pack `id`: credits it and counts it. `amount_of(id)` gives the pack's
// amount as its item holds it; `passed` is the amount handed in (the apple gift's). Returns the
// amount for the confirmation: the passed value when nothing was paid.
template <class AmountOf>
int settle(engine::World& w, StoreColumn column, const std::array<int, 3>& needed, int id, int passed,
           AmountOf amount_of) {
  int value = passed;
  auto* packs = store_packs(w, column);
  switch (id) {
    case 0:
      value = amount_of(0);
      credit(w, column, value);
      break;
    case 1:
    case 2:
    case 3: {
      const std::string key = facts(column).prefix + std::to_string(id);
      // The ad just watched is included before the test. With needed 3 and a stored 1, n is 2:
      // nothing is credited and 2 is stored. The next ad makes n 3, credits the pack and stores 0,
      // which the confirmation takes as paid.
      int n = w.prefs().get_int(key, 0) + 1;
      if (n >= needed[static_cast<std::size_t>(id - 1)]) {
        value = amount_of(id);
        credit(w, column, value);
        n = 0;
      }
      w.prefs().set_int(key, n);
      break;
    }
    case 4:
      // The wool gift reads its amount again, while the apple gift uses the one passed in. Either
      // must be taken before Shop_Buy_Count goes up, since pack_value gives 0 for a free gift that
      // has reached its limit.
      if (column == StoreColumn::wool) value = amount_of(4);
      credit(w, column, value);
      if (packs && packs->size() > 4) ++(*packs)[4].Shop_Buy_Count;
      if (column == StoreColumn::apple)
        if (auto* sdk = SdkManager::instance(w)) sdk->ShowYouMeng(ADManager::kAnalyticsGroup, kFreeGiftEvent);
      break;
    default: break;
  }
  return value;
}

void save_store(engine::World& w) {
  auto* jm = JsonManager::instance(w);
  if (jm && jm->tables()) jm->tables()->store.Save_Json_Store();
}

int row_amount(engine::World& w, StoreColumn column, int id) {
  auto* packs = store_packs(w, column);
  if (!packs || id < 0 || id >= static_cast<int>(packs->size())) return 0;
  return pack_value(w, column, (*packs)[static_cast<std::size_t>(id)]);
}

}  // namespace

void UI_Store::on_awake() {
  // The wool tab's button is decided once, when the window awakes; a later change of
  // UserData_Hair_Open does not reach it until on_awake runs again.
  if (Button_Wool) show(&Button_Wool->object(), boot_layer(world()).UserData().UserData_Hair_Open == 1);
  show(Button_Restore, false);
  on_click(Button_Apple, [this] { SelectMenu(0); });
  on_click(Button_Wool, [this] { SelectMenu(1); });
  if (auto* b = Btn_Close ? Btn_Close->get_component<engine::Button>() : nullptr)
    b->on_click.add([this] {
      if (auto* s = SoundManager::instance(world())) s->SFX_Sound(kButtonSound);
      engine::popups(world()).hide(kPopup);
    });
}

void UI_Store::fixed_update(double) {
  if (!isOpen) return;
  auto* sm = StoreManager::instance(world());
  show(Apple_Ad_Point, sm && sm->isAppleAdAble);
  show(Wool_Ad_Point, sm && sm->isWoolAdAble);
}

void UI_Store::on_destroy() { Close_Popup(); }

void UI_Store::Open_Store() {
  if (Store_BoostPack) Store_BoostPack->Refresh_item();
  for (auto* item : List_Store_Apple)
    if (item) item->Refresh_item();
  for (auto* item : List_Store_Wool)
    if (item) item->Refresh_item();
  isOpen = true;
}

void UI_Store::SelectMenu(int id) {
  // The click sounds before the id is checked, so an id other than 0 or 1 is heard but leaves both
  // tabs as they are.
  if (auto* s = SoundManager::instance(world())) s->SFX_Sound(kButtonSound);
  if (id != 0 && id != 1) return;
  const bool wool = id == 1;
  const auto sprite = [](engine::Image* tab, const std::vector<std::string>& sprites, bool on) {
    if (tab && sprites.size() >= 2) tab->set_sprite(sprites[on ? 1 : 0]);
  };
  show(Menu_Apple, !wool);
  sprite(Button_Apple, Menu_Apple_Sprite, !wool);
  show(Menu_Wool, wool);
  sprite(Button_Wool, Menu_Wool_Sprite, wool);
}

template <StoreColumn Column>
void UI_Store::buy_complete(int id, int value) {
  engine::World& w = world();
  // Binds this column's list without copying it, which the explicit reference return type ensures.
  // The two lists have different element types, hence if constexpr.
  const auto& items = [this]() -> const auto& {
    if constexpr (Column == StoreColumn::apple) return List_Store_Apple;
    else return List_Store_Wool;
  }();
  const auto amount_of = [&](int k) {
    // The amount set at the item's last refresh is paid as long as the item exists; otherwise the
    // row gives it.
    if (k < static_cast<int>(items.size()) && items[static_cast<std::size_t>(k)])
      return items[static_cast<std::size_t>(k)]->value;
    return row_amount(w, Column, k);
  };
  const auto& needed = Column == StoreColumn::apple ? appleArray : woolArray;
  // Settled before the refresh below, because Refresh_item rewrites the items' values: once a gift
  // reaches its limit its item holds 0, while the local value still has the paid amount for the
  // confirmation.
  value = settle(w, Column, needed, id, value, amount_of);
  save_store(w);
  for (auto* item : items)
    if (item) item->Refresh_item();
  Confirm_Buy(facts(Column).icon_set, value, id, facts(Column).appleOrWool);
}

void UI_Store::Buy_Complete_Apple(int id, int value) { buy_complete<StoreColumn::apple>(id, value); }
void UI_Store::Buy_Complete_Wool(int id, int value) { buy_complete<StoreColumn::wool>(id, value); }

void UI_Store::Buy_Complete_Closed(engine::World& w, StoreColumn column, int id) {
  // With no window there is no appleArray or woolArray to ask, so one ad pays packs 1 to 3, which
  // equals the default of both arrays. A stored count of 0 becomes 1, meets 1 and returns to 0.
  // The passed amount is read before settle raises the gift's count.
  const int value = settle(w, column, {1, 1, 1}, id, row_amount(w, column, id),
                           [&](int k) { return row_amount(w, column, k); });
  save_store(w);
  w.log().info("UI_Store: store pack " + std::string(facts(column).prefix) + std::to_string(id) +
               " paid with the window closed: " + std::to_string(value));
}

void UI_Store::Confirm_Buy(int type, int value, int id, int appleOrWool) {
  auto& popups = engine::popups(world());
  if (!popups.exists(kConfirmPopup)) return;
  engine::Popup* p = popups.show(kConfirmPopup);
  if (auto* confirm = p ? p->window<UI_Store_Confirm>() : nullptr) confirm->Buy_Complete(type, value, id, appleOrWool);
}

void UI_Store::Close_Popup() { isOpen = false; }

// --- Confirmation ----------------------------------------------------------------------------

void UI_Store_Confirm::awake() {
  if (auto* b = Btn_Confirm ? Btn_Confirm->get_component<engine::Button>() : nullptr)
    b->on_click.add([this] {
      if (auto* s = SoundManager::instance(world())) s->SFX_Sound(UI_Store::kButtonSound);
      engine::popups(world()).hide(UI_Store::kConfirmPopup);
    });
}

void UI_Store_Confirm::Buy_Complete(int type, int value, int id, int appleOrWool) {
  engine::World& w = world();
  show(Package_Text, false);
  if (Text_Value) {
    show(&Text_Value->object(), true);
    if (type >= 0 && type < static_cast<int>(Icon_Sets.size())) Text_Value->sprite_set = Icon_Sets[static_cast<std::size_t>(type)];
    auto* texts = Json_TextData::instance(w);
    // Text_Color_Red serves as a format pattern for the number. The fallback inserts it plainly,
    // so 50 appears as + 50 after the icon.
    const std::string red = texts ? texts->Text_Color_Red : std::string("{0}");
    Text_Value->set_text("<sprite=0>+ " + engine::format(red, {value}));
  }
  const std::string* prefix = appleOrWool == 2 ? &woolStr : appleOrWool == 1 ? &appStr : nullptr;
  if (!prefix || !complete_Text) return;
  // settle has already stored the new count, so 0 means the pack was paid just now. It keeps no
  // count for packs 0 and 4, which therefore read the default 0 and get the reward text.
  const int n = w.prefs().get_int(*prefix + std::to_string(id), 0);
  if (n == 0) {
    complete_Text->set_text(text(w, "Shop_Confirm_Reward"));
    return;
  }
  int needed = 1;
  // Only packs 1 to 3 have an entry in the arrays. With needed 3 and a count of 2, the text gives
  // 1 as the number left.
  if (auto* store = UI_Store::instance(w); store && id >= 1 && id <= 3)
    needed = (appleOrWool == 2 ? store->woolArray : store->appleArray)[static_cast<std::size_t>(id - 1)];
  complete_Text->set_text(text(w, "Shop_Confirm_Watched_00") + std::to_string(needed - n) +
                          text(w, "Shop_Confirm_Watched_01"));
}

// --- Design components -----------------------------------------------------------------------

namespace {

template <StoreColumn Column>
void bind_pack(UI_Store_Item<Column>& c, engine::FieldReader& r) {
  // id is bound apart from the optional fields because every row lookup rests on it; at its
  // default an item would act as pack 0.
  ENGINE_FIELDS(r, c, id);
  ENGINE_OPTIONAL_FIELDS(r, c, Store_Price, Store_Value, First_Buy, Prev_Store_Value, Btn_Buy, AD_Count, noEnoughHonor,
                         EnoughHonor, honor_low, honor_mid, honor_high);
}

}  // namespace

void register_store_components(engine::ComponentFactory& f) {
  f.add<UI_Store>("UI_Store", [](UI_Store& c, engine::FieldReader& r) {
    // Fields that are not listed, such as appleArray, woolArray and the prefix strings, keep their
    // values from the class.
    ENGINE_OPTIONAL_FIELDS(r, c, Store_BoostPack, Menu_Apple, Button_Apple, Menu_Apple_Sprite, List_Store_Apple,
                           Apple_Ad_Point, Menu_Wool, Button_Wool, Menu_Wool_Sprite, List_Store_Wool, Wool_Ad_Point,
                           Button_Restore, Btn_Close);
  });
  f.add<UI_Store_Item_Apple>("UI_Store_Item_Apple", bind_pack<StoreColumn::apple>);
  f.add<UI_Store_Item_Wool>("UI_Store_Item_Wool", bind_pack<StoreColumn::wool>);
  f.add<UI_Store_Item_BoosterPack>("UI_Store_Item_BoosterPack",
                                   [](UI_Store_Item_BoosterPack& c, engine::FieldReader& r) {
                                     ENGINE_OPTIONAL_FIELDS(r, c, iap_price, Store_Price, Btn_Buy);
                                   });
  f.add<UI_Store_Confirm>("UI_Store_Confirm", [](UI_Store_Confirm& c, engine::FieldReader& r) {
    ENGINE_OPTIONAL_FIELDS(r, c, Icon_Sets, Text_Value, Package_Text, complete_Text, Btn_Confirm);
  });
  f.add<GetIAPPrice>("GetIAPPrice", [](GetIAPPrice& c, engine::FieldReader& r) { r.ref("iapPrice", c.iapPrice); });
}

}  // namespace pawspa
