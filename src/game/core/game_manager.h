#pragma once
// The main scene's hub: the start-up sequence that brings the saved game into play, the
// once-a-minute heartbeat, the back key, the no-internet popup, the game-wide save, restarts and
// the hand-off of the app's pause and resume to the clock.
#include <string>

#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace engine {
class Popup;
}

namespace pawspa {

class GameManager final : public engine::Singleton<GameManager> {
 public:
  // Heartbeat: a guest request every minute; five day checks, then a game-wide save.
  static constexpr double kHeartbeatSeconds = 60;
  static constexpr int kDayChecksPerSave = 5;
  static constexpr double kSpecialGuestSeconds = 180;
  static constexpr double kPromoteHintSeconds = 10;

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

  // Guest arrivals and boost mode, called by the loop, the clock and the tutorial. Stand-ins
  // until the guest spawning is built: each records its call.
  void Check_Spawn_Guest(int promote_type);
  void Spawn_Guest_Tutorial();
  void Spawn_Guest_Cricket();
  void Offline_SpawnGuest();
  void Off_Boostmode();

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
  // The cloud puff over a room object; shows nothing before start-up is done. A stand-in until
  // the puff is built: it records the calls made once start-up is done.
  void Effect_Cloud(engine::GameObject& target);
  // Toasts: the canvas is activated and the toast shown (the toast panel's behaviour is the
  // toast layer's; until it is built the last toast is kept here).
  void Send_System_Message(const std::string& text);
  void Send_System_Message_Apple(long long apple);
  void Send_System_Message_Honor(double honor);
  const std::string& last_system_message() const { return last_system_message_; }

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
  std::string Tutorial_Promote_Count_Value;
  int tuto_count = 10;
  engine::GameObject* Select_Guest = nullptr;
  double SpecialTime = 0;
  bool isSpecialGuest = false;
  engine::GameObject* Story_Canvas = nullptr;
  engine::GameObject* Tutorial_Canvas = nullptr;
  engine::GameObject* Tutorial_Fade = nullptr;
  bool isStory = false;
  bool isTutorial = false;
  int Custom_Guest = -1;
  int EditorMode = 0;
  int SpecialGuest_Count = 0;
  int Promote_Count = 0;
  double BoostTime = 0;
  double BoostCoolTime = 0;
  double HumanbirdCoolTime = 0;
  // The report result popup last shown; only a popup still on screen counts (hiding one
  // destroys it), so ReportManager checks it against the visible popups before use.
  engine::Popup* Cur_Popup_Report = nullptr;

 protected:
  void on_awake() override;
  void start() override;
  void fixed_update(double dt) override;
  void on_application_pause(bool paused) override;
  void on_destroy() override;

 private:
  void Tutorial_Resume();
  void FadeOff();
  void Show_PromoteHint();
  engine::Routine Open_FirstReport();
  void Check_Internet();

  Counters counters_;
  std::string last_system_message_;
  int key_listener_ = 0;
  bool back_key_pressed_ = false;
  bool back_key_over_popup_ = false;
  bool c_key_pressed_ = false;
};

}  // namespace pawspa
