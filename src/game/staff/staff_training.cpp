/*
 * Carries a training from the question to its result, and a dismissal from the question to the
 * farewell. The confirmation popups hand the decision to the live detail window of their kind and
 * hide themselves; without that window nobody is trained or dismissed. The result popup makes the
 * raise itself, in ShowData, and its Confirm then informs the detail window, draws the reports and
 * refreshes the staff list. The farewell popup works from copies of the dismissed row, apart from
 * the tables' current state.
 */
#include "game/staff/staff_training.h"

#include <cstdio>

#include "engine/ui/popup.h"
#include "game/core/game_events.h"
#include "game/staff/staff_gauge.h"
#include "game/staff/staff_window_helpers.h"
#include "game/staff/ui_staff.h"
#include "game/staff/ui_staff_detail.h"

namespace pawspa {

namespace {

using staff_ui::set_active;
using staff_ui::set_text;

constexpr int kClick = 0;
constexpr int kResultSound = 32;
constexpr int kPayDayReport = 41;
constexpr int kTrainingReport = 44;

std::string percent(double speed) {
  char buf[64];
  // Speed is a factor, shown as a whole percentage: 1.25 reads "125%" and 1.204 reads "120%".
  std::snprintf(buf, sizeof buf, "%.0f%%", speed * 100);
  return buf;
}
template <class K>
typename DetailWindow<K>::type* live_detail(engine::World& w) {
  // Can be null when no such window exists, so callers test the result before use.
  return DetailWindow<K>::type::instance(w);
}

}  // namespace

// --- Training confirmation ---------------------------------------------------------------------

template <class K>
void StaffTraining<K>::awake() {
  // The new value is ignored here, since the handler just plays the click. Training_Confirm reads
  // the toggle itself, so leaving through Btn_Close keeps the stored choice as it was.
  if (toggle) toggle->on_value_changed.add([this](bool) { IsToggle(); });
  staff_ui::on_click(Btn_Confirm, [this] { Training_Confirm(); });
  staff_ui::on_click(Btn_Close, [this] {
    staff_ui::sound(world(), kClick);
    engine::popups(world()).hide(K::kTrainingPopup);
  });
}

template <class K>
void StaffTraining<K>::IsToggle() {
  staff_ui::sound(world(), kClick);
}

template <class K>
void StaffTraining<K>::Training_Confirm() {
  auto& w = world();
  staff_ui::sound(w, kClick);
  if (auto* t = staff_ui::tables(w)) {
    // A missing toggle counts as off and stores 0. The choice is written and saved before the
    // detail window is told to train, so it holds whatever the training then does.
    K::training_choice(*t) = toggle && toggle->is_on() ? 1 : 0;
    t->user_data.Save_Json_UserData();
  }
  if (auto* d = live_detail<K>(w)) d->Staff_Traning();
  engine::popups(w).hide(K::kTrainingPopup);
}

// --- Training result ---------------------------------------------------------------------------

template <class K>
void StaffTrainingResult<K>::awake() {
  staff_ui::on_click(Btn_Confirm, [this] { Confirm(); });
}

template <class K>
void StaffTrainingResult<K>::ShowData() {
  auto& w = world();
  staff_ui::sound(w, kResultSound);
  auto* t = staff_ui::tables(w);
  // Without a row or tables the method stops before the raise: no level changes and the labels
  // keep their former texts.
  if (!data_staff || !t) return;
  auto& r = *data_staff;
  // The old values must go into the labels first, because the raise below overwrites them in this
  // same row.
  set_text(Field_01_Value_Text, percent(r.*K::speed));
  set_text(Field_02_Value_Text, std::to_string(r.*K::tip));
  // Just the hair kind has a material value and a third pair of labels. For massage this branch is
  // discarded at compile time, so its row needs no such field. The cast relies on this object
  // really being a UI_Staff_Hair_Training_Result.
  if constexpr (std::is_same_v<K, HairStaffKind>) {
    set_text(static_cast<UI_Staff_Hair_Training_Result*>(this)->Field_03_Value_Text, std::to_string(r.Staff_Hair_material));
  }
  // Showing the result is what applies the training, so call ShowData once per training: level 3
  // becomes 4, and a second call would make it 5.
  r.*K::lv += 1;
  r.*K::training += 1;
  // Must follow the new level and precede the labels below, which show the values after training.
  K::derive(r);
  set_text(Field_01_TrainingValue_Text, percent(r.*K::speed));
  set_text(Field_02_TrainingValue_Text, std::to_string(r.*K::tip));
  if constexpr (std::is_same_v<K, HairStaffKind>) {
    set_text(static_cast<UI_Staff_Hair_Training_Result*>(this)->Field_03_TrainingValue_Text,
             std::to_string(r.Staff_Hair_material));
  }
  K::save_rows(*t);  // the row is the table's own object, at its place already
}

template <class K>
void StaffTrainingResult<K>::Confirm() {
  auto& w = world();
  staff_ui::sound(w, kClick);
  if (auto* d = live_detail<K>(w)) d->Staff_Training_Confirm();
  GetReport_PayDay();
  GetRand_Report_Training();
  // The list window may be closed, hence the test; K{} tells refresh_list which kind to redraw.
  if (auto* s = UI_Staff::instance(w)) refresh_list(*s, K{});
  engine::popups(w).hide(K::kTrainingResultPopup);
}

template <class K>
void StaffTrainingResult<K>::GetReport_PayDay() {
  // Only a draw of 0 brings this report, whereas the training report below is requested at each
  // confirmation.
  if (world().random().range(0, 20) == 0) Get_Report(world(), kPayDayReport);
}

template <class K>
void StaffTrainingResult<K>::GetRand_Report_Training() {
  Get_Report(world(), kTrainingReport);
}

// --- Dismissal confirmation --------------------------------------------------------------------

template <class K>
void StaffConfirmDismiss<K>::awake() {
  staff_ui::on_click(Btn_Confirm, [this] { Confirm_dismiss(); });
  staff_ui::on_click(Btn_Cancel, [this] { Cancle(); });
}

template <class K>
void StaffConfirmDismiss<K>::Confirm_dismiss() {
  auto& w = world();
  staff_ui::sound(w, kClick);
  // The detail window does the dismissing; this popup changes no row itself.
  if (auto* d = live_detail<K>(w)) d->Confirm_Dismiss();
  engine::popups(w).hide(K::kConfirmDismissPopup);
}

template <class K>
void StaffConfirmDismiss<K>::Cancle() {
  staff_ui::sound(world(), kClick);
  engine::popups(world()).hide(K::kConfirmDismissPopup);
}

// --- Farewell ----------------------------------------------------------------------------------

void UI_Staff_DismissMessage::awake() {
  staff_ui::on_click(Btn_Close, [this] {
    staff_ui::sound(world(), kClick);
    engine::popups(world()).hide(kPopup);
  });
}

std::string UI_Staff_DismissMessage::Content_Key(int n) {
  return std::string(n <= 9 ? "Staff_Dismissal_Content_0" : "Staff_Dismissal_Content_") + std::to_string(n);
}

std::string UI_Staff_DismissMessage::Get_Massage_Name() {
  auto* t = staff_ui::tables(world());
  return t ? MassageStaffKind::book_name(*t, data_staff_massage.Staff_Massage_type) : std::string();
}

std::string UI_Staff_DismissMessage::Get_Hair_Name() {
  auto* t = staff_ui::tables(world());
  return t ? HairStaffKind::book_name(*t, data_staff_hair.Staff_Hair_type) : std::string();
}

std::string UI_Staff_DismissMessage::Get_Message_Content() {
  // Both ends are included, so each of the texts 1 to 61 can come up. Every call draws anew, so
  // two calls may give different texts.
  return staff_ui::text(world(), Content_Key(world().random().range_inclusive(1, kContents)));
}

void UI_Staff_DismissMessage::Show_Message() {
  auto& w = world();
  std::string key;
  const std::string* picture = nullptr;
  // The type of the copied row picks both the icon and the name. Any other staff_type leaves the
  // picture null and the key empty.
  if (staff_type == 0) {
    picture = row_of(massage_icon, data_staff_massage.Staff_Massage_type);
    key = Get_Massage_Name();
  } else if (staff_type == 1) {
    picture = row_of(hair_icon, data_staff_hair.Staff_Hair_type);
    key = Get_Hair_Name();
  }
  // row_of gives null for a type beyond the icon list, and the image then keeps its present
  // sprite. The native size is set after the sprite because it depends on it.
  if (Icon && picture) {
    Icon->set_sprite(*picture);
    Icon->set_native_size();
  }
  set_text(Name, staff_ui::text(w, key));
  set_text(Content, Get_Message_Content());
}

// The member bodies live in this file, so a further staff kind needs its own instantiations here,
// or its windows will not link.
template class StaffTraining<MassageStaffKind>;
template class StaffTraining<HairStaffKind>;
template class StaffTrainingResult<MassageStaffKind>;
template class StaffTrainingResult<HairStaffKind>;
template class StaffConfirmDismiss<MassageStaffKind>;
template class StaffConfirmDismiss<HairStaffKind>;

}  // namespace pawspa
