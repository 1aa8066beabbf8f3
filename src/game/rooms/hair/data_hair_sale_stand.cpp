/*
 * The stand turns the slot rows into displayed wigs and sells from them one at a time. Guest
 * purchases and offline sales share sell_one, which takes a wig from a slot, remembers its id in
 * data_wig_index, saves and refreshes the displays. The price is then worked out from that
 * remembered id, so GetData_BuyWig must follow the sale it refers to. Taps lead to the facility
 * shop while isEnable is false and to the stand window once it is true.
 */
#include "game/rooms/hair/data_hair_sale_stand.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/popup.h"
#include "engine/ui/render.h"
#include "game/core/core_popups.h"
#include "game/core/game_manager.h"
#include "game/core/item_manager.h"
#include "game/core/pickup_drop.h"
#include "game/tables/saved_tables_of.h"
#include "game/core/time_manager.h"
#include "game/guests/guest_payment.h"
#include "game/core/game_events.h"
#include "game/progression/guide_quest_manager.h"
#include "game/progression/tutorial_manager.h"
#include "game/rooms/hair/calcuration_wig.h"
#include "game/rooms/hair/craft_manager.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/hair/ui_salestand.h"
#include "game/rooms/shared/room_taps.h"
#include "game/rooms/facility/ui_facility.h"
#include "game/tables/saved_tables.h"
#include "game/staff/staff_window_helpers.h"

namespace pawspa {

namespace {

// An index of -1 marks an empty slot; the stock value is not looked at here.
bool filled(const Data_Salestand& slot) { return slot.Salestand_Item_Index != -1; }

}  // namespace

// The look is the stand's child "Stand_Look" (the stand's own renderer shows the empty place);
// the displays are its children named "Slot_..." in child order; the landing anchor is
// its child "Offline_Drop".
void Data_Hair_SaleStand::bind() {
  engine::GameObject& o = object();
  // Each part is looked up only while it is missing, so repeated calls keep what was found or
  // assigned earlier.
  if (!SaleStand) {
    if (auto* look = o.find("Stand_Look")) SaleStand = look->get_component<engine::SpriteRenderer>();
  }
  if (Wig_Stand.empty()) {
    // Check_WigStand pairs display k with slot k, so the order of these children decides which
    // slot each one shows. A child lacking the display component gets one here.
    for (const auto& child : o.children()) {
      if (!child->name().starts_with("Slot_")) continue;
      auto* display = child->get_component<Data_Hair_WigStand>();
      if (!display) display = &child->add_component<Data_Hair_WigStand>();
      if (!display->Wig) display->Wig = child->get_component<engine::SpriteRenderer>();
      Wig_Stand.push_back(child.get());
    }
  }
  if (!OfflineApple_Pos) OfflineApple_Pos = o.find("Offline_Drop");
}

// This hands out the live list, not a copy, and null without the tables, so callers must test it.
std::vector<Data_HairObject>* Data_Hair_SaleStand::Get_SaleStandData() const {
  auto* t = staff_ui::tables(world());
  return t ? &t->hair_object.List_Hair_SaleStand : nullptr;
}

void Data_Hair_SaleStand::Init_SaleStand() {
  bind();
  if (isEnable) {
    Equip_SaleStand();
    Check_WigStand();
    return;
  }
  // Without an owned look, the object's own renderer is switched on to show the place and the
  // look's sprite is cleared.
  Check_WigStand();
  if (auto* own = object().get_component<engine::SpriteRenderer>()) own->set_enabled(true);
  if (SaleStand) SaleStand->clear_sprite();
}

void Data_Hair_SaleStand::Equip_SaleStand() {
  bind();
  auto* salon = HairManager::instance(world());
  const auto* rows = Get_SaleStandData();
  if (!salon || !rows) return;
  // With no equipped row, shown stays 0 and the first look is used, but the object's own renderer
  // is then left as it is.
  std::size_t shown = 0;
  bool equipped = false;
  for (std::size_t i = 0; i < rows->size(); ++i) {
    if ((*rows)[i].Hair_set != 1) continue;
    shown = i;
    equipped = true;
    break;
  }
  auto* own = object().get_component<engine::SpriteRenderer>();
  // The second comparison matters if both pointers name one renderer: switching it off would hide
  // the look itself.
  if (equipped && own && own != SaleStand) own->set_enabled(false);
  // The row position doubles as the sprite position, so Sprite_SaleStand must follow the order of
  // the rows.
  if (!SaleStand || shown >= salon->Sprite_SaleStand.size()) return;
  SaleStand->sprite_set = salon->Sprite_SaleStand[shown].sprite_set;
  SaleStand->set_sprite(salon->Sprite_SaleStand[shown].sprite);
  SaleStand->set_enabled(true);
}

// Displays without a filled slot, including those beyond the end of the slot list, are hidden.
// This has to run after each change to the slots for the stand to match them.
void Data_Hair_SaleStand::Check_WigStand() {
  bind();
  auto* t = staff_ui::tables(world());
  auto* salon = HairManager::instance(world());
  if (!t) return;
  const auto& slots = t->salestand_item.List_Salestand_Item;
  for (std::size_t k = 0; k < Wig_Stand.size(); ++k) {
    engine::GameObject* display = Wig_Stand[k];
    if (!display) continue;
    const bool on = k < slots.size() && filled(slots[k]);
    display->set_active(on);
    if (!on) continue;
    auto* stand = display->get_component<Data_Hair_WigStand>();
    // Wig ids start at 100, so index 103 shows picture 3. An index outside the sprite list leaves
    // the display on with its previous sprite.
    const int picture = slots[k].Salestand_Item_Index - kFirstWig;
    if (stand && stand->Wig && salon && picture >= 0 && static_cast<std::size_t>(picture) < salon->Wig_Sprites.size())
      stand->Wig->set_sprite(salon->Wig_Sprites[static_cast<std::size_t>(picture)]);
  }
}

void Data_Hair_SaleStand::Buy_SaleStand() {
  isEnable = true;
  Equip_SaleStand();
}

bool Data_Hair_SaleStand::sell_one() {
  engine::World& w = world();
  auto* t = staff_ui::tables(w);
  if (!t) return false;
  auto& slots = t->salestand_item.List_Salestand_Item;
  // The draw picks a position in this list, not a slot number: with slots 0 and 3 filled, full is
  // {0, 3} and a draw of 1 sells from slot 3. The amount in a slot does not affect the draw.
  std::vector<std::size_t> full;
  for (std::size_t k = 0; k < slots.size(); ++k)
    if (filled(slots[k])) full.push_back(k);
  // Leaving here also keeps the draw below from running on an empty range.
  if (full.empty()) return false;
  Data_Salestand& slot = slots[full[static_cast<std::size_t>(w.random().range(0, static_cast<int>(full.size())))]];
  slot.Salestand_Item_Value -= 1;
  // The id is reset first, so a slot whose wig has no row leaves 0 and not the wig of an earlier
  // sale. The search must come before the slot is emptied below, because that overwrites the index
  // it compares with.
  data_wig_index = 0;
  for (const auto& wig : t->hair_wig.List_Hair_Wig) {
    if (wig.index != slot.Salestand_Item_Index) continue;
    data_wig_index = wig.index;
    break;
  }
  // Selling the last wig takes the value from 1 to 0 and frees the slot, which filled() then
  // reports as empty.
  if (slot.Salestand_Item_Value <= 0) {
    slot.Salestand_Item_Index = -1;
    slot.Salestand_Item_Value = 0;
  }
  t->salestand_item.Save_Json_Salestand_Item();
  Check_WigStand();
  // An open stand or wig detail window is refreshed too, so it does not go on showing the old
  // stock.
  if (auto* craft = CraftManager::instance(w)) craft->Check_Popup_Data();
  return true;
}

void Data_Hair_SaleStand::Buy_Wig() {
  if (!sell_one()) world().log().warning("Buy_Wig: no filled slot to sell from");
}

// The result is a copy, so changes to it do not reach the table.
Data_Wig Data_Hair_SaleStand::GetData_BuyWig() const {
  auto* t = staff_ui::tables(world());
  if (t && data_wig_index != 0) {
    for (const auto& wig : t->hair_wig.List_Hair_Wig)
      if (wig.index == data_wig_index) return wig;
  }
  return Data_Wig{};
}

// One offline sale: the wig leaves its slot first, then its price at the row's current level is
// boosted and dropped as an apple pickup. If no slot is filled, nothing is paid.
void Data_Hair_SaleStand::Offline_BuyWig() {
  engine::World& w = world();
  bind();
  if (!sell_one()) return;
  const Data_Wig wig = GetData_BuyWig();
  const int price = CalcurationWig::CalcurationWigSellPrice(wig.index, wig.Hair_Wig_Lv);
  auto* gm = GameManager::instance(w);
  const Guest_Income income = Boosted_Income(price, Check_BoosterPack(w), gm && gm->BoostTime > 0, false);
  const engine::Vec3 at = object().position();
  // Without the landing anchor, the pickup lands at the stand's own position.
  const engine::Vec3 anchor = OfflineApple_Pos ? OfflineApple_Pos->position() : at;
  if (Drop_Item(w, DropSource::OfflineSale_Apple, {at, anchor}, {0, 0, double(income.value), income.image_num})) return;
  // Every pickup is out: the wig is sold already, so its price is credited at once.
  w.log().warning("offline sale: no free apple pickup; " + std::to_string(income.value) + " credited at once");
  if (auto* items = ItemManager::instance(w)) items->Credit_At_Once(PickUpKind::Apple, income.value, anchor);
}

void Data_Hair_SaleStand::Check_OfflineSale() {
  auto* t = saved_tables_of(world());
  if (!t) return;
  auto* clock = TimeManager::instance(world());
  const double away = clock ? clock->offline_time : 0;
  // The finite check comes before the cast below, as converting NaN or infinity to an integer is
  // undefined in C++.
  if (!std::isfinite(away) || away < kSaleSeconds) return;
  // Only full half hours count: 5399 s away gives 2 sales and 5400 s gives 3.
  const long long sales = static_cast<long long>(away) / kSaleSeconds;
  const auto& slots = t->salestand_item.List_Salestand_Item;
  // The slots are tested again before each sale, since any sale may empty the last one. A long
  // absence therefore stops when the stock runs out.
  for (long long k = 0; k < sales && std::any_of(slots.begin(), slots.end(), filled); ++k) Offline_BuyWig();
}

// --- Taps ------------------------------------------------------------------------------------

void Data_Hair_SaleStand::on_pointer_down(const engine::PointerEvent&) { room_taps::pressed(object()); }

void Data_Hair_SaleStand::on_pointer_exit(const engine::PointerEvent&) { room_taps::left(object()); }

void Data_Hair_SaleStand::on_pointer_up(const engine::PointerEvent& e) {
  engine::World& w = world();
  auto* gm = GameManager::instance(w);
  if (!gm) return;
  if (room_taps::release_acts(object(), e)) {
    // An unowned stand sends the player to the shop's hair tab and then to the stand's category;
    // an owned one opens its window.
    if (!isEnable) {
      gm->Punch_Sacle(object());
      auto& popups = engine::popups(w);
      engine::Popup* popup = popups.exists(kFacilityPopup) ? popups.show(kFacilityPopup) : nullptr;
      if (auto* shop = popup ? popup->window<UI_Facility>() : nullptr) {
        shop->Select_Menu(kHairTab);
        shop->Go_Menu_Detail_Hair(kStandCategory);
      }
    } else {
      open_stand_window();
    }
  }
  // Every release ends the selection, also when the popup could not be had.
  gm->UnSelect_Scale(object());
}

// The window is opened first, and the tutorial or guide steps that point into it follow; if it
// cannot be opened, none of them run.
void Data_Hair_SaleStand::open_stand_window() {
  engine::World& w = world();
  auto* gm = GameManager::instance(w);
  staff_ui::sound(w, kTapSound);
  if (gm) gm->Punch_Sacle(object());
  auto& popups = engine::popups(w);
  engine::Popup* popup = popups.exists(kStandPopup) ? popups.show(kStandPopup) : nullptr;
  if (!popup) {
    w.log().warning("the sales stand window cannot be opened");
    return;
  }
  auto* tutorial = TutorialManager::instance(w);
  // The craft chapter takes precedence: the sale chapter is considered only once crafting is done.
  // While either is pending, the back button is disabled.
  if (!Json_Tutorial::done(w, kCraftChapter)) {
    popups.disable_back_button();
    if (tutorial) tutorial->Tutorial_Craft_Wig_Step2();
  } else if (!Json_Tutorial::done(w, kSaleChapter)) {
    popups.disable_back_button();
    if (tutorial) tutorial->Show_Tutorial(kSaleChapter);
  }
  auto* guide = GuideQuestManager::instance(w);
  // Past this point only the two quests that lead into this window matter, 107 and 109; for these
  // the window takes its guide step and the arrow at the stand is hidden.
  if (!guide || !guide->isAily) return;
  const int quest = guide->GetCurrent_AilyQuest().index;
  if (quest != kCraftQuest && quest != kLearnQuest) return;
  if (auto* window = popup->window<UI_Salestand>()) window->AilyQuest_LearnWig_03();
  if (guide->GuideArrow_HasSalestand) guide->GuideArrow_HasSalestand->set_active(false);
}

void UI_Buy_Salestand::on_pointer_down(const engine::PointerEvent&) { room_taps::pressed(object()); }

void UI_Buy_Salestand::on_pointer_exit(const engine::PointerEvent&) { room_taps::left(object()); }

void UI_Buy_Salestand::on_pointer_up(const engine::PointerEvent& e) {
  engine::World& w = world();
  auto* gm = GameManager::instance(w);
  if (!gm) return;
  // A release counts only if it is still over the field, the press selected this same object and
  // no popup is visible.
  if (e.over && gm->Select_Guest == &object() && !any_popup_visible(w)) {
    auto& popups = engine::popups(w);
    if (popups.exists(kConfirmPopup)) popups.show(kConfirmPopup);
    else w.log().warning("the stand field's purchase window cannot be opened");
  }
  // The selection ends on every release, whether or not the purchase window was shown.
  gm->UnSelect_Scale(object());
}

}  // namespace pawspa
