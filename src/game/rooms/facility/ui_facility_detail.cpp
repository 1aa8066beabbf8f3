/*
 * Runs the detail panel of each of the three rooms from two templates, a clickable variant slot
 * and the panel that holds the slots; Kind supplies the room number, rows, flags and popup name.
 * Set_Detail loads a category, numbers its slots and picks the opening variant. A slot click then
 * returns through the panel's instance to Select_Detail_Item. The panel keeps the choice twice, as
 * the id cur_Index and the position cur_number, and both must move together.
 */
#include "game/rooms/facility/ui_facility_detail.h"

#include <array>
#include <utility>

#include "engine/ui/popup.h"
#include "game/progression/guide_quest_manager.h"
#include "game/rooms/facility/ui_facility.h"
#include "game/staff/staff_window_helpers.h"

namespace pawspa {

namespace {

using staff_ui::set_active;

constexpr int kClick = 0;
constexpr double kSlotScale = 0.8;
constexpr double kArrowX = -55, kArrowY = 50, kArrowEndY = 20;

struct LunaKey {
  int quest;
  std::string_view key;  // empty: any category
};
// Each entry names the category whose panel gets the arrow during that Luna quest: quest 105
// points inside the counter panel.
constexpr std::array<LunaKey, 4> kMassageLuna = {{{101, "Table_01"}, {104, "Massage_Rug"}, {105, "Massage_Counter"},
                                                  {108, "Massage_Prop"}}};
constexpr std::array<LunaKey, 1> kHairLuna = {{{999, ""}}};
constexpr std::array<LunaKey, 2> kRestLuna = {{{102, "Cushion_01"}, {107, "Restroom_Rug"}}};

// The room picks the table at compile time. The tables have static storage, so the returned span
// never dangles.
template <class Kind>
constexpr auto luna_keys() {
  if constexpr (Kind::kRoom == 0) return std::span<const LunaKey>(kMassageLuna);
  else if constexpr (Kind::kRoom == 1) return std::span<const LunaKey>(kHairLuna);
  else return std::span<const LunaKey>(kRestLuna);
}

}  // namespace

// --- A slot -----------------------------------------------------------------------------------

template <class Panel>
void FacilityDetailItem<Panel>::awake() {
  staff_ui::on_click(&object(), [this] { Select_Item(); });
}

template <class Panel>
void FacilityDetailItem<Panel>::Select_Item() {
  staff_ui::sound(world(), kClick);
  // id and num are the values Set_Detail last wrote to this slot, so a slot must be filled before
  // its click means anything.
  if (auto* panel = Panel::instance(world())) panel->Select_Detail_Item(id, num);
}

template <class Panel>
void FacilityDetailItem<Panel>::Check_Selected() {
  auto* panel = Panel::instance(world());
  // Compares ids, not positions; without a panel the mark is hidden.
  set_active(Selected, panel && id == panel->cur_Index);
}

// --- The panel --------------------------------------------------------------------------------

template <class Self, class Kind>
void FacilityDetail<Self, Kind>::on_awake() {
  staff_ui::on_click(Btn_Close, [this] { Hide_Popup(); });
  // Buy and Equip share one handler, which is not told which of the two was clicked.
  staff_ui::on_click(Button_Buy, [this] { Button_BuyAndEquip(); });
  staff_ui::on_click(Button_Equip, [this] { Button_BuyAndEquip(); });
  staff_ui::on_click(AD_Object, [this] { View_Ad(); });
}

template <class Self, class Kind>
void FacilityDetail<Self, Kind>::Hide_Popup() {
  engine::popups(this->world()).hide(Kind::kPopup);
}

// Looks rows up by Detail_Menu, so that key must be set first. When there are none it returns the
// member none_, emptied on each call, so the reference outlives the call.
template <class Self, class Kind>
const std::vector<typename Kind::Row>& FacilityDetail<Self, Kind>::slot_list() {
  none_.clear();
  auto* rows = facility_rows<Kind>(this->world(), Detail_Menu);
  return rows ? *rows : none_;
}

// The first variant not yet owned wins, then the equipped one, else -1. With owned flags 1, 1, 0,
// 0 it gives 2; with all four owned and the second equipped it gives 1.
template <class Self, class Kind>
int FacilityDetail<Self, Kind>::opening_number() {
  const auto& rows = slot_list();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].*Kind::get == 0) return static_cast<int>(i);
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].*Kind::set == 1) return static_cast<int>(i);
  return -1;
}

// Picture `number` of the open icon array on an image; false (logged) past the array's end.
template <class Self, class Kind>
bool FacilityDetail<Self, Kind>::show_sprite(engine::Image* image, int number, double scale, bool resize) {
  if (!image) return false;
  if (number < 0 || static_cast<std::size_t>(number) >= Detail_Item_Sprites.size()) {
    this->world().log().warning(std::string(Kind::kPopup) + ": no icon for variant position " +
                                std::to_string(number) + " of " + Detail_Menu);
    return false;
  }
  image->sprite_set = kFacilityIconSet;
  image->set_sprite(Detail_Item_Sprites[static_cast<std::size_t>(number)]);
  // With resize false the image keeps its present size and scale, as when a slot is clicked.
  if (resize) {
    image->set_native_size();
    image->object().transform().local_scale = {scale, scale, 1};
  }
  return true;
}

template <class Self, class Kind>
void FacilityDetail<Self, Kind>::hide_variant_controls() {
  set_active(Detail_Icon ? &Detail_Icon->object() : nullptr, false);
  set_active(Button_Buy, false);
  set_active(Button_Equip, false);
  set_active(Button_Equiped, false);
}

template <class Self, class Kind>
void FacilityDetail<Self, Kind>::Set_Detail(int id) {
  engine::World& w = this->world();
  const FacilityCategory* c = facility_category(Kind::kRoom, id);
  // An id that is no category is refused only while no category has been loaded. Later the panel
  // keeps its present key and icons and numbers the slots from the given id.
  if (!c && Detail_Menu.empty()) {
    w.log().warning(std::string(Kind::kPopup) + ": " + std::to_string(id) + " is no category of this room");
    return;
  }
  // Until the slots are numbered this holds the base id; the chosen variant's id replaces it
  // further down.
  cur_Index = id;
  // All slots go dark first, or those of a longer category shown before would remain.
  for (auto* slot : Detail_Item_List) set_active(slot, false);
  if (c) {
    Detail_Menu = std::string(c->key);
    // Copies the icons through the table's member pointer; with no shop window the previous icons
    // stay.
    if (auto* shop = UI_Facility::instance(w)) Detail_Item_Sprites = shop->*(c->icons);
  }
  const bool empty = slot_list().empty();
  cur_number = opening_number();
  if (cur_number < 0 && !empty) cur_number = 0;  // every variant owned and none equipped
  if (!empty) {
    set_active(Detail_Icon ? &Detail_Icon->object() : nullptr, true);
    show_sprite(Detail_Icon, cur_number, 1, true);
  }
  std::size_t n = Detail_Item_Sprites.size();
  if (n > Detail_Item_List.size()) {
    w.log().warning(std::string(Kind::kPopup) + ": " + std::to_string(n) + " icons for " +
                    std::to_string(Detail_Item_List.size()) + " slots");
    // Extra icons are dropped so that the loop stays within the slot list.
    n = Detail_Item_List.size();
  }
  for (std::size_t i = 0; i < n; ++i) {
    engine::GameObject* slot = Detail_Item_List[i];
    auto* item = slot ? slot->get_component<FacilityDetailItem<Self>>() : nullptr;
    if (!item) continue;
    slot->set_active(true);
    // With base 10700 the slot at position 2 gets id 10702.
    item->id = cur_Index + static_cast<int>(i);
    item->num = static_cast<int>(i);
    show_sprite(item->icon, static_cast<int>(i), kSlotScale, true);
  }
  // Moves cur_Index from the base id to the opening variant's id. It has to happen before
  // Check_Selected, which marks the slot whose id equals it.
  if (cur_number >= 0 && static_cast<std::size_t>(cur_number) < n) {
    if (auto* item = Detail_Item_List[static_cast<std::size_t>(cur_number)]->template get_component<FacilityDetailItem<Self>>())
      cur_Index = item->id;
  }
  if (empty) hide_variant_controls();
  else Button_Check();
  Check_Selected();
  Check_GuideArrow();
}

template <class Self, class Kind>
void FacilityDetail<Self, Kind>::Select_Detail_Item(int index, int number) {
  // Slots are laid out by icon count, so one may lie past the last row; the click is then logged
  // and the selection stays.
  if (number < 0 || static_cast<std::size_t>(number) >= slot_list().size()) {
    this->world().log().warning(std::string(Kind::kPopup) + ": slot " + std::to_string(number) +
                                " has no variant in " + Detail_Menu);
    return;
  }
  cur_Index = index;
  cur_number = number;
  show_sprite(Detail_Icon, number, 1, false);
  Button_Check();
  Check_Selected();
  set_active(GuideArrow, false);
}

template <class Self, class Kind>
void FacilityDetail<Self, Kind>::Check_Selected() {
  for (auto* slot : Detail_Item_List)
    if (auto* item = slot ? slot->get_component<FacilityDetailItem<Self>>() : nullptr) item->Check_Selected();
}

template <class Self, class Kind>
void FacilityDetail<Self, Kind>::Check_GuideArrow() {
  engine::World& w = this->world();
  auto* shop = UI_Facility::instance(w);
  if (!shop) return;
  // The shop's arrow tells whether a quest led here, so it must be read before UnActive_GuideQuest
  // hides it below.
  if (shop->GuideArrow && shop->GuideArrow->active_self()) {
    auto* g = GuideQuestManager::instance(w);
    // Without a manager the quest is 0, which no key list contains, so the panel's arrow is
    // hidden.
    const int luna = g ? g->GetCurrent_LunaQuest().index : 0;
    bool hit = false;
    for (const LunaKey& k : luna_keys<Kind>()) {
      if (k.quest != luna) continue;
      // Set for a quest of this room even when another category is open; in that case the arrow is
      // neither shown nor hidden here. Quest 102 in a massage panel has no entry, so the arrow is
      // hidden.
      hit = true;
      if (k.key.empty() || k.key == Detail_Menu) Show_GuideArrow();
    }
    if (!hit) set_active(GuideArrow, false);
  }
  shop->UnActive_GuideQuest();
}

template <class Self, class Kind>
void FacilityDetail<Self, Kind>::Show_GuideArrow() {
  // Starts at (-55, 50) and bobs to y = 20, the same drop of 30 as the shop's arrow.
  staff_ui::bob_arrow(GuideArrow, kArrowX, kArrowY, kArrowEndY);
}

// The template bodies are in this .cpp, so other sources can link only to the instances named
// here; a further panel needs its own slot and panel lines.
template class FacilityDetailItem<UI_Facility_Menu_Detail_Massage>;
template class FacilityDetailItem<UI_Facility_Menu_Detail_Hair>;
template class FacilityDetailItem<UI_Facility_Menu_Detail_Restroom>;
template class FacilityDetail<UI_Facility_Menu_Detail_Massage, MassageFacility>;
template class FacilityDetail<UI_Facility_Menu_Detail_Hair, HairFacility>;
template class FacilityDetail<UI_Facility_Menu_Detail_Restroom, RestFacility>;

}  // namespace pawspa
