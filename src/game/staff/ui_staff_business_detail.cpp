/*
 * Shows one business staff member and carries out hiring, upgrading and the ad bonus. Get_Data
 * finds the row for staff_num, redraws the window through Show_Data and decides on the ad button;
 * the actions change that row, save the table and call Get_Data again, so the window follows the
 * saved values. TimeCheck updates only the gauge and countdown. Staff_Business_get is 1 for a
 * member that can be hired and 2 for a hired one.
 */
#include "game/staff/ui_staff_business_detail.h"

#include <cmath>
#include <cstdio>

#include "engine/ui/popup.h"
#include "game/collection/report_manager.h"
#include "game/core/resources_manager.h"
#include "game/core/screen_control.h"
#include "game/core/tmp_icon.h"
#include "game/hud/ui_manager.h"
#include "game/core/game_events.h"
#include "game/rooms/hair/business_manager.h"
#include "game/tables/saved_tables.h"
#include "game/services/ad_manager.h"
#include "game/staff/calcuration_business_staff.h"
#include "game/staff/employee_manager.h"
#include "game/staff/staff_gauge.h"
#include "game/staff/staff_kinds.h"
#include "game/staff/staff_window_helpers.h"
#include "game/staff/ui_staff.h"

namespace pawspa {

namespace {

using staff_ui::set_active;
using staff_ui::set_text;

using Calc = CalcurationBusinessStaff;
constexpr int kClick = 0;
constexpr int kBuySound = 4;
constexpr int kUpgradeSound = 32;
constexpr int kMaxLv = 20;
constexpr int kAchievementStaffHired = 6;
constexpr const char* kNextValue = "<sprite=0>";

// Rounds to whole seconds: 12.6 becomes 13s.
std::string seconds_text(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0fs", v);
  return buf;
}
void icon_set(engine::Label* l, const std::vector<std::string>& sets, int k) {
  // The lookup is given a vector that is not const, hence the cast; the list is only read here.
  if (const std::string* s = l ? row_of(const_cast<std::vector<std::string>&>(sets), k) : nullptr) l->sprite_set = *s;
}
void show_icon(engine::Image* image, const std::string* sprite, double scale) {
  if (!image || !sprite) return;
  image->set_sprite(*sprite);
  image->set_native_size();
  image->object().transform().local_scale = {scale, scale, 1};
}

}  // namespace

void UI_Staff_Business_Detail::on_awake() {
  staff_ui::on_click(Btn_Employee, [this] { Buy_BusinessStaff(); });
  staff_ui::on_click(Btn_Upgrade, [this] { Upgrade_BusiniessStaff(); });
  staff_ui::on_click(Btn_AD, [this] { View_Ad(); });
  staff_ui::on_click(Btn_Close, [this] {
    staff_ui::sound(world(), kClick);
    engine::popups(world()).hide(kPopup);
  });
}

void UI_Staff_Business_Detail::start() {
  // MaxLv must be set before Get_Data, which compares the level with it to choose what to show.
  MaxLv = kMaxLv;
  Get_Data();
}

// Also true at the top level whatever the time, so a caller that needs an upgrade to be possible
// has to test the level as well.
bool UI_Staff_Business_Detail::gauge_full() const {
  return data_staff && (data_staff->Staff_Business_lv >= MaxLv || upgrade_ratio(*data_staff) >= 1.0f);
}

// Looks the row up afresh on each call and leaves data_staff null when there is none; the actions
// and TimeCheck test for that before they use it.
void UI_Staff_Business_Detail::Get_Data() {
  auto& w = world();
  auto* t = staff_ui::tables(w);
  data_staff = t ? row_of(t->staff_business.List_Business_Staff, staff_num) : nullptr;
  if (auto* b = BusinessManager::instance(w)) Sprite_Business = b->Sprite_Popup_BusinessStaff;
  if (!data_staff) return;
  Show_Data();
  const auto& r = *data_staff;
  if (upgrade_ratio(r) >= 1.0f || r.Staff_Business_lv >= MaxLv) {
    cancel_invoke("Active_AD");
    set_active(AD_Object, false);
  } else if (r.Staff_Business_get == 2) {
    // Cancelling before scheduling keeps a single timer: repeated calls restart the delay and do
    // not queue several.
    cancel_invoke("Active_AD");
    invoke("Active_AD", kAdDelay, [this] { Active_AD(); });
  }
}

// Needs a data_staff that is not null, which Get_Data checks before the call.
void UI_Staff_Business_Detail::Show_Data() {
  auto& w = world();
  const auto& r = *data_staff;
  const int i = r.index, lv = r.Staff_Business_lv;
  // Passing the icon's present scale back in keeps the size it already has.
  show_icon(Field_Icon, row_of(Sprite_Business, staff_num), Field_Icon ? Field_Icon->object().transform().local_scale.x : 1);
  if (r.Staff_Business_work == 1) show_icon(Business_Icon, row_of(Sprite_Business_Icon, staff_num), 1);
  else if (r.Staff_Business_work == 0) show_icon(Business_Icon, &Sprite_Working_Icon, 0.6);
  set_text(Field_Name, staff_ui::text(w, r.Staff_Business_name));
  set_text(Field_Content, staff_ui::text(w, r.Staff_Business_content));
  set_text(Field_01_Text, staff_ui::text(w, r.Staff_Business_field_01));
  icon_set(TMP_Field_02, TMP_Icons, staff_num);
  stat_lines(i, lv);
  // Next values are shown only up to level 19, since level 20 is the top and next_lines reads lv +
  // 1.
  if (r.Staff_Business_get == 2 && lv <= 19) next_lines(i, lv);
  if (r.Staff_Business_get == 2) {
    set_active(Field_Employee, false);
    set_active(Field_Upgrade, true);
    TimeOn = true;
    if (lv >= MaxLv) set_active(Field_Upgrade, false);
    else set_text(Field_Upgrade_Price, std::to_string(Calc::CalcurationBusinessUpgradePrice(i, lv)));
  } else if (r.Staff_Business_get == 1) {
    set_active(Field_Employee, true);
    set_active(Field_Upgrade, false);
    set_text(Field_Employee_Price, std::to_string(r.Staff_Business_buy));
  }
}

// Fills the stat lines with the formulas that fit the row's index: 11 shows a promote time, 14
// craft amounts, and 10, 12 and 13 work and rest times. For other indexes it changes nothing.
void UI_Staff_Business_Detail::stat_lines(int i, int lv) {
  auto& w = world();
  const auto& r = *data_staff;
  const std::string B = TMPIcon::GETICON_BUSINESS(), T = TMPIcon::GETICON_TIME(), Hn = TMPIcon::GETICON_HONOR();
  const std::string f2 = staff_ui::text(w, r.Staff_Business_field_02), f3 = staff_ui::text(w, r.Staff_Business_field_03),
                    f4 = staff_ui::text(w, r.Staff_Business_field_04);
  if (i < 10 || i > 14) return;
  Field_04_Value = Calc::CalcurationBusinessHonor(i, lv);
  const std::string honor = Hn + std::to_string(Field_04_Value);
  if (i == 11) {
    set_text(TMP_Field_02, f2 + B + seconds_text(Calc::CalcurationBusinessPromoteTime(lv)));
    // Index 11 has one stat besides honour, so the honour value moves up into the third field and
    // the fourth is hidden.
    set_text(TMP_Field_03, f4 + honor);
    icon_set(TMP_Field_03, TMP_Icons, kHonorIcons);
    set_active(Field_04, false);
  } else if (i == 14) {
    set_text(TMP_Field_02, f2 + B + std::to_string(Calc::CalcurationBusinessCraftMaximum(lv)));
    set_text(TMP_Field_03, f3 + B + std::to_string(Calc::CalcurationBusinessMultipleCraft(lv)));
    icon_set(TMP_Field_03, TMP_Icons, staff_num);
    set_text(TMP_Field_04, f4 + honor);
  } else {
    set_text(TMP_Field_02, f2 + B + seconds_text(Calc::CalcurationBusinessWorkTime(i, lv)));
    set_text(TMP_Field_03, f3 + T + seconds_text(Calc::CalcurationBusinessRestTime(i, lv)));
    set_text(TMP_Field_04, f4 + honor);
  }
  // Runs after Show_Data has picked an icon by work state, so for these two indexes their own icon
  // replaces the working one.
  if (i == 11 || i == 14) show_icon(Business_Icon, row_of(Sprite_Business_Icon, staff_num),
                                    Business_Icon ? Business_Icon->object().transform().local_scale.x : 1);
}

// Shows what the level after lv would give, with the same index cases as stat_lines; the caller
// must keep lv below the top level.
void UI_Staff_Business_Detail::next_lines(int i, int lv) {
  const int n = lv + 1;
  set_active(Next_Field_02, true);
  set_active(Next_Field_03, true);
  icon_set(Next_Field_02_Value_Text, TMP_Icons, staff_num);
  const std::string honor = kNextValue + std::to_string(Calc::CalcurationBusinessHonor(i, n));
  if (i == 11) {
    set_text(Next_Field_02_Value_Text, kNextValue + seconds_text(Calc::CalcurationBusinessPromoteTime(n)));
    set_text(Next_Field_03_Value_Text, honor);
  } else if (i == 14) {
    set_active(Next_Field_04, true);
    icon_set(Next_Field_03_Value_Text, TMP_Icons, staff_num);
    set_text(Next_Field_02_Value_Text, kNextValue + std::to_string(Calc::CalcurationBusinessCraftMaximum(n)));
    set_text(Next_Field_03_Value_Text, kNextValue + std::to_string(Calc::CalcurationBusinessMultipleCraft(n)));
    set_text(Next_Field_04_Value_Text, honor);
  } else {
    set_active(Next_Field_04, true);
    set_text(Next_Field_02_Value_Text, kNextValue + seconds_text(Calc::CalcurationBusinessWorkTime(i, n)));
    set_text(Next_Field_03_Value_Text, kNextValue + seconds_text(Calc::CalcurationBusinessRestTime(i, n)));
    set_text(Next_Field_04_Value_Text, honor);
  }
}

void UI_Staff_Business_Detail::TimeCheck() {
  if (!data_staff) return;
  const auto& r = *data_staff;
  if (r.Staff_Business_lv >= MaxLv) {
    if (Field_Upgrade_Gauge) Field_Upgrade_Gauge->set_fill_amount(1);
    set_text(Field_Upgrade_RemainTime, "MAX");
    return;
  }
  const float fill = upgrade_ratio(r);
  // A ratio that is not a number, as 0 divided by 0 gives, is drawn as an empty gauge.
  if (Field_Upgrade_Gauge) Field_Upgrade_Gauge->set_fill_amount(std::isnan(fill) ? 0.0 : fill);
  const float t = static_cast<float>(Calc::CalcurationBusinessUpgradeTime(r.index, r.Staff_Business_lv));
  const float left = t - static_cast<float>(r.Staff_Business_time);
  set_text(Field_Upgrade_RemainTime, fill < 1.0f ? upgrade_countdown_text(left) : std::string("MAX"));
}

// The price is checked before anything changes. Apples, honour, row and save file are then updated
// ahead of the window refresh, so the windows read the new state.
void UI_Staff_Business_Detail::Buy_BusinessStaff() {
  auto& w = world();
  auto* res = ResourcesManager::instance(w);
  auto* t = staff_ui::tables(w);
  if (!data_staff || !res || !t) return;
  auto& r = *data_staff;
  if (res->Value_Apple < r.Staff_Business_buy) {
    staff_ui::sound(w, kClick);
    if (auto* ui = UIManager::instance(w)) ui->UI_NotEnoughApple(r.Staff_Business_buy);
    return;
  }
  staff_ui::sound(w, kBuySound);
  res->Update_Apple("-", r.Staff_Business_buy, 0);
  // Honour is granted for level 1 here; later upgrades add only the difference between levels.
  res->Update_Honor("+", Calc::CalcurationBusinessHonor(r.index, 1), 1);
  r.Staff_Business_get = 2;
  r.Staff_Business_rest_time = 0;
  r.Staff_Business_work_time = Calc::CalcurationBusinessWorkTime(r.index, r.Staff_Business_lv);
  t->staff_business.Save_Json_Staff_Business();
  Get_Data();
  if (auto* staff = UI_Staff::instance(w)) staff->Refresh_Staff_Business();
  if (auto* ui = UIManager::instance(w)) ui->Dictionary_Notice = true;
  auto* screen = ScreenControl::instance(w);
  switch (r.index) {
    // Cases 11 and 13 file a report and then fall through to share the room swipe of 10 and 12.
    case 11: Get_Report(w, 19); [[fallthrough]];
    case 10:
      if (screen) screen->SwipeToMassage();
      break;
    case 13: Get_Report(w, 6); [[fallthrough]];
    case 12:
      if (screen) screen->SwipeToRestroom();
      break;
    case 14:
      if (screen) screen->SwipeToHair();
      break;
    default: break;
  }
  if (auto* em = EmployeeManager::instance(w)) em->GetReport_StaffCount_10();
  Count_Achievement(w, kAchievementStaffHired, 1);
  engine::popups(w).hide(kPopup);
  engine::popups(w).hide(UI_Staff::kPopup);
}

void UI_Staff_Business_Detail::Upgrade_BusiniessStaff() {
  auto& w = world();
  staff_ui::sound(w, kClick);
  auto* res = ResourcesManager::instance(w);
  auto* t = staff_ui::tables(w);
  if (!data_staff || !res || !t) return;
  auto& r = *data_staff;
  const int lv = r.Staff_Business_lv;
  const int price = Calc::CalcurationBusinessUpgradePrice(r.index, lv);
  // gauge_full is true at the top level too, so the inner test picks the message: level 20 gets
  // Button_Training_01, a lower level with an unfilled gauge gets Popup_Business_Message_01.
  if (!gauge_full() || lv >= MaxLv) {
    return staff_ui::toast(w, gauge_full() ? "Button_Training_01" : "Popup_Business_Message_01");
  }
  if (res->Value_Apple < price) return staff_ui::toast(w, "Popup_Apple_Message_00");
  if (SFX_Upgrade) {
    // Switching off first gives the object a new activation, so an effect still showing from the
    // last upgrade can start again.
    if (SFX_Upgrade->active_self()) SFX_Upgrade->set_active(false);
    SFX_Upgrade->set_active(true);
  }
  staff_ui::sound(w, kUpgradeSound);
  res->Update_Apple("-", price, 0);
  staff_ui::toast(w, "Popup_Business_Message_00");
  // Only the gain is added. If h(n) is the honour of level n, the purchase gives h(1) and two
  // upgrades add h(2) - h(1) and h(3) - h(2), which makes h(3) in all.
  res->Update_Honor("+", Calc::CalcurationBusinessHonor(r.index, lv + 1) - Calc::CalcurationBusinessHonor(r.index, lv), 1);
  // The gauge starts from zero for the new level; surplus time is not carried over.
  r.Staff_Business_time = 0;
  r.Staff_Business_lv = lv + 1;
  t->staff_business.Save_Json_Staff_Business();
  Get_Data();
}

void UI_Staff_Business_Detail::View_Ad() {
  staff_ui::sound(world(), kClick);
  if (auto* ads = ADManager::instance(world())) ads->ViewAD(ADType::Increase_BusinessStaff_UpgradeTime, 0);
}

void UI_Staff_Business_Detail::Ad_Complete() {
  auto* t = staff_ui::tables(world());
  if (!data_staff || !t) return;
  // The bonus is added to the elapsed time without a cap. Get_Data then hides the ad button if the
  // gauge is full, or restarts its timer for a hired member.
  data_staff->Staff_Business_time += kAdSeconds;
  t->staff_business.Save_Json_Staff_Business();
  Get_Data();
}

void UI_Staff_Business_Detail::Active_AD() { set_active(AD_Object, true); }

}  // namespace pawspa
