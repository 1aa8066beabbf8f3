#pragma once
// What the hub reaches of the subsystems: only what they register here. The main scene's assembly
// (boot/scene_setup.cpp) makes every registration, once per world, in the game's order, so the
// start-up sequence, the offline and day-change fan-out and the pause's and quit's pending work
// read top to bottom there. A list runs in the order it was filled; an entry left empty does
// nothing, as in a world without the subsystem (the core's own tests).
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/world.h"
#include "game/core/boot_layer.h"
#include "game/core/guest_rows.h"

namespace engine {
class Popup;
}

namespace pawspa {

// The tutorial's side of the hub: its chapters, spotlight steps and gates (TutorialManager).
class TutorialHooks {
 public:
  virtual ~TutorialHooks() = default;
  // Shows the dialogue canvas with chapter `id` at its first line.
  virtual void Show_Tutorial(engine::World&, int) {}
  // Runs the spotlight step of that name ("Tutorial_Rest_Step5").
  virtual void Run_Step(engine::World&, std::string_view) {}
  // The gate of that name ("Tutorial_ScreenMove"), or null.
  virtual bool* Gate(engine::World&, std::string_view) { return nullptr; }
  // Hides the dark overlay (the spotlight's hole) and, with `guide`, the hand beside it.
  virtual void Hide_Spotlight(engine::World&, bool /*guide*/) {}
  // Marks a chapter list done as its own end does (its event, the table's save).
  virtual void Complete(engine::World&, TutorialList) {}
  // The camera reached the rest room while the tutorial leads: its next step.
  virtual void Room_Reached(engine::World&) {}
  // Where the opening tutorial stopped, at a start that has not finished it.
  virtual void Resume(engine::World&) {}
};

// The kinds of guest the hub's arrivals send.
enum class ArrivingGuest { Ordinary, HumanBird, EmperorNyang, Giraffe, Hotdog, SpaceShip, Polibear, Cricket };

// The guests' side of the hub's arrivals: the pool and the waiting line (Pooling_Guest,
// WaitingManager).
class GuestHooks {
 public:
  virtual ~GuestHooks() = default;
  // The guest pool is in the scene.
  virtual bool Pool_Ready(engine::World&) { return false; }
  // A guest of that kind is free to come.
  virtual bool Free(engine::World&, ArrivingGuest) { return false; }
  // Sends a free ordinary guest from `at` (the opening tutorial's guest with `tutorial`); false
  // when every guest is out.
  virtual bool Send_Ordinary(engine::World&, const engine::Vec3& /*at*/, int /*promote_type*/, bool /*tutorial*/) {
    return false;
  }
  // Sends the free special guest of that kind from `at` with its row (the space ship only with its
  // rabbit free); the guest's kind, or empty when none came.
  virtual std::string Send_Special(engine::World&, ArrivingGuest, const Data_Guest&, const engine::Vec3& /*at*/) {
    return {};
  }
  // Guests in the waiting line.
  virtual int Waiting(engine::World&) { return 0; }
  // The night cricket is in the spa; and sends it home.
  virtual bool Cricket_Present(engine::World&) { return false; }
  virtual void Cricket_Leave(engine::World&) {}
};

// The SDK bridge's side (SdkManager): requests that change nothing in the game, and the analytics
// ids by position.
class SdkHooks {
 public:
  enum class Ad { Interstitial, Native, HideNative };
  virtual ~SdkHooks() = default;
  virtual void Show_Ad(engine::World&, Ad, int /*request*/) {}
  virtual void You_Meng(engine::World&, const std::string& /*id*/, const std::string& /*name*/) {}
  virtual std::string Analytics_Id(int) const { return {}; }
};

// What answers the game's events (game/core/game_events.h).
struct GameEventTargets {
  std::function<void(engine::World&, int type, int value)> Count_Achievement;
  std::function<void(engine::World&, int type, int value)> Count_DailyQuest;
  std::function<void(engine::World&, int position)> Get_Report;
  std::function<bool(engine::World&)> Check_BoosterPack;
};

class CoreHooks {
 public:
  using Step = std::function<void(engine::World&)>;
  using Steps = std::vector<Step>;

  explicit CoreHooks(engine::World&);

  // The start-up (GameManager.GameInitialize): step 0 and step 1, 0.1 s apart; once the spa
  // opens, the start of play (the opening tutorial done) or the tutorial where it stopped.
  std::array<Steps, 2> start_up;
  Steps start_play;
  // The end of the opening tutorial (GameManager.Complete_Tutorial).
  Steps tutorial_end;
  // The cloud copy's check at start-up (GameManager.Check_AutoUpdate_CloudData).
  Step cloud_check;

  // The catch-up of the time away (GameManager.Check_GamePause), after a short pause and after
  // the start's time query.
  Steps away;
  // A change of day (TimeManager.Check_DayChange): the day's quests, before the login time is
  // stamped.
  Steps day_change;
  // Work still pending at the pause (before its game-wide save) and at quit.
  Steps pause_work;
  Steps quit_work;
  // The promote hint waits while a guide quest is shown.
  std::function<bool(engine::World&)> guide_shown;
  // Each promote press, while the guide quest that asks for presses is shown.
  Step promote_pressed;

  // Reward targets: what a reward burst's payment reaches (ResourcesManager), by sequence
  // (counter, minigame, train); a change of the honor balance; wool collected from the floor.
  std::array<Steps, 3> reward_paid;
  Steps honor_changed;
  std::function<void(engine::World&, int wool)> wool_collected;

  // Popups by name: what readies a popup's window once the popup layer shows it.
  std::map<std::string, std::function<void(engine::World&, engine::Popup&)>, std::less<>> popup_opened;
  // The room seat of a kind ("Massage", "Hair_Cut") with that id, for the driver's drops.
  std::function<engine::GameObject*(engine::World&, std::string_view room, int id)> seat;

  GameEventTargets events;
  std::unique_ptr<TutorialHooks> tutorial = std::make_unique<TutorialHooks>();
  std::unique_ptr<GuestHooks> guests = std::make_unique<GuestHooks>();
  std::unique_ptr<SdkHooks> sdk = std::make_unique<SdkHooks>();
};

// The world's hooks (made empty on first use).
CoreHooks& core_hooks(engine::World& world);
// Runs every step of a list in order.
void run_steps(engine::World& world, const CoreHooks::Steps& steps);
// Shows the popup of that name and readies its window as registered; null when it did not show.
engine::Popup* open_popup(engine::World& world, std::string_view name);

}  // namespace pawspa
