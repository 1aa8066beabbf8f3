// The facility detail panels' description of the selected variant and its purchase or equip.
// What differs between the three rooms (the first stat line, the equip operation, the first
// purchase's effects, the reports, the tile refresh, the purchase event) is in `RoomRules`.
#include <cmath>
#include <string>
#include <string_view>

#include "engine/text/text_format.h"
#include "engine/ui/popup.h"
#include "game/core/boot_layer.h"
#include "game/core/game_manager.h"
#include "game/core/resources_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/tmp_icon.h"
#include "game/hud/ui_manager.h"
#include "game/core/game_events.h"
#include "game/progression/tutorial_manager.h"
#include "game/tables/saved_tables.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/rooms/rest/rest_manager.h"
#include "game/rooms/facility/ui_facility.h"
#include "game/rooms/facility/ui_facility_detail.h"
#include "game/services/sdk_manager.h"
#include "game/services/sdk_messages.h"
#include "game/staff/staff_window_helpers.h"
#include "game/text/json_text_data.h"
#include "platform/analytics.h"

namespace pawspa {

namespace {

using staff_ui::set_active;
using staff_ui::set_text;

// These ids and event names are passed unchanged to the sound, achievement, report, tutorial and
// analytics calls below, so renumbering one here changes what those systems receive.
constexpr int kButtonSound = 0;
constexpr int kFacilityBoughtAchievement = 4;
constexpr int kTableSecondVariantReport = 29;
constexpr int kChairThirdVariantReport = 17;
constexpr int kSaleStandChapter = 180;
constexpr const char* kFirstBuyEvent = "Guide_1_First_Buy";
constexpr const char* kPurchaseEvent = "buy_facility";

// The number k of a key "<prefix>0k" (1 to `last`), or 0.
int numbered(std::string_view key, std::string_view prefix, int last) {
  // The key must be exactly two characters longer than the prefix. "Table_03" with prefix "Table_"
  // gives 3, while "Table_10" gives 0 because its first digit is not '0', and "Table_07" gives 0
  // when `last` is 6.
  if (key.size() != prefix.size() + 2 || key.substr(0, prefix.size()) != prefix || key[prefix.size()] != '0') return 0;
  const int k = key.back() - '0';
  return k >= 1 && k <= last ? k : 0;
}

// Puts the text into the red pattern of the text table. Without that table the pattern is a bare
// "{0}", so the text comes out uncoloured instead of being lost.
std::string red(engine::World& w, const std::string& text) {
  auto* texts = Json_TextData::instance(w);
  return engine::format(texts ? texts->Text_Color_Red : std::string("{0}"), {text});
}

// Whether variant `position` of a category's slot list is owned.
template <class Kind>
bool owned(engine::World& w, std::string_view key, std::size_t position) {
  // A key without rows and a position past the end both count as not owned, so callers need no
  // bounds check of their own.
  auto* rows = facility_rows<Kind>(w, key);
  return rows && position < rows->size() && (*rows)[position].*Kind::get == 1;
}

// The primary template stays undefined, so a panel whose room has no specialisation fails to
// compile instead of running with missing rules.
template <class Kind>
struct RoomRules;

template <>
struct RoomRules<MassageFacility> {
  using Panel = UI_Facility_Menu_Detail_Massage;
  static std::string first_line(Panel&, const Data_MassageObject& row, const std::string& label, std::string_view key,
                                bool& changed) {
    changed = true;
    // Tables and the counter show a plain apple amount, and the other massage categories a rate:
    // an ability of 30 reads "30" for "Table_02" but "30/m" for a key outside that group.
    const bool per_minute = !numbered(key, "Table_", 6) && key != "Massage_Counter";
    return label + TMPIcon::GETICON_APPLE() + std::to_string(row.Massage_add_ability) + (per_minute ? "/m" : "");
  }
  static void equip(engine::World& w, std::string_view key, int number) {
    // Used both for equipping an owned variant and at the end of a purchase. If the room is
    // missing only a warning is logged, and a purchase still stands because Buy_Detail_item has
    // already marked the row.
    if (auto* room = MassageManager::instance(w)) room->Massage_Object_Equip(key, number);
    else w.log().warning("facility: no massage room to equip " + std::string(key));
  }
  // Runs while no variant of the category is owned yet. Only tables have an effect here: keys
  // count from 1 and the room from 0, so "Table_03" buys table 2.
  static void first_purchase(engine::World& w, std::string_view key) {
    const int k = numbered(key, "Table_", 6);
    if (!k) return;
    if (auto* room = MassageManager::instance(w)) room->MassageTable_Buy(k - 1);
    // The tutorial step and the guide event belong to "Table_01" alone; the other tables stop
    // here.
    if (k != 1) return;
    if (auto* tm = TutorialManager::instance(w)) tm->Tutorial_Facility_Step4();
    if (auto* sdk = SdkManager::instance(w)) sdk->ShowYouMeng(Consts::strId[0], kFirstBuyEvent);
  }
  static void report(engine::World& w, std::string_view key) {
    // Position 1 is the second variant. The test is on ownership, not on what was just bought, so
    // later purchases for the same table request the report again.
    if (numbered(key, "Table_", 6) && owned<MassageFacility>(w, key, 1)) Get_Report(w, kTableSecondVariantReport);
  }
  static void refresh_tiles(UI_Facility& shop) { shop.Update_Massage_Field_Icon(); }
  // This flag only says whether the room sends the purchase event. The event's name is the
  // namespace constant of the same name, which this member hides inside the struct.
  static constexpr bool kPurchaseEvent = true;
};

template <>
struct RoomRules<HairFacility> {
  using Panel = UI_Facility_Menu_Detail_Hair;
  static std::string first_line(Panel&, const Data_HairObject& row, const std::string& label, std::string_view key,
                                bool& changed) {
    changed = true;
    const std::string value = std::to_string(row.Hair_add_ability);
    // The sale stand shows its bare number without the apple icon, and the train category only its
    // label. Both return before the apple line is built.
    if (key == "Hair_SaleStand") return label + "  " + value;
    if (key == "Hair_Train") return label;
    const bool per_minute = !numbered(key, "HairChair_", 4);
    return label + TMPIcon::GETICON_APPLE() + value + (per_minute ? "/m" : "");
  }
  static void equip(engine::World& w, std::string_view key, int number) {
    if (auto* room = HairManager::instance(w)) room->Hair_Object_Equip(key, number);
    else w.log().warning("facility: no hair salon to equip " + std::string(key));
  }
  static void first_purchase(engine::World& w, std::string_view key) {
    auto* room = HairManager::instance(w);
    // Chairs are numbered from 1 in the key and from 0 in the room, so "HairChair_02" becomes
    // chair 1. The sale stand's tutorial is shown even when the room is missing, since it does not
    // depend on it.
    if (const int k = numbered(key, "HairChair_", 4)) {
      if (room) room->Buy_Chair(k - 1);
    } else if (key == "Hair_SaleStand") {
      if (room) room->Buy_Salestand();
      if (auto* tm = TutorialManager::instance(w)) tm->Show_Tutorial(kSaleStandChapter);
    }
  }
  static void report(engine::World& w, std::string_view key) {
    if (numbered(key, "HairChair_", 4) && owned<HairFacility>(w, "HairChair_01", 2)) Get_Report(w, kChairThirdVariantReport);
  }
  static void refresh_tiles(UI_Facility& shop) { shop.Update_Hair_Field_Icon(); }
  static constexpr bool kPurchaseEvent = false;
};

template <>
struct RoomRules<RestFacility> {
  using Panel = UI_Facility_Menu_Detail_Restroom;
  static constexpr std::string_view kDecorations[] = {"Restroom_Bookcase", "Restroom_Snackbar", "Restroom_Rug",
                                                       "Restroom_FaceRug"};
  static std::string first_line(Panel& p, const Data_RestObject& row, const std::string& label, std::string_view key,
                                bool& changed) {
    const bool cushion = numbered(key, "Cushion_", 4) != 0;
    bool decoration = false;
    for (std::string_view d : kDecorations) decoration = decoration || d == key;
    // For a key that is neither a cushion nor a decoration, `changed` stays false and Button_Check
    // leaves the first stat line as it was, so the empty string returned below is never shown.
    changed = cushion || decoration;
    if (!changed) return {};
    const std::size_t set = cushion ? 0 : 1;
    // The icon set must match the line being built, because the same label serves time for
    // cushions and apples for decorations. With too few sets configured the label keeps its
    // present one.
    if (p.Field_01_Label && set < p.Field_01_Icons.size()) p.Field_01_Label->sprite_set = p.Field_01_Icons[set];
    if (cushion) {
      // The share is cut toward zero: 0.29 shows 28, as 0.29 * 100 lies just below 29.
      p.Field_01_Value = static_cast<int>(std::trunc(row.Restroom_cushion_time * 100));
      return label + TMPIcon::GETICON_TIME() + std::to_string(p.Field_01_Value) + "%";
    }
    return label + TMPIcon::GETICON_APPLE() + std::to_string(row.Restroom_add_ability) + "/m";
  }
  static void equip(engine::World& w, std::string_view key, int number) {
    if (auto* room = RestManager::instance(w)) room->Restroom_Object_Equip(key, number);
    else w.log().warning("facility: no rest room to equip " + std::string(key));
  }
  static void first_purchase(engine::World& w, std::string_view key) {
    // Only cushions act on a first purchase. "Cushion_01" buys cushion 0 and also moves the rest
    // tutorial on.
    const int k = numbered(key, "Cushion_", 4);
    if (!k) return;
    if (auto* room = RestManager::instance(w)) room->Restroom_Cushion_Buy(k - 1);
    if (k == 1) {
      if (auto* tm = TutorialManager::instance(w)) tm->Tutorial_Rest_Step5();
    }
  }
  static void report(engine::World&, std::string_view) {}
  static void refresh_tiles(UI_Facility& shop) { shop.Update_Restroom_Field_Icon(); }
  static constexpr bool kPurchaseEvent = false;
};

// Without a resources manager the balance counts as 0, so a variant that needs honor is refused
// rather than given away.
double honor(engine::World& w) {
  auto* res = ResourcesManager::instance(w);
  return res ? res->Value_Honor : 0;
}

// The honor in the player's record, which mirrors the balance.
double record_honor(engine::World& w) {
  auto* t = staff_ui::tables(w);
  return t ? t->user_data.UserData.UserData_Honor : honor(w);
}

// Also 0 without a manager, which makes any positive price count as too expensive.
std::int32_t apples(engine::World& w) {
  auto* res = ResourcesManager::instance(w);
  return res ? res->Value_Apple : 0;
}

// Hides the detail panel as well as the shop window it was opened from, so the player is back in
// the room.
void close_shop(engine::World& w, const char* panel_popup) {
  engine::popups(w).hide(panel_popup);
  engine::popups(w).hide(UI_Facility::kPopup);
}

}  // namespace

template <class Self, class Kind>
bool FacilityDetail<Self, Kind>::first_buy() {
  // One owned row is enough to end the search.
  for (const auto& row : slot_list())
    if (row.*Kind::get == 1) return false;
  return true;
}

template <class Self, class Kind>
typename Kind::Row* FacilityDetail<Self, Kind>::selected_row(const char* operation) {
  // The pointer returned leads into the live slot list, not a copy, so Buy_Detail_item changes the
  // stored variant through it. With three rows, positions 0 to 2 are accepted and 3 gives null.
  auto* rows = facility_rows<Kind>(this->world(), Detail_Menu);
  if (rows && cur_number >= 0 && static_cast<std::size_t>(cur_number) < rows->size())
    return &(*rows)[static_cast<std::size_t>(cur_number)];
  this->world().log().warning(std::string(Kind::kPopup) + "." + operation + ": no variant at position " +
                              std::to_string(cur_number) + " of " + Detail_Menu);
  return nullptr;
}

// Redraws the panel from the live row and stores Value_Price and Field_03_Value, which the
// purchase checks and the shortfall offer read later. It must therefore run after each change of
// selection, or those would use the price of another variant.
template <class Self, class Kind>
void FacilityDetail<Self, Kind>::Button_Check() {
  engine::World& w = this->world();
  const auto* row = selected_row("Button_Check");
  if (!row) return;
  auto text = [&](const std::string& key) { return staff_ui::text(w, key); };
  set_text(Detail_Item_Name, text(row->*Kind::name));
  set_text(Detail_Item_Content, text(row->*Kind::content));
  const int special = special_flag(*row);
  // Any other flag value leaves the special marker as it is.
  if (special == 1 || special == 0) set_active(Detail_Item_Special, special == 1);
  Value_Price = row->*Kind::buy;
  set_text(Text_Price, std::to_string(Value_Price));

  // Set before first_line is called, because for cushions that call replaces the raw ability with
  // the percentage shown.
  Field_01_Value = row->*Kind::ability;
  bool changed = false;
  std::string first =
      RoomRules<Kind>::first_line(static_cast<Self&>(*this), *row, text(row->*Kind::field_01), Detail_Menu, changed);
  if (changed) set_text(Field_01_Label, std::move(first));
  Field_02_Value = row->*Kind::add_honor;
  set_text(Field_02_Label, text(row->*Kind::field_02) + TMPIcon::GETICON_HONOR() + std::to_string(Field_02_Value));
  Field_03_Value = row->*Kind::need_honor;
  // Label and number are coloured separately so that the honor icon between them stays outside the
  // red pattern.
  set_text(Field_03_Label,
           red(w, text(row->*Kind::field_03)) + TMPIcon::GETICON_HONOR() + red(w, std::to_string(Field_03_Value)));
  // A variant that needs no honor says nothing about it ("Honor needed 0" would read as a lock).
  if (Field_03_Label) set_active(&Field_03_Label->object(), Field_03_Value > 0);

  const int get = row->*Kind::get;
  if (get == 1) {
    set_active(Button_Buy, false);
    set_active(Field_NeedHonor, false);
    // Equip and equipped exclude each other. A value other than 0 or 1 changes neither control.
    const int set = row->*Kind::set;
    if (set == 1 || set == 0) {
      set_active(Button_Equip, set == 0);
      set_active(Button_Equiped, set == 1);
    }
    hide_offer();  // an owned variant offers no top-up, nor does one still waiting for its delay
  } else if (get == 0) {
    set_active(Button_Equip, false);
    set_active(Button_Equiped, false);
    set_active(Button_Buy, true);
    // The hint compares with the honor in the player's record, while the purchase itself tests the
    // balance of the resources manager.
    set_active(Field_NeedHonor, record_honor(w) < Field_03_Value);
    // Comes last because it reads the price and the needed honor stored above. It also restarts
    // the offer's delay, so selecting another unowned variant within half a second begins the wait
    // again.
    Check_AD();
  }
}

template <class Self, class Kind>
void FacilityDetail<Self, Kind>::Button_BuyAndEquip() {
  engine::World& w = this->world();
  const auto* row = selected_row("Button_BuyAndEquip");
  if (!row) return;
  // Ownership is decided first, then honor, then apples. A player with 40 of 50 honor and too few
  // apples is told only about the honor.
  if (row->*Kind::get != 0) {
    RoomRules<Kind>::equip(w, Detail_Menu, cur_number);
    close_shop(w, Kind::kPopup);
  } else if (honor(w) < Field_03_Value) {
    staff_ui::sound(w, kButtonSound);
    if (auto* gm = GameManager::instance(w)) gm->Send_System_Message_Honor(Field_03_Value);
  } else if (apples(w) < Value_Price) {
    // Only a balance below the price is refused: 500 apples buy a variant that costs 500 and leave
    // 0.
    staff_ui::sound(w, kButtonSound);
    if (auto* ui = UIManager::instance(w)) ui->UI_NotEnoughApple(Value_Price);
  } else if (auto* res = ResourcesManager::instance(w)) {
    // The price is taken before the variant is handed over. Buy_Detail_item has no refund path, so
    // every check that can refuse a purchase belongs above this line.
    res->Update_Apple("-", Value_Price, 0);
    Buy_Detail_item();
  }
  // Reached from each branch, also after the shop was closed, so the controls and the pending
  // offer match the row's new state.
  Button_Check();
}

template <class Self, class Kind>
void FacilityDetail<Self, Kind>::Buy_Detail_item() {
  engine::World& w = this->world();
  auto* row = selected_row("Buy_Detail_item");
  if (!row) return;
  // Key and number are copied so that the steps below stay with the variant bought, even if one of
  // the calls changes the panel's selection.
  const std::string key = Detail_Menu;
  const int number = cur_number;
  const bool first = first_buy();  // decided before this variant is marked owned
  // Must come before the row is marked, while the category still counts as unowned.
  if (first) RoomRules<Kind>::first_purchase(w, key);
  // Both flags are written before the report, which reads ownership from the same live rows.
  // Marking the row later would miss the purchase just made.
  row->*Kind::get = 1;
  row->*Kind::set = 1;
  RoomRules<Kind>::report(w, key);
  // The event's values and the honor to grant are read now, so `row` is not used after the room,
  // resource and tile calls that follow.
  const platform::AnalyticsParams event = {{"Facility_Name", std::to_string(row->index)},
                                           {"Facility_Price", std::to_string(row->*Kind::buy)},
                                           {"Facility_Honor", std::to_string(row->*Kind::need_honor)}};
  const int granted = row->*Kind::add_honor;

  RoomRules<Kind>::equip(w, key, number);
  if (auto* res = ResourcesManager::instance(w)) res->Update_Honor("+", granted, 1);
  // The tiles take their icons from the live rows, so they are refreshed only once ownership and
  // equipment are settled.
  if (auto* shop = UI_Facility::instance(w)) RoomRules<Kind>::refresh_tiles(*shop);
  // The row now counts as owned, so this swaps the buy button for the equip controls and withdraws
  // any top-up offer.
  Button_Check();
  Count_Achievement(w, kFacilityBoughtAchievement, 1);
  boot_layer(w).Check_Open_Guest();
  if constexpr (RoomRules<Kind>::kPurchaseEvent) {
    // The balances are read here, after the price was taken and the honor added: 1000 apples and a
    // price of 300 report 700. Without an analytics service the event is skipped.
    if (auto* a = w.service<platform::Analytics>())
      a->custom_event(kPurchaseEvent, event,
                      {{"Facility_User_Apple", apples(w)}, {"Facility_User_Honor", honor(w)}});
  }
  close_shop(w, Kind::kPopup);
}

template <class Self, class Kind>
void FacilityDetail<Self, Kind>::hide_offer() {
  // Drops an Active_AD call still waiting for its delay. Otherwise the ad button could appear over
  // a variant that was selected or bought in the meantime.
  this->cancel_invoke();
  offer_pending_ = false;
  set_active(AD_Object, false);
}

// The template members are defined in this source file, so each panel needs them instantiated here
// for other files to link. A new panel needs a line below and its own RoomRules.
#define PAWSPA_FACILITY_PURCHASE(Self, Kind)                                                  \
  template bool FacilityDetail<Self, Kind>::first_buy();                                      \
  template typename Kind::Row* FacilityDetail<Self, Kind>::selected_row(const char*);         \
  template void FacilityDetail<Self, Kind>::Button_Check();                                   \
  template void FacilityDetail<Self, Kind>::Button_BuyAndEquip();                             \
  template void FacilityDetail<Self, Kind>::Buy_Detail_item();                                \
  template void FacilityDetail<Self, Kind>::hide_offer();
PAWSPA_FACILITY_PURCHASE(UI_Facility_Menu_Detail_Massage, MassageFacility)
PAWSPA_FACILITY_PURCHASE(UI_Facility_Menu_Detail_Hair, HairFacility)
PAWSPA_FACILITY_PURCHASE(UI_Facility_Menu_Detail_Restroom, RestFacility)
#undef PAWSPA_FACILITY_PURCHASE

}  // namespace pawspa
