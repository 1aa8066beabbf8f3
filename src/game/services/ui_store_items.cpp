/*
 * Turns rows of the store table into what the window's items show, and routes their button
 * presses. Refresh_item reads the row and sets isOpen; from then on fixed_update lays a countdown
 * over the price while the row's time runs. A press on an ad pack goes to ADManager and a press on
 * the free gift goes straight back to UI_Store, so no currency is credited here. Rows are looked
 * up again on each use through store_packs or store_table, and no item keeps a pointer to one.
 */
#include "game/services/ui_store_items.h"

#include "engine/ui/popup.h"
#include "game/core/boot_layer.h"
#include "game/core/game_manager.h"
#include "game/core/resources_manager.h"
#include "game/core/sound_manager.h"
#include "game/save/json_manager.h"
#include "game/tables/saved_tables.h"
#include "game/services/ad_manager.h"
#include "game/services/store_texts.h"
#include "game/services/ui_store.h"
#include "game/text/json_text_data.h"

namespace pawspa {

namespace {

constexpr const char* kFailedPopup = "UI-Popup_Purchase_Failed";

Json_Store* store_table(engine::World& w) {
  auto* jm = JsonManager::instance(w);
  return jm && jm->tables() ? &jm->tables()->store : nullptr;
}

std::string text(engine::World& w, const std::string& key) {
  auto* t = Json_TextData::instance(w);
  return t ? t->GetTextData(key) : key;
}

void click_sound(engine::World& w) {
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(UI_Store::kButtonSound);
}

void show(engine::GameObject* o, bool on) {
  if (o) o->set_active(on);
}

void set_text(engine::Label* l, const std::string& t) {
  if (l) l->set_text(t);
}

engine::Button* button_of(engine::GameObject* o) { return o ? o->get_component<engine::Button>() : nullptr; }

void pressable(engine::GameObject* o, bool on) {
  if (auto* b = button_of(o)) b->interactable = on;
}

void show_failed(engine::World& w) {
  auto& popups = engine::popups(w);
  if (popups.exists(kFailedPopup)) popups.show(kFailedPopup);
}

std::string amount_text(int value) { return "<sprite=0>" + std::to_string(value); }

}  // namespace

std::vector<Data_Store>* store_packs(engine::World& w, StoreColumn column) {
  auto* store = store_table(w);
  if (!store) return nullptr;
  return column == StoreColumn::apple ? &store->List_Data_Store_Apple : &store->List_Data_Store_Wool;
}

int pack_value(engine::World& w, StoreColumn column, const Data_Store& row) {
  switch (row.Shop_Kind) {
    case 1:
    case 2: return row.Shop_Money_Value;
    case 3: {
      // A gift at its limit is worth 0: with a maximum of 1, a count of 0 gives the amount for the
      // current day and a count of 1 gives 0. Kinds 1 and 2 above ignore the counts.
      if (row.Shop_Buy_Count >= row.Shop_Buy_Max_Count) return 0;
      const int day = boot_layer(w).UserData().UserData_D_Day;
      return column == StoreColumn::apple ? free_apple_gift(day) : free_wool_gift(day);
    }
  }
  return 0;
}

// --- Apple and wool packs --------------------------------------------------------------------

template <StoreColumn Column>
Data_Store* UI_Store_Item<Column>::data_store() const {
  auto* list = store_packs(world(), Column);
  // Five rows accept ids 0 to 4; an id beyond the table gives null, which callers must check.
  if (!list || id < 0 || id >= static_cast<int>(list->size())) return nullptr;
  return &(*list)[static_cast<std::size_t>(id)];
}

template <StoreColumn Column>
int UI_Store_Item<Column>::honor_needed() const {
  // Wool items and apple packs 0 and 4 fall through to 0, which locked and NotEnoughHonor read as
  // no gate.
  if constexpr (Column == StoreColumn::apple) {
    switch (id) {
      case 1: return honor_low;
      case 2: return honor_mid;
      case 3: return honor_high;
    }
  }
  return 0;
}

template <StoreColumn Column>
bool UI_Store_Item<Column>::locked() const {
  if (honor_needed() == 0) return false;
  auto* r = ResourcesManager::instance(world());
  // The threshold is inclusive: with 500 needed, 499 is locked and 500 is open. Without a
  // ResourcesManager a gated pack counts as locked.
  return !(r && r->Value_Honor >= honor_needed());
}

template <StoreColumn Column>
void UI_Store_Item<Column>::awake() {
  if (auto* b = button_of(Btn_Buy)) b->on_click.add([this] { Buy_Item(); });
  if (auto* b = button_of(noEnoughHonor)) b->on_click.add([this] { NotEnoughHonor(); });
}

template <StoreColumn Column>
void UI_Store_Item<Column>::Refresh_item() {
  engine::World& w = world();
  if (honor_needed() > 0) {
    const bool open = !locked();
    show(EnoughHonor, open);
    show(noEnoughHonor, !open);
  }
  // Cleared first so that a missing row, an unknown kind or a used-up gift leaves 0 instead of the
  // amount of an earlier refresh.
  value = 0;
  const Data_Store* row = data_store();
  if (row) {
    const bool wool = Column == StoreColumn::wool;
    switch (row->Shop_Kind) {
      case 1:
        show(AD_Count ? &AD_Count->object() : nullptr, false);
        if (wool) show(First_Buy, false);
        value = row->Shop_Money_Value;
        set_text(Store_Value, amount_text(value));
        show(Btn_Buy, true);
        // Undoes the block that fixed_update sets during a cool-down. If Shop_Remaintime is still
        // above 0 and the count is below its maximum, the next step blocks the button and shows
        // the countdown again.
        pressable(Btn_Buy, true);
        set_text(Store_Price, text(w, "Shop_Watch_Ad"));
        break;
      case 2:
        show(AD_Count ? &AD_Count->object() : nullptr, false);
        show(First_Buy, false);
        value = row->Shop_Money_Value;
        set_text(Store_Value, amount_text(value));
        set_text(Store_Price, text(w, "Shop_Watch_Ad"));
        break;
      case 3:
        show(AD_Count ? &AD_Count->object() : nullptr, false);
        show(First_Buy, false);
        if (row->Shop_Buy_Count < row->Shop_Buy_Max_Count) {
          value = pack_value(w, Column, *row);
          set_text(Store_Value, amount_text(value));
          set_text(Store_Price, text(w, row->Shop_Price));
          // Shown again too, so a gift taken again after a day change can be pressed.
          show(Btn_Buy, true);
          pressable(Btn_Buy, true);
        } else {
          // The used-up gift loses its button in both tabs, but the texts differ: wool shows a
          // sold text in place of the amount, apple clears the amount.
          show(Btn_Buy, false);
          if (wool) pressable(Btn_Buy, false);
          set_text(Store_Value, wool ? text(w, "Shop_Sold") : std::string());
          set_text(Store_Price, text(w, wool ? "Shop_Message_01" : "Shop_Message_02"));
        }
        break;
      default: break;
    }
  }
  isOpen = true;
}

template <StoreColumn Column>
void UI_Store_Item<Column>::fixed_update(double) {
  if (!isOpen) return;
  const Data_Store* row = data_store();
  // Only a kind 1 row below its maximum with time left is overlaid. When the time runs out this
  // returns without restoring anything; the price and the button come back with the next
  // Refresh_item.
  if (!row || row->Shop_Kind != 1 || row->Shop_Buy_Count >= row->Shop_Buy_Max_Count || row->Shop_Remaintime <= 0) return;
  set_text(Store_Price, cooldown_countdown(row->Shop_Remaintime));
  pressable(Btn_Buy, false);
}

template <StoreColumn Column>
void UI_Store_Item<Column>::Buy_Item() {
  engine::World& w = world();
  click_sound(w);
  auto* store = UI_Store::instance(w);
  if (id != kFreeGift) {
    const ADType type = Column == StoreColumn::apple ? ADType::Store_Apple : ADType::Store_Wool;
    if (auto* ad = ADManager::instance(w)) ad->ViewAD(type, id);
    else w.log().warning("UI_Store_Item: no ad dispatcher; no ad for store pack " + std::to_string(id));
    return;
  }
  const Data_Store* row = data_store();
  // The limit is read from the row again, since the button and value date from the last refresh.
  if (!row || row->Shop_Buy_Count >= row->Shop_Buy_Max_Count || !store) return;
  if constexpr (Column == StoreColumn::apple) store->Buy_Complete_Apple(kFreeGift, value);
  else store->Buy_Complete_Wool(kFreeGift, value);
}

template <StoreColumn Column>
void UI_Store_Item<Column>::Purchase_Failed() {
  show_failed(world());
}

template <StoreColumn Column>
void UI_Store_Item<Column>::NotEnoughHonor() {
  const int needed = honor_needed();
  if (needed == 0) return;
  click_sound(world());
  if (auto* gm = GameManager::instance(world())) gm->Send_System_Message_Honor(needed);
}

// The member templates are defined in this source file, so they must be instantiated here for
// other units to link; a further column would need its own line.
template class UI_Store_Item<StoreColumn::apple>;
template class UI_Store_Item<StoreColumn::wool>;

// --- Booster pack ----------------------------------------------------------------------------

Data_Store* UI_Store_Item_BoosterPack::data_store() const {
  auto* store = store_table(world());
  return store ? &store->Data_BoosterPack : nullptr;
}

void UI_Store_Item_BoosterPack::awake() {
  if (auto* b = button_of(Btn_Buy)) b->on_click.add([this] { Buy_Item(); });
}

void UI_Store_Item_BoosterPack::Refresh_item() {
  const Data_Store* row = data_store();
  // A missing row blocks the button just as a running booster does. While the booster runs, the
  // price label is left to fixed_update.
  if (row && row->Shop_Remaintime <= 0) {
    set_text(Store_Price, iap_price.empty() ? text(world(), row->Shop_Price) : iap_price);
    pressable(Btn_Buy, true);
  } else {
    pressable(Btn_Buy, false);
  }
  isOpen = true;
}

void UI_Store_Item_BoosterPack::fixed_update(double) {
  if (!isOpen) return;
  const Data_Store* row = data_store();
  if (!row || row->Shop_Kind != 0 || row->Shop_Remaintime <= 0) return;
  const std::string shown = booster_countdown(row->Shop_Remaintime);
  if (!shown.empty()) set_text(Store_Price, shown);
  pressable(Btn_Buy, false);
}

void UI_Store_Item_BoosterPack::Buy_Item() { click_sound(world()); }

void UI_Store_Item_BoosterPack::Purchase_Failed() { show_failed(world()); }

void GetIAPPrice::update(double) {
  if (!iapPrice) return;
  // The target is the label on this component's own object; the comparison keeps a label that is
  // its own source from being copied onto itself.
  if (auto* own = object().get_component<engine::Label>(); own && own != iapPrice) own->set_text(iapPrice->text());
}

}  // namespace pawspa
