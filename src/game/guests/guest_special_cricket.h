#pragma once
// The night cricket: the day check brings it at night and sends it away by day; it never counts
// toward the special guests in the room. Its first tap tells its story (the book entry comes at
// the story's end); later taps switch the room's night look on or off and light the spotlight
// for 10 s (a tap meanwhile starts a fresh 10 s). Its leave always turns the night look off.
#include "engine/core/routine.h"
#include "game/guests/special_guest_pattern.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

class Guest_Special_Cricket final : public Special_Guest_Pattern {
 public:
  static constexpr double kSpotlightSeconds = 10;

  engine::GameObject* Effect_MusicNote = nullptr;  // scene effect; nothing of the cricket drives it

  Guest_Special_Cricket() : Special_Guest_Pattern("Cricket") {}

  void Ready_Special_Guest() override;
  // Restarts the 10 s spotlight (the routine "On_SpotLight", run by the night manager so that it
  // outlives the cricket's visit).
  void Active_SpotLight();
  static engine::Routine On_SpotLight(engine::World& world, engine::GameObject& spotlight);

 protected:
  void Tap_Action() override;
  void on_leave() override;
};

// "Guest_Special_Cricket" {sprite, tap_area, animator, Point, Effect_MusicNote}.
void register_cricket_components(engine::ComponentFactory& factory);

}  // namespace pawspa
