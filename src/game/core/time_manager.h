#pragma once
// The clock manager: turns the network clock into game events. Every action first queries the
// clock, then catches up on the time away (start-up, resume), checks for a new calendar day,
// stores the login time and saves the game, or restarts after a long absence.
#include <memory>
#include <string>

#include "engine/core/datetime.h"
#include "engine/core/world.h"

namespace pawspa {

enum class TimeType { None = -1, DayChange = 0, OfflineTime = 1, SaveNowTime = 2, BackgroundOfflineTime = 3, GamePause = 4 };

class TimeManager final : public engine::Singleton<TimeManager> {
 public:
  // A resume this many seconds or more after the pause restarts the game from the title scene.
  static constexpr double kLongPauseSeconds = 300;

  // What the last day check saw, for the dump and the tests.
  struct DayCheck {
    int count = 0;              // day checks since the scene loaded
    int new_days = 0;           // of which found a new day
    std::string prev_login_time;
    std::string checked_at;     // current_ServerTime of the check, as text
    bool new_day = false;
    bool login_time_readable = false;
  };

  // Queries the clock, then runs the action of kind `tt`. Waits for the answer: the pause and
  // the resume use it, as the app may be killed after a pause.
  void GetServerTime(TimeType tt);
  // The same without waiting (the minute heartbeat, the start-up): the action runs in a later
  // frame, once the answer is in or the query's budget has passed.
  void RequestServerTime(TimeType tt);
  // The app goes to the background: notes the device time and stores the login time and the game.
  void SetPauseTime();
  // The app comes back after a noted pause.
  void CheckPauseTime();

  void Check_OfflineTime();
  void Check_GamePause();
  void Check_DayChange();
  void Check_BackgroundOfflineTime();

  // Countdown parts of a number of seconds, each truncated towards zero.
  static int GetDay(float seconds);
  static int GetHour(float seconds);
  static int GetMinute(float seconds);
  static int GetSecond(float seconds);

  bool Change_Day = false;
  std::string prev_login_time;
  double offline_time = 0;
  std::string pause_time;
  engine::DateTime current_ServerTime;

  const DayCheck& last_day_check() const { return last_day_check_; }

 private:
  // Seconds from prev_login_time to current_ServerTime, never negative; 0 when the saved text
  // cannot be read.
  double seconds_since_login() const;
  void Check_CricketHours();
  // The action of kind `tt` on the freshly queried clock.
  void Run_TimeAction(TimeType tt);

  DayCheck last_day_check_;
  // Lets a requested action see whether this manager is still there when the answer comes.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pawspa
