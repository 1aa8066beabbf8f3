#pragma once
// The facility shop's rooms and its category table: every room object is a category id with its
// object_type key, its room and the window's icon array it takes its pictures from. Each room's
// kind (MassageFacility, HairFacility, RestFacility) names its table, row flags and category ids,
// which the shop's tiles and detail panels are built over: its row fields, its popup and the
// placement of its rewarded-ad offer.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/rooms/facility/json_hair_object.h"
#include "game/rooms/facility/json_massage_object.h"
#include "game/rooms/facility/json_rest_object.h"
#include "game/tables/saved_tables.h"

namespace pawspa {

class UI_Facility;

// The sprite set every facility icon comes from.
inline constexpr const char* kFacilityIconSet = "Sprites/Icons_Facility";

using IconArray = std::vector<std::string> UI_Facility::*;

struct FacilityCategory {
  int id;
  std::string_view key;
  int room;  // the shop's tab: 0 massage room, 1 hair salon, 2 rest room
  IconArray icons;
};

// The 32 categories in window order (the fourth cushion, 30800, last of the rest room's).
const std::array<FacilityCategory, 32>& facility_categories();
// The category of an id or a key within one room, or null.
const FacilityCategory* facility_category(int room, int id);
const FacilityCategory* facility_category(int room, std::string_view key);

// The slot list of a key in a facility table (the table's live list), or null.
template <class Table>
auto* facility_slot_list(Table& table, std::string_view key) {
  for (std::size_t i = 0; i < Table::kKeys.size(); ++i)
    if (Table::kKeys[i] == key) return &(table.*Table::kLists[i]);
  return static_cast<std::remove_reference_t<decltype(table.*Table::kLists[0])>*>(nullptr);
}

struct MassageFacility {
  static constexpr int kRoom = 0;
  using Row = Data_MassageObject;
  static Json_MassageObject& table(SavedTables& t) { return t.massage_object; }
  static constexpr auto get = &Row::Massage_get;
  static constexpr auto set = &Row::Massage_set;
  static constexpr const char* kPopup = "UI-Popup_Facility_Info_Massage";
  static constexpr auto ability = &Row::Massage_add_ability;
  static constexpr auto add_honor = &Row::Massage_add_honor;
  static constexpr auto need_honor = &Row::Massage_need_honor;
  static constexpr auto buy = &Row::Massage_buy;
  static constexpr auto name = &Row::Massage_name;
  static constexpr auto content = &Row::Massage_content;
  static constexpr auto field_01 = &Row::Massage_field_01;
  static constexpr auto field_02 = &Row::Massage_field_02;
  static constexpr auto field_03 = &Row::Massage_field_03;
  // The rewarded-ad placement of the room's shortfall offer (ADType).
  static constexpr int kAdType = 3;
};

struct HairFacility {
  static constexpr int kRoom = 1;
  using Row = Data_HairObject;
  static Json_Hair_Object& table(SavedTables& t) { return t.hair_object; }
  static constexpr auto get = &Row::Hair_get;
  static constexpr auto set = &Row::Hair_set;
  static constexpr const char* kPopup = "UI-Popup_Facility_Info_Hair";
  static constexpr auto ability = &Row::Hair_add_ability;
  static constexpr auto add_honor = &Row::Hair_add_honor;
  static constexpr auto need_honor = &Row::Hair_need_honor;
  static constexpr auto buy = &Row::Hair_buy;
  static constexpr auto name = &Row::Hair_name;
  static constexpr auto content = &Row::Hair_content;
  static constexpr auto field_01 = &Row::Hair_field_01;
  static constexpr auto field_02 = &Row::Hair_field_02;
  static constexpr auto field_03 = &Row::Hair_field_03;
  // The rewarded-ad placement of the room's shortfall offer (ADType).
  static constexpr int kAdType = 4;
};

struct RestFacility {
  static constexpr int kRoom = 2;
  using Row = Data_RestObject;
  static Json_Rest_Object& table(SavedTables& t) { return t.rest_object; }
  static constexpr auto get = &Row::Restroom_get;
  static constexpr auto set = &Row::Restroom_set;
  static constexpr const char* kPopup = "UI-Popup_Facility_Info_Restroom";
  static constexpr auto ability = &Row::Restroom_add_ability;
  static constexpr auto add_honor = &Row::Restroom_add_honor;
  static constexpr auto need_honor = &Row::Restroom_need_honor;
  static constexpr auto buy = &Row::Restroom_buy;
  static constexpr auto name = &Row::Restroom_name;
  static constexpr auto content = &Row::Restroom_content;
  static constexpr auto field_01 = &Row::Restroom_field_01;
  static constexpr auto field_02 = &Row::Restroom_field_02;
  static constexpr auto field_03 = &Row::Restroom_field_03;
  // The rewarded-ad placement of the room's shortfall offer (ADType).
  static constexpr int kAdType = 5;
};

// The special flag of a row (rest-room rows have none: -1).
inline int special_flag(const Data_MassageObject& r) { return r.Massage_special; }
inline int special_flag(const Data_HairObject& r) { return r.Hair_special; }
inline int special_flag(const Data_RestObject&) { return -1; }

// The slot list of a category key in the loaded tables, or null.
SavedTables* facility_tables(engine::World& w);
template <class Kind>
std::vector<typename Kind::Row>* facility_rows(engine::World& w, std::string_view key) {
  auto* t = facility_tables(w);
  return t ? facility_slot_list(Kind::table(*t), key) : nullptr;
}

}  // namespace pawspa
