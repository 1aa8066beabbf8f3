#pragma once
// The main scene's hub: the start-up sequence that brings the saved game into play, the
// once-a-minute heartbeat, the back key, the no-internet popup, the game-wide save, restarts and
// the hand-off of the app's pause and resume to the clock.
#include <deque>
#include <array>
#include <string>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/core/guest_spawning.h"

namespace engine {
class Popup;
class Image;
class Label;
class SpriteRenderer;
}

namespace pawspa {

class UI_SystemMessage;
struct Data_Guest;
enum class ArrivingGuest;

class GameManager final : public engine::Singleton<GameManager> {
 public:
  // Heartbeat: a guest request every minute; five day checks, then a game-wide save.
  static constexpr double kHeartbeatSeconds = 60;
  static constexpr int kDayChecksPerSave = 5;
  static constexpr double kSpecialGuestSeconds = 180;
  static constexpr double kPromoteHintSeconds = 10;
  // The interstitial asked for as the black cover fades out, and the daily board shown at start.
  static constexpr int kFadeInterstitial = 800;
  static constexpr const char* kAttendancePopup = "UI-Popup_Attendance";

  // Start-up and flow.
  engine::Routine GameInitialize();
  void Complete_OpenGuide();
  void Complete_Tutorial();
  void Open_Attendance();
  void GetReport_GateKeeper();
  void GetReport_Strike();
  void Check_AutoUpdate_CloudData();

  // Saving and restarting.
  void GameSave();
  void GameRestart();
  void DeleteData();
  // The back key's exit prompt; `over_popup`: a popup was open when the key went down.
  engine::Routine Show_ExitPopup(bool over_popup = false);

  // Offline catch-up fan-out, after the start-up time query and after a short pause.
  void Check_OfflineTime();
  void Check_GamePause();

  // Guest arrivals (guest_spawning.cpp). One spawn decision: before special guests are allowed
  // always an ordinary guest; after, a draw of 0 to 99 gives an ordinary guest (0-92), the
  // promoter bird (93-97) or another special guest (98, 99). Every decision first offers boost.
  static constexpr int kDrawBirdFrom = 93;
  static constexpr int kDrawSpecialFrom = 98;
  static constexpr int kMaxCountedSpecials = 3;  // emperor, giraffe, hotdog and polar bear present
  static constexpr int kWaitingLineFull = 30;
  static constexpr int kPromotePresses = 10;
  static constexpr int kPromoteInterstitial = 802;
  static constexpr int kOfflineGuestCap = 10;          // hair salon closed
  static constexpr int kOfflineGuestCapSalonOpen = 15;
  void Check_Spawn_Guest(int promote_type);
  void Spawn_Guest(int promote_type);
  void Spawn_Guest_Tutorial();
  void Spawn_Guest_Promote();
  void Spawn_Guest_Special(int promote_type);
  void Spawn_Guest_Cricket();
  void Offline_SpawnGuest();
  void Promote_Guest();
  // The draws of the next decisions, when a test or the driver sets them (used once each).
  SpawnDraws next_draws;
  const SpawnLog& spawn_log() const { return spawn_log_; }

  // Boost mode (boost_mode.cpp): 300 s of doubled income for an ad, then 180 s before the offer
  // (one chance in twenty at each spawn decision) may show again. Nothing of it is saved.
  static constexpr double kBoostSeconds = 300;
  static constexpr double kBoostCoolSeconds = 180;
  static constexpr double kBoostFillSeconds = 60;  // the bar empties over the last minute only
  static constexpr int kBoostOfferChances = 20;
  void Check_Boostmode();
  void Open_BoostMode();
  void Active_Boostmode();
  void Off_Boostmode();

  // Night (night_time.cpp): `isNight` changes only through ChangeNightTime (0 night, 1 day, any
  // other value nothing); the look only through SwitchNightTime and OffNightTime.
  static constexpr int kDayMusic = 0;
  static constexpr int kNightMusic = 2;
  static constexpr double kNightFadeSeconds = 0.5;
  void ChangeNightTime(int night);
  void SwitchNightTime();
  void OffNightTime();

  // The cloud puff over a room object, once play has started (no free puff: nothing).
  void Effect_Cloud(engine::GameObject& target);

  // Press and punch feedback used by every subsystem (each takes the target first).
  void Select_Scale(engine::GameObject& target);
  void UnSelect_Scale(engine::GameObject& target);
  void Select_DontScale(engine::GameObject& target) { Select_Guest = &target; }
  void UnSelect_DontScale(engine::GameObject&) { Select_Guest = nullptr; }
  void Punch_Sacle(engine::GameObject& target);
  void Punch_Sacle_Guest(engine::GameObject& target) { Punch_Sacle(target); }
  void Punch_Sacle_Promote(engine::GameObject& target);
  void Punch_Scale_Size(engine::GameObject& target, double size);
  void Sprite_Sort_Group(engine::GameObject& obj, const std::string& sortLayer, int sortOrder);
  void Popup_Resources_UI(bool open);
  // Toasts: the canvas is activated and the toast panel shows the text; the last text asked for
  // is kept for the dump and the tests.
  void Send_System_Message(const std::string& text);
  void Send_System_Message_Apple(long long apple);
  void Send_System_Message_Honor(double honor);
  const std::string& last_system_message() const { return last_system_message_; }
  // The toasts of this run, oldest first (the newest kMessageHistory), for the dump and tests.
  static constexpr std::size_t kMessageHistory = 64;
  const std::deque<std::string>& sent_messages() const { return sent_messages_; }

  // The black cover's alpha (1 before the start-up fades it out).
  double fade_alpha() const;

  // Counters of the loop since the scene loaded, for the dump and the tests.
  struct Counters {
    int heartbeats = 0;
    int guest_requests = 0;  // Check_Spawn_Guest calls
    int day_checks = 0;      // heartbeat DayChange actions
    int heartbeat_saves = 0; // heartbeat SaveNowTime actions
    int game_saves = 0;      // GameSave runs, from any caller
    int restarts = 0;
    int exit_prompts = 0;
    int need_internet_shown = 0;
    int offline_spawn_runs = 0;  // Offline_SpawnGuest calls
    double initialized_at = -1;  // game time when play started
  };
  const Counters& counters() const { return counters_; }

  // Scene objects and state (set by the main scene's builder).
  engine::GameObject* fade = nullptr;  // carries the cover's image
  bool isPaused = false;
  bool isGameInitialize = false;
  int saveTime = 0;
  double changeTime = 0;
  engine::GameObject* Canvas_SystemMessage = nullptr;
  engine::GameObject* SystemMessage = nullptr;
  engine::GameObject* Resources_Apple = nullptr;
  engine::GameObject* Promote_Guide = nullptr;
  double promote_guideTime = 0;
  int tuto_count = 10;
  engine::GameObject* Select_Guest = nullptr;
  double SpecialTime = 0;
  bool isSpecialGuest = false;
  engine::GameObject* Story_Canvas = nullptr;
  engine::GameObject* Tutorial_Canvas = nullptr;
  engine::GameObject* Tutorial_Fade = nullptr;
  bool isStory = false;
  bool isTutorial = false;
  int Custom_Guest = -1;  // the developer setting "custom_guest"
  bool custom_guest_warned = false;  // a Custom_Guest naming no row is logged once
  int EditorMode = 0;
  // The frame-time overlay's object, shown and hidden by the developer menu (developer flavour).
  engine::GameObject* FrameCheck = nullptr;
  int SpecialGuest_Count = 0;
  int Promote_Count = 0;
  double BoostTime = 0;
  double BoostCoolTime = 0;
  double HumanbirdCoolTime = 0;
  // The report result popup last shown; only a popup still on screen counts (hiding one
  // destroys it), so ReportManager checks it against the visible popups before use.
  engine::Popup* Cur_Popup_Report = nullptr;

  // The promote panel, its bar, the tutorial's badge of presses left and its label.
  engine::GameObject* Promote = nullptr;
  engine::Image* Promote_Bar = nullptr;
  engine::GameObject* Tutorial_Promote_Count = nullptr;
  engine::Label* Tutorial_Promote_Count_Value = nullptr;
  // The boost offer button, its countdown fill and label, the apple icon and its two pictures
  // (0 plain, 1 boosted), and the apple's endless pulse while a boost runs.
  engine::GameObject* UI_Boost = nullptr;
  engine::Image* BoostTime_Fill = nullptr;
  engine::Label* UI_BoostTime = nullptr;
  engine::Image* BoostApple = nullptr;
  std::array<std::string, 2> BoostApple_Spirte;
  engine::Sequence Active_Boost;
  // Night lighting (read by the rooms and guests), the night overlay and background.
  bool isNight = false;
  engine::GameObject* NightObject = nullptr;
  engine::SpriteRenderer* NightBackground = nullptr;

 protected:
  void on_awake() override;
  void start() override;
  void fixed_update(double dt) override;
  void on_application_pause(bool paused) override;
  void on_application_quit() override;
  void on_destroy() override;

 private:
  UI_SystemMessage* toast();
  void FadeOff();
  void Show_PromoteHint();
  engine::Routine Open_FirstReport();
  void Check_Internet();
  void Step_Boostmode(double dt);
  int draw(std::optional<int>& forced, int lo, int hi_exclusive);
  engine::Vec3 spawn_point(double y);
  // Sends a free special guest of that kind with its row from `at` and logs it; false when none came.
  bool send_special(ArrivingGuest kind, const Data_Guest& row, const engine::Vec3& at);

  Counters counters_;
  SpawnLog spawn_log_;
  std::string last_system_message_;
  std::deque<std::string> sent_messages_;
  void note_message(std::string text);
  int key_listener_ = 0;
  bool back_key_pressed_ = false;
  bool back_key_over_popup_ = false;
  bool c_key_pressed_ = false;
};

}  // namespace pawspa
