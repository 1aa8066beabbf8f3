/*
 * Draws one entry of the staff list from the saved tables and sends a press on it to the detail or
 * the hire popup. `Refresh` resets the name and countdown fade, looks up the slot, then the staff
 * row, and only then lets `Get_Status` paint, which relies on that row. Between refreshes
 * `fixed_update` keeps just the countdown current. The kind `K` supplies the table fields, so
 * massage and hair share all of this except the switches in `DetailOf`.
 */
#include "game/staff/ui_staff_info.h"

#include "engine/ui/popup.h"
#include "game/core/tmp_icon.h"
#include "game/hud/ui_manager.h"
#include "game/rooms/hair/business_manager.h"
#include "game/staff/staff_gauge.h"
#include "game/staff/staff_window_helpers.h"
#include "game/staff/ui_staff.h"
#include "game/staff/ui_staff_detail.h"

namespace pawspa {

namespace {

using staff_ui::set_active;
using staff_ui::set_text;

constexpr int kClick = 0;

// Holds what differs between the kinds when an entry is pressed. The massage entry clicks only
// when a detail window is to open, the hair entry on every press, and only the massage entry hides
// the guide arrow.
template <class K>
struct DetailOf;
template <>
struct DetailOf<MassageStaffKind> {
  using type = DetailWindow<MassageStaffKind>::type;
  static constexpr bool kSoundOnEveryPress = false;
  static constexpr bool kHidesGuideArrow = true;
};
template <>
struct DetailOf<HairStaffKind> {
  using type = DetailWindow<HairStaffKind>::type;
  static constexpr bool kSoundOnEveryPress = true;
  static constexpr bool kHidesGuideArrow = false;
};

void set_alpha(engine::Label* l, double a) {
  if (l) l->set_alpha(a);
}

}  // namespace

template <class K>
void StaffInfo<K>::awake() {
  staff_ui::on_click(&this->object(), [this] { Open_Staff_Detail(); });
}

template <class K>
void StaffInfo<K>::Refresh() {
  // The alternation is stopped before the alphas are set; a fade still running would overwrite
  // them and could leave the name half transparent.
  stop_alternation(this->Staff_Name, this->countdown_);
  set_alpha(this->Staff_Name, 1);
  set_alpha(this->countdown_, 0);
  Get_Data_Inven();
  Get_StaffData();
  Get_Status();
}

template <class K>
void StaffInfo<K>::Get_Data_Inven() {
  auto* t = staff_ui::tables(this->world());
  this->Data_Inven = t ? row_of(K::slots(*t), this->current_num) : nullptr;
}

template <class K>
void StaffInfo<K>::Get_StaffData() {
  this->read_rows();
}

template <class K>
void StaffInfo<K>::Get_Status() {
  auto& w = this->world();
  // `row_` is dereferenced without a test, so `Get_StaffData` must have set it first, as `Refresh`
  // does.
  const auto& r = *this->row_;
  auto* countdown = this->countdown_;
  // An unhired row turns the entry into a hire prompt. Portrait and gauge are emptied because the
  // entry may have shown a staff member before.
  if (r.*K::get == 0) {
    if (this->Staff_Name) this->Staff_Name->set_text(staff_ui::text(w, "Button_Employ"));
    set_active(this->Staff_Info, false);
    set_active(Staff_Employee, true);
    if (this->Staff_Icon) this->Staff_Icon->set_sprite("");
    if (this->Staff_Tired_Gauage) {
      this->Staff_Tired_Gauage->set_sprite("");
      this->Staff_Tired_Gauage->set_fill_amount(0);
    }
    return;
  }
  if (r.*K::get != 1) return;
  set_active(this->Staff_Info, true);
  set_active(Staff_Employee, false);
  if (this->Staff_Name)
    this->Staff_Name->set_text(staff_ui::text(w, staff_text_key(K::kNamePrefix, r.*K::type, "_Name")));
  this->draw_portrait();
  const TiredBand b = this->draw_tiredness();
  const bool resting = r.*K::work == 2;
  // The badge needs a full gauge, a ratio of 1 or more, and stays hidden while the member rests.
  set_active(this->Staff_MaxTired, b.ratio >= 1.0f && !resting);
  if (resting) {
    set_active(this->Staff_Rest_Icon, true);
    set_active(Staff_Working, false);
    // A resting entry starts with the countdown visible and the name hidden; `Fade_Time` then
    // begins the alternation from that state.
    set_alpha(this->Staff_Name, 0);
    set_alpha(countdown, 1);
    if (countdown) countdown->object().set_active(true);
    this->Fade_Time();
  } else {
    set_active(Staff_Working, r.*K::work == 1);
    set_active(this->Staff_Rest_Icon, false);
    if (countdown) countdown->object().set_active(false);
  }
}

template <class K>
void StaffInfo<K>::fixed_update(double) {
  auto* countdown = this->countdown_;
  if (!countdown) return;
  const auto* shown = this->live_row(staff_ui::tables(this->world()));
  // Reads the time from the live row on each step. At 0, or without a row, the countdown object is
  // switched off, and `Get_Status` is what switches it on again.
  if (shown && shown->*K::time > 0) countdown->set_text(TMPIcon::GETICON_TIME() + rest_countdown_text(shown->*K::time));
  else countdown->object().set_active(false);
}

template <class K>
void StaffInfo<K>::Open_Staff_Detail() {
  Open_Detail(this->world(), this->current_num);
}

template <class K>
void StaffInfo<K>::Open_Detail(engine::World& w, int slot) {
  using D = DetailOf<K>;
  using Slot = typename K::Slot;
  if (D::kSoundOnEveryPress) staff_ui::sound(w, kClick);
  auto* t = staff_ui::tables(w);
  const Slot* s = t ? row_of(K::slots(*t), slot) : nullptr;
  // A slot that holds -1 has no staff member. It leads to the hire popup below, as do missing
  // tables or a slot that isn't found.
  if (s && s->*K::slot_index != -1) {
    if (!D::kSoundOnEveryPress) staff_ui::sound(w, kClick);
    engine::Popup* popup = engine::popups(w).show(K::kDetailPopup);
    auto* detail = popup ? popup->window<typename D::type>() : nullptr;
    if (!detail) return;
    detail->staff_num = slot;
    if (D::kHidesGuideArrow) {
      if (auto* staff = UI_Staff::instance(w)) staff->UnActive_GuideQuest();
    }
    return;
  }
  if (auto* ui = UIManager::instance(w)) ui->UI_Popup_StaffToEmployee(-1, K::kClass);
}

template <class Row, class List>
void insert_row(const Row& row, List& rows, int Row::*index) {
  // Overwrites each row with the same index and adds none, so a row whose index isn't in the list
  // changes nothing.
  for (auto& r : rows)
    if (r.*index == row.*index) r = row;
}

void UI_Staff_Massage_Info::Insert_To_Json_Staff_Massage() {
  auto* t = staff_ui::tables(world());
  if (!t || !row_) return;
  insert_row(*row_, t->staff_massage.List_Massage_Staff, &Data_Staff_Massage::index);
  t->staff_massage.Save_Json_Staff_Massage();
}

void UI_Staff_Hair_Info::Insert_To_Json_Staff_Hair() {
  auto* t = staff_ui::tables(world());
  if (!t || !row_) return;
  insert_row(*row_, t->staff_hair.List_Staff_Hair, &Data_Staff_Hair::index);
  t->staff_hair.Save_Json_Staff_Hair();
}

// The header declares these instantiations `extern` and the member bodies exist only here. A
// further kind needs its own line in both places and a `DetailOf` specialisation.
template class StaffInfo<MassageStaffKind>;
template class StaffInfo<HairStaffKind>;

}  // namespace pawspa
