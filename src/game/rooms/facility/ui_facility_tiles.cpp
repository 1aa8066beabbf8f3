/*
 * Implements a shop tile that mirrors the live slot list of one category and opens its detail
 * panel on a click. Set_Data asks Get_Enable whether anything is owned, then shows either the
 * empty frame or the equipped variant's icon. Both read through Get_JsonData, which also reloads
 * the icon names from the shop window. Nothing here watches the rows, so Set_Data must run again
 * after a purchase or an equip.
 */
#include "game/rooms/facility/ui_facility_tiles.h"

#include "game/rooms/facility/ui_facility.h"
#include "game/tables/saved_tables.h"
#include "game/staff/staff_window_helpers.h"

namespace pawspa {

namespace {

// The hair tile with this id opens only while the player's record holds the open value below.
constexpr int kSaleStand = 20100;
constexpr int kStandOpen = 2;
constexpr const char* kStandClosed = "Popup_Salestand_Message_03";

}  // namespace

template <class Kind>
void FacilityTile<Kind>::awake() {
  staff_ui::on_click(&object(), [this] { Go_Menu_Detail(); });
}

template <class Kind>
const std::vector<typename Kind::Row>& FacilityTile<Kind>::Get_JsonData() {
  none_.clear();
  const FacilityCategory* c = facility_category(Kind::kRoom, id);
  if (!c) return none_;
  // Without a shop window the tile keeps the icon names it already has.
  if (auto* shop = UI_Facility::instance(world())) sprites = shop->*(c->icons);
  auto* rows = facility_rows<Kind>(world(), c->key);
  return rows ? *rows : none_;
}

template <class Kind>
int FacilityTile<Kind>::Get_Enable() {
  for (const auto& r : Get_JsonData())
    if (r.*Kind::get == 1) return 1;
  return 0;
}

template <class Kind>
void FacilityTile<Kind>::Set_Data() {
  Enable = Get_Enable();
  auto* icon_object = icon ? &icon->object() : nullptr;
  if (Enable == 0) {
    shown_ = -1;
    staff_ui::set_active(Empty, true);
    staff_ui::set_active(icon_object, false);
    return;
  }
  staff_ui::set_active(Empty, false);
  staff_ui::set_active(icon_object, true);
  const auto& rows = Get_JsonData();
  std::size_t shown = 0;
  // The last equipped row wins, and position 0 is used if none is: flags 0, 1, 0 show position 1.
  // The list cannot be empty here, since Enable needs an owned row.
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].*Kind::set == 1) shown = i;
  shown_ = static_cast<int>(shown);
  const int special = special_flag(rows[shown]);
  if (special == 1) staff_ui::set_active(ui_Special, true);
  else if (special == 0) staff_ui::set_active(ui_Special, false);
  if (!icon) return;
  if (shown >= sprites.size()) {
    world().log().warning("facility tile " + std::to_string(id) + ": no icon for variant position " +
                          std::to_string(shown));
    return;
  }
  icon->sprite_set = kFacilityIconSet;
  icon->set_sprite(sprites[shown]);
  // The native size depends on the sprite, so this follows the sprite's assignment.
  icon->set_native_size();
  icon->object().transform().local_position = {0, 15, 0};
  icon->object().transform().local_scale = {sizeScale, sizeScale, 1};
}

template <class Kind>
void FacilityTile<Kind>::Go_Menu_Detail() {
  auto* shop = UI_Facility::instance(world());
  if (!shop) return;
  if constexpr (Kind::kRoom == 0) {
    shop->Go_Menu_Detail_Massage(id);
  } else if constexpr (Kind::kRoom == 2) {
    shop->Go_Menu_Detail_Restroom(id);
  } else {
    if (id == kSaleStand) {
      auto* t = staff_ui::tables(world());
      // A missing player record counts as a closed stand.
      if (!t || t->user_data.UserData.UserData_Hair_Salestand_Open != kStandOpen) {
        staff_ui::toast(world(), kStandClosed);
        return;
      }
    }
    shop->Go_Menu_Detail_Hair(id);
  }
}

template class FacilityTile<MassageFacility>;
template class FacilityTile<HairFacility>;
template class FacilityTile<RestFacility>;

}  // namespace pawspa
