/*
 * Turns clock readings into changes to the login time, the day counters and the game manager's
 * state. GetServerTime and RequestServerTime both end in Run_TimeAction, which copies the clock
 * and the stored login time into members before a day or offline check; the checks work from those
 * members. Time away must be measured before the day check, because that check stores the current
 * time as the new login time. A pause saves at once, and a resume chooses between catching up and
 * restarting by the device clock.
 */
#include "game/core/time_manager.h"

#include <cmath>

#include "engine/text/datetime_format.h"

#include "game/core/boot_layer.h"
#include "game/core/core_hooks.h"
#include "game/core/core_popups.h"
#include "game/core/game_events.h"
#include "game/core/game_manager.h"
#include "game/core/server_time.h"

namespace pawspa {

namespace {

// (seconds / unit) mod wrap, truncated towards zero; 0 for a value that is not a number.
int countdown_part(float seconds, float unit, float wrap) {
  // Infinity is caught here as well: converting it or a NaN to int is undefined.
  if (!std::isfinite(seconds)) return 0;
  return static_cast<int>(std::fmod(seconds / unit, wrap));
}

}  // namespace

// For example, 90061 seconds split into 1 day, 1 hour, 1 minute and 1 second: for the hour, 90061
// / 3600 is about 25.02, which leaves 1.02 after the wrap at 24 and truncates to 1. Days wrap too,
// so exactly 365 days read as 0.
int TimeManager::GetDay(float s) { return countdown_part(s, 86400.0f, 365.0f); }
int TimeManager::GetHour(float s) { return countdown_part(s, 3600.0f, 24.0f); }
int TimeManager::GetMinute(float s) { return countdown_part(s, 60.0f, 60.0f); }
int TimeManager::GetSecond(float s) { return countdown_part(s, 1.0f, 60.0f); }

void TimeManager::GetServerTime(TimeType tt) {
  ServerTime::of(world()).Init();
  Run_TimeAction(tt);
}

void TimeManager::RequestServerTime(TimeType tt) {
  // The answer may come after this manager is gone. The flag is captured weakly because a shared
  // copy would keep it alive and the test would always pass.
  ServerTime::of(world()).Request([this, tt, alive = std::weak_ptr<bool>(alive_)] {
    if (!alive.expired()) Run_TimeAction(tt);
  });
}

void TimeManager::Run_TimeAction(TimeType tt) {
  auto& clock = ServerTime::of(world());
  auto& boot = boot_layer(world());
  switch (tt) {
    case TimeType::DayChange:
    case TimeType::OfflineTime:
    case TimeType::GamePause:
      current_ServerTime = clock.Now();
      prev_login_time = boot.UserData_Login_Time();
      if (tt == TimeType::DayChange) Check_DayChange();
      else if (tt == TimeType::OfflineTime) Check_OfflineTime();
      else Check_GamePause();
      break;
    case TimeType::SaveNowTime: {
      current_ServerTime = clock.Now();
      // A save that is the first stamp of a new date counts that day first, else the change of
      // day would be written over and never counted.
      prev_login_time = boot.UserData_Login_Time();
      const auto stored = engine::parse_general(prev_login_time);
      // An unreadable stamp skips the day check and is simply overwritten below.
      if (stored && stored->date() != current_ServerTime.date()) Check_DayChange();
      // The new stamp goes in before GameSave is called, so the save does not run with the old
      // login time.
      boot.set_UserData_Login_Time(engine::format_general(current_ServerTime));
      prev_login_time = boot.UserData_Login_Time();
      if (auto* gm = GameManager::instance(world())) gm->GameSave();
      break;
    }
    case TimeType::BackgroundOfflineTime:
      Check_BackgroundOfflineTime();
      break;
    case TimeType::None:
      current_ServerTime = clock.Now();
      break;
  }
}

double TimeManager::seconds_since_login() const {
  const auto prev = engine::parse_general(prev_login_time);
  if (!prev) return 0;
  const double s = current_ServerTime.seconds_since(*prev);
  // A clock that was set back gives a negative span, which counts as no time away.
  return s < 0 ? 0 : s;
}

void TimeManager::Check_OfflineTime() {
  offline_time = 0;
  offline_time = seconds_since_login();
  auto& log = world().log();
  log.warning("prevTime : " + prev_login_time);
  log.warning("current_ServerTime : " + engine::format_general(current_ServerTime));
  log.warning("Offline_time : " + std::to_string(offline_time));
  if (auto* gm = GameManager::instance(world())) gm->Check_OfflineTime();
  // Comes last because it replaces the stored login time; the seconds away are already held in
  // offline_time.
  Check_DayChange();
}

void TimeManager::Check_GamePause() {
  offline_time = 0;
  offline_time = seconds_since_login();
  if (auto* gm = GameManager::instance(world())) gm->Check_GamePause();
  Check_DayChange();
}

void TimeManager::SetPauseTime() {
  // Both ends of a pause are read from the device clock, so the length does not mix two clocks.
  pause_time = engine::format_general(world().device_clock().local_now());
  GetServerTime(TimeType::SaveNowTime);
}

void TimeManager::CheckPauseTime() {
  const auto paused_at = engine::parse_general(pause_time);
  // A pause time that cannot be read counts as 0 seconds and takes the short path. With the limit
  // at 300, 299 seconds still catch up and 300 restart.
  const double elapsed = paused_at ? world().device_clock().local_now().seconds_since(*paused_at) : 0;
  if (elapsed >= kLongPauseSeconds) {
    GetServerTime(TimeType::BackgroundOfflineTime);
    world().log().info("Pause Over");
  } else {
    GetServerTime(TimeType::GamePause);
    world().log().info("Pause End");
  }
}

void TimeManager::Check_BackgroundOfflineTime() {
  auto* gm = GameManager::instance(world());
  // Cleared before the popup and the restart, so code that tests the flag, such as
  // Check_CricketHours, no longer takes the game as running.
  if (gm) gm->isGameInitialize = false;
  show_core_popup(world(), "UI-Popup_Block");
  if (gm) gm->GameRestart();
}

void TimeManager::Check_DayChange() {
  auto& boot = boot_layer(world());
  Change_Day = false;
  // A new day is a different calendar date, not only a different day of the month, so that a
  // return on the same day of a later month still counts. A login time that cannot be read
  // counts no new day; it is replaced below.
  const auto prev = engine::parse_general(prev_login_time);
  world().log().info("Login Time : " + engine::format_general(current_ServerTime));
  // Any differing date counts, an earlier one included, and however many days have passed the
  // counters below move by one.
  const bool new_day = prev && prev->date() != current_ServerTime.date();

  ++last_day_check_.count;
  last_day_check_.prev_login_time = prev_login_time;
  last_day_check_.checked_at = engine::format_general(current_ServerTime);
  last_day_check_.new_day = new_day;
  last_day_check_.login_time_readable = prev.has_value();

  if (new_day) {
    ++last_day_check_.new_days;
    Change_Day = true;
    boot.set_UserData_GetAttendance(0);
    boot.set_UserData_D_Day(boot.UserData_D_Day() + 1);
    boot.Count_Achievement(0, 1);
    // The counter is read back after its increase, so the report comes on the check that moves it
    // from 29 to 30 and not on the days after.
    if (boot.UserData_D_Day() == 30) Get_Report(world(), 4);
    for (auto list : {StoreList::List_Data_Store_Apple, StoreList::List_Data_Store_Wool}) {
      boot.set_Shop_Buy_Count(list, 0, 0);
      boot.set_Shop_Buy_Count(list, 4, 0);
    }
    // Written at once, so a stop before the next game-wide save does not bring the counts back.
    boot.Save_Json_Store();
    boot.set_UserData_Free_Employee(0);
  }
  // These steps run on every check, new day or not. They come after the resets, so they find
  // Change_Day and the day's counts already set.
  run_steps(world(), core_hooks(world()).day_change);
  // Storing the checked time is what makes a day count once: the next action loads this stamp and
  // finds equal dates.
  boot.set_UserData_Login_Time(engine::format_general(current_ServerTime));
  boot.Save_Json_UserData();
  Check_CricketHours();
}

void TimeManager::Check_CricketHours() {
  const int hour = current_ServerTime.civil().hour;
  auto& w = world();
  auto& guests = *core_hooks(w).guests;
  auto* gm = GameManager::instance(w);
  // Both ends are included, so 17:59 is still day and 18:00 begins the night, which lasts until
  // 5:59. The presence test in the night branch keeps repeated checks from spawning a second
  // guest.
  if (hour >= 6 && hour <= 17) {
    if (gm && gm->isGameInitialize && guests.Cricket_Present(w)) guests.Cricket_Leave(w);
  } else {
    if (!guests.Cricket_Present(w) && boot_layer(w).Tutorial_Get(TutorialList::Tutorial_Complete) == 1 && gm)
      gm->Spawn_Guest_Cricket();
  }
}

}  // namespace pawspa
