#include "game/staff/ui_staff_detail.h"

#include <cstdio>

#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "engine/ui/popup.h"
#include "game/core/boot_layer.h"
#include "game/core/call_trace.h"
#include "game/core/screen_control.h"
#include "game/core/tmp_icon.h"
#include "game/core/ui_manager.h"
#include "game/progression/tutorial_manager.h"
#include "game/progression/tutorial_quest_stand_ins.h"
#include "game/staff/staff_gauge.h"
#include "game/staff/staff_window_helpers.h"
#include "game/staff/ui_staff.h"

namespace pawspa {

namespace {

constexpr int kClick = 0;

void set_active(engine::GameObject* o, bool on) {
  if (o) o->set_active(on);
}
void set_text(engine::Label* l, std::string t) {
  if (l) l->set_text(std::move(t));
}

// "F0": rounded to a whole number, no decimals.
std::string whole(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", v);
  return buf;
}

void seat(Data_Rest_Cushion& c, MassageStaffKind, int row) { c.Rest_Staff_Massage(row); }
void seat(Data_Rest_Cushion& c, HairStaffKind, int row) { c.Rest_Staff_Hair(row); }
void refresh_list(UI_Staff& s, MassageStaffKind) { s.Refresh_Staff_Massage(); }
void refresh_list(UI_Staff& s, HairStaffKind) { s.Refresh_Staff_Hair(); }

}  // namespace

template <class K, class D>
void StaffDetail<K, D>::on_awake() {
  staff_ui::on_click(Btn_Rest, [this] { GotoRest(); });
  staff_ui::on_click(Btn_Rest_Decrease, [this] { Rest_Decrease(); });
  staff_ui::on_click(Field_Upgrade, [this] { Btn_Training(); });
  staff_ui::on_click(Field_Fired, [this] { Staff_Fired(); });
  staff_ui::on_click(Btn_Close, [this] {
    staff_ui::sound(this->world(), kClick);
    engine::popups(this->world()).hide(K::kDetailPopup);
  });
}

template <class K, class D>
void StaffDetail<K, D>::Get_Data() {
  auto& w = this->world();
  auto* t = staff_ui::tables(w);
  if (!t) return;
  data_inven = row_of(K::slots(*t), staff_num);
  data_staff = data_inven ? row_of(K::rows(*t), data_inven->*K::slot_index) : nullptr;
  if (!data_staff) {
    w.log().warning(std::string(K::kDetailPopup) + ": slot " + std::to_string(staff_num) + " holds no staff row");
    return;
  }
  const int row = data_inven->*K::slot_index;
  const auto& cushions = t->rest_cushion.List_Cushions;
  for (std::size_t c = 0; c < cushions.size(); ++c) {
    if (cushions[c].Cushion_staff == row && cushions[c].Cushion_position == K::kCushionPosition) {
      cushion_num = static_cast<int>(c);
      break;
    }
  }
  sprites_ = K::portraits(w);
  Show_Data();
  if (boot_layer(w).Tutorial_Get(TutorialList::Tutorial_Staff_Training) == 0 && staff_ui::game_initialised(w) &&
      data_staff->*K::work != 2) {
    if (auto* tm = TutorialManager::instance(w)) tm->Show_Tutorial(kStaffTrainingChapter);
  }
}

template <class K, class D>
void StaffDetail<K, D>::Show_Data() {
  auto& w = this->world();
  if (!data_staff) return;
  const Row& r = *data_staff;
  const int look = r.*K::type;
  staff_ui::show_portrait(Field_Icon, sprites_, look);
  const TiredBand b = tired_band(r.*K::tired, r.*K::hp);
  if (Field_Tired) Field_Tired->set_fill_amount(b.ratio);
  staff_ui::draw_band(w, b.band, Staff_Feeling, Field_Tired, Staff_Tired_Color);
  const int work = r.*K::work;
  if (work == 2) {
    set_active(Field_04_Text ? &Field_04_Text->object() : nullptr, false);
    set_active(Field_Upgrade, false);
    set_active(Field_Fired, false);
    set_active(Btn_Rest, false);
    set_active(Field_Tired_Rest, true);
    set_active(Field_Rest, true);
    this->invoke("Active_AD", kAdDelay, [this] { Active_AD(); });
  } else if (work == 0 || work == 1) {
    set_active(Field_04_Text ? &Field_04_Text->object() : nullptr, true);
    set_active(Field_Upgrade, true);
    set_active(Field_Fired, true);
    set_active(Field_Tired_Rest, false);
    set_active(Field_Rest, false);
    set_active(Btn_Rest, work == 0);
  }
  set_text(Field_Name, staff_ui::text(w, staff_text_key(K::kNamePrefix, look, "_Name")));
  set_text(Field_Content, staff_ui::text(w, staff_text_key(K::kNamePrefix, look, "_Content")));
  Field_01_Value = r.*K::speed * 100;
  set_text(TMP_Field_01, staff_ui::text(w, r.*K::field_01) + TMPIcon::GETICON_TIME() + whole(Field_01_Value) + "%");
  Field_02_Value = r.*K::tip;
  set_text(TMP_Field_02, staff_ui::text(w, r.*K::field_02) + TMPIcon::GETICON_APPLE() + std::to_string(Field_02_Value));
  if constexpr (std::is_same_v<K, HairStaffKind>) {
    auto& hair = static_cast<D&>(*this);
    hair.Field_03_Value = r.Staff_Hair_material;
    set_text(hair.TMP_Field_03,
             staff_ui::text(w, r.Staff_Hair_field_03) + TMPIcon::GETICON_WOOL() + std::to_string(hair.Field_03_Value));
  }
  const int done = r.*K::training;
  set_text(Field_04_Text, staff_ui::text(w, r.*K::field_04) + " " + std::to_string(done) + " / 10");
  if (done < 10) {
    if (work != 2) set_active(Field_04_Text ? &Field_04_Text->object() : nullptr, true);
    set_text(Traning_Price_Text, std::to_string(Training_Price(r.*K::lv)));
  } else {
    set_active(Field_Upgrade, false);
    set_active(Field_04_Text ? &Field_04_Text->object() : nullptr, false);
    set_text(Traning_Price_Text, staff_ui::text(w, "Button_Training_01"));
  }
}

template <class K, class D>
void StaffDetail<K, D>::fixed_update(double) {
  if (!TMP_Rest || !Field_Rest || !Field_Rest->active_self()) return;
  auto* t = staff_ui::tables(this->world());
  const Row* r = t && data_inven ? row_of(K::rows(*t), data_inven->*K::slot_index) : nullptr;
  if (!r) return;
  TMP_Rest->set_text(staff_ui::text(this->world(), "Restroom_Remain_Time") + TMPIcon::GETICON_TIME() +
                     rest_countdown_text(r->*K::time));
}

template <class K, class D>
void StaffDetail<K, D>::GotoRest() {
  auto& w = this->world();
  staff_ui::sound(w, kClick);
  if (!data_staff) return;
  if (data_staff->*K::tired == 0) return staff_ui::toast(w, "Popup_Rest_Message_03");
  auto* rest = RestManager::instance(w);
  const int c = rest ? rest->GetAble_Cushion() : -1;
  if (c == -1) return staff_ui::toast(w, "Popup_Rest_Message_02");
  Data_Rest_Cushion* cushion = cushion_object(w, c);
  if (!cushion) {
    w.log().warning("GotoRest: the rest room offered cushion " + std::to_string(c) + ", which it does not have");
    return;
  }
  seat(*cushion, K{}, staff_row());
  if (auto* s = ScreenControl::instance(w)) s->SwipeToRestroom();
  engine::popups(w).hide(K::kDetailPopup);
  engine::popups(w).hide(UI_Staff::kPopup);
}

template <class K, class D>
void StaffDetail<K, D>::Rest_Decrease() {
  auto& w = this->world();
  staff_ui::sound(w, kClick);
  const bool free_rest = std::is_same_v<K, MassageStaffKind> &&
                         boot_layer(w).Tutorial_Get(TutorialList::Tutorial_Rest_Instant) == 0;
  if (!free_rest) {
    if (auto* ads = ADManager::instance(w)) ads->ViewAD(K::kInstantRestAd, 0);
    return;
  }
  Complete_Tutorial_Rest_Instant(w);
  if (auto* tm = TutorialManager::instance(w)) {
    set_active(tm->Tutorial_Alpha, false);
    set_active(tm->Tutorial_Guide, false);
    tm->Show_Tutorial(kTutorialCompleteChapter);
  }
  Rest_AD_Complete();
}

template <class K, class D>
void StaffDetail<K, D>::Rest_AD_Complete() {
  auto& w = this->world();
  auto* t = staff_ui::tables(w);
  const Data_Cushion* row = t ? row_of(t->rest_cushion.List_Cushions, cushion_num) : nullptr;
  // The cushion was found when the window was drawn; its rest may have ended since, and another
  // staff member may sit there now. Only this member's own rest is shortened.
  if (!row || staff_row() == -1 || row->Cushion_staff != staff_row() || row->Cushion_position != K::kCushionPosition) {
    w.log().warning(std::string(K::kDetailPopup) + ": the instant rest is not given: cushion " +
                    std::to_string(cushion_num) + " does not hold staff row " + std::to_string(staff_row()));
    return;
  }
  if (Data_Rest_Cushion* cushion = cushion_object(w, cushion_num)) cushion->Rest_Decrease();
  if (auto* s = UI_Staff::instance(w)) refresh_list(*s, K{});
  engine::popups(w).hide(K::kDetailPopup);
}

template <class K, class D>
void StaffDetail<K, D>::Active_AD() {
  set_active(AD_Object, true);
}

template <class K, class D>
void StaffDetail<K, D>::Tutorial_StaffTraining_Complete() {
  auto& w = this->world();
  if (auto* ui = UIManager::instance(w)) ui->Active_Block();
  if (!Field_Upgrade) return;
  auto& b = *Field_Upgrade;
  b.transform().local_scale = {0, 0, 1};
  b.transform().local_position = {0, 0, 0};
  engine::scale(b, engine::Vec3{2, 2, 0}, 1.1).set_ease(engine::Ease::in_quint);
  engine::move_local(b, {147, -239, 0}, 0.75).set_delay(1.75).set_ease(engine::Ease::linear);
  engine::scale(b, engine::Vec3{0.9, 0.9, 0}, 0.75)
      .set_delay(1.75)
      .set_ease(engine::Ease::linear)
      .on_complete([this] { UpgradeBtn_Move_Complete(); });
}

template <class K, class D>
void StaffDetail<K, D>::UpgradeBtn_Move_Complete() {
  if (auto* ui = UIManager::instance(this->world())) ui->UnActive_Block();
}

template <class K, class D>
void StaffDetail<K, D>::Btn_Training() {
  trace_call(this->world(), std::string(K::kDetailPopup) + ".Btn_Training");
}

template <class K, class D>
void StaffDetail<K, D>::Staff_Fired() {
  trace_call(this->world(), std::string(K::kDetailPopup) + ".Staff_Fired");
}

template class StaffDetail<MassageStaffKind, UI_Staff_Massage_Detail>;
template class StaffDetail<HairStaffKind, UI_Staff_Hair_Detail>;

}  // namespace pawspa
