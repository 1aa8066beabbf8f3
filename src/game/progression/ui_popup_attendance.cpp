/*
 * Shows the attendance table on the board's day items and pays the current day.
 * `ShowData_Attendance` hands each item its table row by index and remembers today in
 * `curAttendNum`, which `Get_Attendance` later uses to choose the reward and the row to mark. A
 * showing therefore has to come before a claim. The claim saves both tables and redraws the days,
 * and `follow_up` then decides whether a tutorial chapter starts.
 */
#include "game/progression/ui_popup_attendance.h"

#include "engine/text/text_format.h"
#include "engine/ui/design.h"
#include "engine/ui/popup.h"
#include "game/core/item_manager.h"
#include "game/core/object_pools.h"
#include "game/core/quest_flyer.h"
#include "game/core/screen_control.h"
#include "game/core/sdk_requests.h"
#include "game/progression/guide_quest_manager.h"
#include "game/progression/json_tutorial.h"
#include "game/progression/tutorial_manager.h"
#include "game/tables/saved_tables.h"
#include "game/staff/staff_window_helpers.h"

namespace pawspa {

namespace {

constexpr int kInterstitial = 891, kNative = 781, kHideNative = 782;
constexpr int kTouch = 0;
constexpr const char* kCaptionKey = "Popup_Attend_Reward_01";

// `day` counts from 0, so index 2 is the third day and pays apples only, while index 6, the
// seventh, passes both this test and the next.
bool pays_apples(int day) { return day == 0 || day == 2 || day == 4 || day == 6; }
bool pays_churu(int day) { return day == 1 || day == 3 || day == 5 || day == 6; }

engine::Vec3 start_of(const engine::GameObject* icon, const engine::GameObject& fallback) {
  return icon ? icon->position() : fallback.position();
}

}  // namespace

// --- A day ---------------------------------------------------------------------------------------

void UI_Item_Attendance::Check_Attend() {
  engine::World& w = world();
  staff_ui::set_text(attendDate, engine::format(staff_ui::text(w, kCaptionKey), {attendNum + 1}));
  const int got = attendData ? attendData->Attend_Reward_Get : 0;
  // Look 2 is today's and the default. A day that is not today gets 0 while unclaimed and 1 once
  // claimed. A sprite list that is too short leaves the background as it was.
  std::size_t look = 2;
  if (!curAttend && got == 0) look = 0;
  if (!curAttend && got == 1) look = 1;
  if (Attend_BG && look < Sprite_Attend_BG.size()) Attend_BG->set_sprite(Sprite_Attend_BG[look]);
  staff_ui::set_active(AttendCheck, !curAttend && got == 1);
}

// --- The board -----------------------------------------------------------------------------------

void UI_Popup_Attendance::on_awake() {
  staff_ui::on_click(Btn_Get, [this] { Get_Attendance(); });
  sdk_interstitial(world(), kInterstitial);
  sdk_native(world(), kNative);
}

void UI_Popup_Attendance::on_destroy() { sdk_hide_native(world(), kHideNative); }

// Keeps a null for each missing item so that a position in the result is still the day's number.
std::vector<UI_Item_Attendance*> UI_Popup_Attendance::items() const {
  std::vector<UI_Item_Attendance*> out;
  for (auto* o : List_Attend) out.push_back(o ? o->get_component<UI_Item_Attendance>() : nullptr);
  return out;
}

void UI_Popup_Attendance::set_closers(bool on) {
  auto* popup = object().get_component<engine::Popup>();
  if (!popup) return;
  popup->close = {on, on, on, on, on};
}

void UI_Popup_Attendance::Read_Attendance() {
  ShowData_Attendance(0);
  set_closers(true);
}

// The reset comes before the showing because the items receive pointers into the table's rows and
// draw from them at once.
void UI_Popup_Attendance::Check_Attendance() {
  if (auto* t = staff_ui::tables(world())) t->attendance.Reset_Attend();
  set_closers(false);
  ShowData_Attendance(1);
}

void UI_Popup_Attendance::ShowData_Attendance(int isRead) {
  auto* t = staff_ui::tables(world());
  if (!t) return;
  auto& rows = t->attendance.List_AttendData;
  const int a = t->attendance.Get_CurAttend();
  const auto days = items();
  for (std::size_t i = 0; i < days.size(); ++i) {
    UI_Item_Attendance* day = days[i];
    if (!day) continue;
    // Both modes remember today's number, but only claim mode flags the item, so in view mode
    // today is drawn by its claimed state alone. If no day matches, `curAttendNum` keeps its
    // earlier value, -1 at first.
    if (static_cast<int>(i) == a) {
      day->curAttend = isRead != 0;
      curAttendNum = a;
    }
    day->attendNum = static_cast<int>(i);
    // Points into the table's vector, so anything that reallocates the rows must be followed by a
    // new showing. An item beyond the table gets null and is drawn as unclaimed.
    day->attendData = i < rows.size() ? &rows[i] : nullptr;
    day->Check_Attend();
  }
}

void UI_Popup_Attendance::fly_reward(const engine::GameObject* icon, const UI_Item_Attendance& day, bool apples,
                                     int value) {
  const engine::Vec3 from = start_of(icon, day.object());
  fly_quest_reward(world(), apples ? QuestFlyerKind::apple : QuestFlyerKind::churu, value,
                   static_cast<float>(from.x), static_cast<float>(from.y));
}

void UI_Popup_Attendance::Get_Attendance() {
  engine::World& w = world();
  staff_ui::sound(w, kTouch);
  auto* t = staff_ui::tables(w);
  if (!t) return;
  // The player's record is the guard against a second payment: once it is set, the button only
  // closes the board.
  if (t->user_data.UserData.UserData_GetAttendance != 0) {
    engine::popups(w).hide(kPopup);
    return;
  }
  auto& rows = t->attendance.List_AttendData;
  const auto days = items();
  // Without a showing that set today, or with a today beyond the table, nothing is marked or paid.
  if (curAttendNum < 0 || curAttendNum >= static_cast<int>(rows.size())) {
    w.log().warning("attendance: no day is today (" + std::to_string(curAttendNum) + "); nothing is paid");
    return;
  }
  const int apples = t->massage_object.Get_AttendApple();
  UI_Item_Attendance* today =
      curAttendNum < static_cast<int>(days.size()) ? days[static_cast<std::size_t>(curAttendNum)] : nullptr;
  if (today && pays_apples(curAttendNum)) fly_reward(today->Apple_Icon, *today, true, apples);
  if (today && pays_churu(curAttendNum)) fly_reward(today->Churu_Icon, *today, false, kChuru);
  rows[static_cast<std::size_t>(curAttendNum)].Attend_Reward_Get = 1;
  t->attendance.Save_Json_AttendData();
  // The items point at the rows just marked, so dropping the today flag makes the claimed day
  // change from look 2 to look 1 with its check shown.
  for (auto* day : days) {
    if (!day) continue;
    day->curAttend = false;
    day->Check_Attend();
  }
  t->user_data.UserData.UserData_GetAttendance = 1;
  t->user_data.Save_Json_UserData();
  follow_up();
}

// Starts at most one chapter, with the litter chapter taking precedence. Either one hides all
// popups first, the board included.
void UI_Popup_Attendance::follow_up() {
  engine::World& w = world();
  auto* t = staff_ui::tables(w);
  auto* tm = TutorialManager::instance(w);
  if (!t || !tm) return;
  auto* items = ItemManager::instance(w);
  // One piece of litter is enough, as long as the chapter has not been done.
  if (!Json_Tutorial::done(w, kTrashChapter) && items && items->Check_Trash_Count() >= 1) {
    engine::popups(w).hide_all();
    if (auto* screen = ScreenControl::instance(w)) screen->SwipeToMassage();
    tm->Show_Tutorial(kTrashChapter);
    return;
  }
  auto* guide = GuideQuestManager::instance(w);
  const bool guide_shown = guide && guide->UI_Guide && guide->UI_Guide->active_in_hierarchy();
  // Luna's chapter waits until the day count is at least 2 and also while the guide's object is
  // visible, so the two do not appear together.
  if (t->user_data.UserData.UserData_D_Day >= 2 && !guide_shown && !Json_Tutorial::done(w, kLunaChapter)) {
    engine::popups(w).hide_all();
    tm->Show_Tutorial(kLunaChapter);
  }
}

void register_attendance_components(engine::ComponentFactory& factory) {
  factory.add<UI_Popup_Attendance>("UI_Popup_Attendance", [](UI_Popup_Attendance& c, engine::FieldReader& r) {
    r.refs("List_Attend", c.List_Attend);
    r.ref("Btn_Get", c.Btn_Get);
  });
  factory.add<UI_Item_Attendance>("UI_Item_Attendance", [](UI_Item_Attendance& c, engine::FieldReader& r) {
    r.ref("attendDate", c.attendDate);
    r.ref("Attend_BG", c.Attend_BG);
    r.read("Sprite_Attend_BG", c.Sprite_Attend_BG);
    r.ref("AttendCheck", c.AttendCheck);
    r.ref("Apple_Icon", c.Apple_Icon);
    r.ref("Churu_Icon", c.Churu_Icon);
  });
}

}  // namespace pawspa
