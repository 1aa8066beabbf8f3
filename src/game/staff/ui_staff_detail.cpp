/*
 * Runs the detail window of one massage or hair staff member, with one template body for both
 * kinds; the kind class K supplies the row fields, tables, prices and popup names. Get_Data
 * resolves the chosen slot to its staff row and cushion, and Show_Data paints from that. The
 * buttons then start resting, shortening a rest, training or dismissal, which all depend on the
 * row's work value: 0 is free, 1 is working and 2 is resting. The held row and slot are pointers
 * into the saved tables, so changes made through them are changes to the tables.
 */
#include "game/staff/ui_staff_detail.h"

#include <cstdio>

#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "engine/ui/popup.h"
#include "game/core/boot_layer.h"
#include "game/core/resources_manager.h"
#include "game/core/game_events.h"
#include "game/core/screen_control.h"
#include "game/core/tmp_icon.h"
#include "game/hud/ui_manager.h"
#include "game/progression/tutorial_manager.h"
#include "game/progression/json_tutorial.h"
#include "game/staff/staff_gauge.h"
#include "game/staff/staff_training.h"
#include "game/staff/staff_window_helpers.h"
#include "game/staff/ui_staff.h"

namespace pawspa {

namespace {

using staff_ui::set_active;
using staff_ui::set_text;

constexpr int kClick = 0;
constexpr int kMaxTrainings = 10;
constexpr int kDismissReport = 35;
constexpr int kDismissWarningReport = 45;

// Maps a staff kind to the class of its training result window. The primary template has no
// definition, so using a kind without a specialization fails at compile time.
template <class K>
struct ResultWindow;
template <>
struct ResultWindow<MassageStaffKind> {
  using type = UI_Staff_Massage_Training_Result;
};
template <>
struct ResultWindow<HairStaffKind> {
  using type = UI_Staff_Hair_Training_Result;
};


// "F0": rounded to a whole number, no decimals.
std::string whole(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", v);
  return buf;
}

// The two overloads let template code choose the cushion call by passing an empty K{} as a tag;
// the tag's type alone matters.
void seat(Data_Rest_Cushion& c, MassageStaffKind, int row) { c.Rest_Staff_Massage(row); }
void seat(Data_Rest_Cushion& c, HairStaffKind, int row) { c.Rest_Staff_Hair(row); }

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
  // The lookup takes two steps: staff_num picks a slot, and the slot stores the position of the
  // staff row. If either step fails, data_staff is null, and the methods that test it do nothing.
  data_staff = data_inven ? row_of(K::rows(*t), data_inven->*K::slot_index) : nullptr;
  if (!data_staff) {
    w.log().warning(std::string(K::kDetailPopup) + ": slot " + std::to_string(staff_num) + " holds no staff row");
    return;
  }
  const int row = data_inven->*K::slot_index;
  const auto& cushions = t->rest_cushion.List_Cushions;
  // A cushion stores a row number that does not tell the kinds apart: massage row 3 and hair row 3
  // are different people. The position must therefore match as well. When no cushion matches,
  // cushion_num keeps its earlier value, and Rest_AD_Complete checks the cushion again before
  // using it.
  for (std::size_t c = 0; c < cushions.size(); ++c) {
    if (cushions[c].Cushion_staff == row && cushions[c].Cushion_position == K::kCushionPosition) {
      cushion_num = static_cast<int>(c);
      break;
    }
  }
  sprites_ = K::portraits(w);
  Show_Data();
  // The training tutorial waits while the member rests, because Show_Data hides the training
  // button in that state.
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
    // The ad button is switched on after kAdDelay rather than together with the rest fields.
    this->invoke("Active_AD", kAdDelay, [this] { Active_AD(); });
  } else if (work == 0 || work == 1) {
    set_active(Field_04_Text ? &Field_04_Text->object() : nullptr, true);
    set_active(Field_Upgrade, true);
    set_active(Field_Fired, true);
    set_active(Field_Tired_Rest, false);
    set_active(Field_Rest, false);
    // A working member keeps the training and dismissal buttons but cannot be sent to rest; the
    // rest button needs work 0.
    set_active(Btn_Rest, work == 0);
  }
  set_text(Field_Name, staff_ui::text(w, staff_text_key(K::kNamePrefix, look, "_Name")));
  set_text(Field_Content, staff_ui::text(w, staff_text_key(K::kNamePrefix, look, "_Content")));
  // The speed is stored as a fraction and shown as a percentage: 0.85 becomes 85 and is printed as
  // "85%".
  Field_01_Value = r.*K::speed * 100;
  set_text(TMP_Field_01, staff_ui::text(w, r.*K::field_01) + TMPIcon::GETICON_TIME() + whole(Field_01_Value) + "%");
  Field_02_Value = r.*K::tip;
  set_text(TMP_Field_02, staff_ui::text(w, r.*K::field_02) + TMPIcon::GETICON_APPLE() + std::to_string(Field_02_Value));
  // The material line belongs to the hair kind. The branch is resolved at compile time, so the
  // cast to the hair window and its extra field are not compiled for massage staff.
  if constexpr (std::is_same_v<K, HairStaffKind>) {
    auto& hair = static_cast<D&>(*this);
    hair.Field_03_Value = r.Staff_Hair_material;
    set_text(hair.TMP_Field_03,
             staff_ui::text(w, r.Staff_Hair_field_03) + TMPIcon::GETICON_WOOL() + std::to_string(hair.Field_03_Value));
  }
  const int done = r.*K::training;
  set_text(Field_04_Text, staff_ui::text(w, r.*K::field_04) + " " + std::to_string(done) + " / 10");
  // This has to follow the work branch above, which switches the training button on for work 0 and
  // 1; at 10 trainings it is hidden again here. With 3 done, the label ends in "3 / 10" and the
  // price for the current level is shown. The limit must agree with kMaxTrainings, which
  // Btn_Training enforces.
  if (done < 10) {
    if (work != 2) set_active(Field_04_Text ? &Field_04_Text->object() : nullptr, true);
    set_text(Traning_Price_Text, std::to_string(K::training_price(r.*K::lv)));
  } else {
    set_active(Field_Upgrade, false);
    set_active(Field_04_Text ? &Field_04_Text->object() : nullptr, false);
    set_text(Traning_Price_Text, staff_ui::text(w, "Button_Training_01"));
  }
}

template <class K, class D>
void StaffDetail<K, D>::fixed_update(double) {
  // The countdown text is rebuilt just while the rest field is visible, so Show_Data turns this
  // work on and off through Field_Rest.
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
  // -1 stands both for a rest room with no cushion to offer and for a missing RestManager; the
  // player sees the same toast.
  const int c = rest ? rest->GetAble_Cushion() : -1;
  if (c == -1) return staff_ui::toast(w, "Popup_Rest_Message_02");
  Data_Rest_Cushion* cushion = cushion_object(w, c);
  if (!cushion) {
    w.log().warning("GotoRest: the rest room offered cushion " + std::to_string(c) + ", which it does not have");
    return;
  }
  // The member is seated before the screen moves. The detail window and the staff window beneath
  // it are then both closed, so that the rest room is in view.
  seat(*cushion, K{}, staff_row());
  if (auto* s = ScreenControl::instance(w)) s->SwipeToRestroom();
  engine::popups(w).hide(K::kDetailPopup);
  engine::popups(w).hide(UI_Staff::kPopup);
}

template <class K, class D>
void StaffDetail<K, D>::Rest_Decrease() {
  auto& w = this->world();
  staff_ui::sound(w, kClick);
  // The free instant rest is for massage staff whose tutorial flag is still 0. Hair staff take the
  // ad path whatever the flag says, and that path shortens nothing by itself.
  const bool free_rest = std::is_same_v<K, MassageStaffKind> &&
                         boot_layer(w).Tutorial_Get(TutorialList::Tutorial_Rest_Instant) == 0;
  if (!free_rest) {
    if (auto* ads = ADManager::instance(w)) ads->ViewAD(K::kInstantRestAd, 0);
    return;
  }
  Json_Tutorial::Complete_Tutorial_Rest_Instant(w);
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
  // Nothing has changed up to this point, so a refused reward leaves the window open. The list is
  // refreshed after the cushion has shortened the rest, so that it draws the new state.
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
  // The button grows from nothing to double size in 1.1 s and holds until 1.75 s. It then moves to
  // its place while shrinking to 0.9. Both later tweens share the same delay and duration, so they
  // end together at 2.5 s, and the completion callback lifts the input block set at the start.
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
  auto& w = this->world();
  staff_ui::sound(w, kClick);
  auto* t = staff_ui::tables(w);
  auto* res = ResourcesManager::instance(w);
  if (!t || !res || !data_staff) return;
  const int done = data_staff->*K::training;
  if (done >= kMaxTrainings) return staff_ui::toast(w, "Popup_Staff_Message_00");
  // Choice 1 trains at once, and Staff_Traning checks the price itself. Choice 0 checks the price
  // here and then opens the training popup, without charging anything yet. Other values get the
  // same toast as a member whose trainings are used up.
  if (K::training_choice(*t) == 1) return Staff_Traning();
  if (K::training_choice(*t) != 0) return staff_ui::toast(w, "Popup_Staff_Message_00");
  if (res->Value_Churu < K::training_price(data_staff->*K::lv)) return staff_ui::toast(w, "Popup_Churu_Message_00");
  engine::popups(w).show(K::kTrainingPopup);
}

template <class K, class D>
void StaffDetail<K, D>::Staff_Traning() {
  auto& w = this->world();
  auto* res = ResourcesManager::instance(w);
  if (!res || !data_staff || !data_inven) return;
  // The price depends on the level, so it is fixed here, before the result window can raise that
  // level.
  const int price = K::training_price(data_staff->*K::lv);
  if (res->Value_Churu < price) return staff_ui::toast(w, "Popup_Churu_Message_00");
  // The level rises in the result popup: without it the churu would be taken for nothing.
  auto& layer = engine::popups(w);
  if (!layer.exists(K::kTrainingResultPopup)) {
    w.log().warning(std::string("Staff_Traning: no popup ") + K::kTrainingResultPopup + "; nothing is charged");
    return;
  }
  engine::Popup* popup = layer.show(K::kTrainingResultPopup);
  auto* result = popup ? popup->window<typename ResultWindow<K>::type>() : nullptr;
  if (!result) {
    w.log().warning(std::string("Staff_Traning: the popup ") + K::kTrainingResultPopup + " has no result window; nothing is charged");
    if (popup) layer.hide(*popup);
    return;
  }
  res->Update_Churu("-", price, 0);
  // The result window receives the table pointers, not copies, so what it writes reaches the saved
  // rows. Both must be set before ShowData runs.
  result->data_staff = data_staff;
  result->data_inven = data_inven;
  result->ShowData();
}

template <class K, class D>
void StaffDetail<K, D>::Staff_Fired() {
  auto& w = this->world();
  staff_ui::sound(w, kClick);
  auto* t = staff_ui::tables(w);
  if (!t || !data_staff) return;
  // Hired members of this kind alone are counted, and the last one cannot be dismissed: with one
  // massage member and five hair members, the massage member stays.
  int hired = 0;
  for (const auto& r : K::rows(*t))
    if (r.*K::get == 1) ++hired;
  if (hired <= 1) return staff_ui::toast(w, "Popup_Staff_Dismissal_01");
  switch (data_staff->*K::work) {
    case 0: engine::popups(w).show(K::kConfirmDismissPopup); break;
    case 1: staff_ui::toast(w, "Popup_Staff_Dismissal_04"); break;
    case 2: staff_ui::toast(w, "Popup_Staff_Dismissal_03"); break;
    default: break;
  }
}

template <class K, class D>
void StaffDetail<K, D>::Confirm_Dismiss() {
  auto& w = this->world();
  auto* t = staff_ui::tables(w);
  if (!t || !data_staff || !data_inven) return;
  // Staff_Fired has already tested the work state, but it is read again here because the member
  // may have started work or a rest while the confirmation was open.
  const int work = data_staff->*K::work;
  if (work == 1) return staff_ui::toast(w, "Popup_Rest_Message_01");
  if (work == 2) return staff_ui::toast(w, "Popup_Rest_Message_00");
  if (work != 0) return;
  // The farewell window is obtained before the tables are touched; without it the dismissal stops
  // and the member stays hired.
  engine::Popup* popup = engine::popups(w).show(UI_Staff_DismissMessage::kPopup);
  auto* farewell = popup ? popup->window<UI_Staff_DismissMessage>() : nullptr;
  if (!farewell) return;
  farewell->staff_type = K::kStaffType;
  if constexpr (std::is_same_v<K, MassageStaffKind>) farewell->data_staff_massage = *data_staff;
  else farewell->data_staff_hair = *data_staff;
  farewell->Show_Message();
  // Copies are needed because data_staff and data_inven point into the tables that the loops below
  // overwrite. The farewell window was also filled earlier, while the row still held the member's
  // data.
  const Row old = *data_staff;
  const Slot old_slot = *data_inven;
  // Rows and slots are matched by their index field, not by list position, and just the first
  // match is replaced. Both tables are saved after both have changed, and the list is redrawn
  // after that, so it shows the freed slot.
  for (auto& r : K::rows(*t)) {
    if (r.index != old.index) continue;
    r = K::dismissed(old);
    break;
  }
  for (auto& s : K::slots(*t)) {
    if (s.index != old_slot.index) continue;
    s = K::freed(old_slot);
    break;
  }
  K::save_rows(*t);
  K::save_slots(*t);
  if (auto* s = UI_Staff::instance(w)) refresh_list(*s, K{});
  GetReport_Fired_Warning();
  if (auto* ui = UIManager::instance(w)) ui->UI_Notice_Staff_Tired();
  engine::popups(w).hide(K::kDetailPopup);
}

template <class K, class D>
void StaffDetail<K, D>::GetReport_Fired_Warning() {
  // A dismissal is reported under two separate ids, so both calls are needed.
  Get_Report(this->world(), kDismissReport);
  Get_Report(this->world(), kDismissWarningReport);
}

// The member functions are defined in this source file, so these instantiations provide them to
// the rest of the program. A new staff kind needs a line here, as well as its own ResultWindow
// specialization and seat overload.
template class StaffDetail<MassageStaffKind, UI_Staff_Massage_Detail>;
template class StaffDetail<HairStaffKind, UI_Staff_Hair_Detail>;

}  // namespace pawspa
