#pragma once
// The space rabbit's visit. The UFO flies in (and is counted as a special guest until it is
// recalled), beams the rabbit down and flies off; the rabbit waits with its tap hint, a tap opens
// its story, whose end offers the picture quiz (ui_minigame_spacerabbit.h). At the end of the visit
// the UFO comes back, lifts the rabbit up and flies away.
#include "engine/core/world.h"
#include "game/guests/special_guest_pattern.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

class Guest_Special_Spaceship final : public Guest_Special {
 public:
  static constexpr const char* kPaths = "List_Special_Path_Spaceship";
  static constexpr double kFlightSpeed = 2;  // units per second

  Guest_Special_Spaceship() : Guest_Special("Spaceship") {}
  // The pool's UFO, or nullptr.
  static Guest_Special_Spaceship* instance(engine::World& world);

  engine::GameObject* UFO_Beam = nullptr;

  void Invite_Special_Guest() override;
  void Spawn_SpaceRabbit();
  void Return_UFO();
  void Activefalse_UFO();
  void Call_UFO();
  void Call_SpaceRabbit();

  // Which flight runs: 0 arrival, 1 departure, 2 recall, -1 none.
  int flight() const { return flight_; }

 private:
  void fly(int entry, std::function<void()> then);
  int flight_ = -1;
};

class Guest_Special_Spacerabbit final : public Special_Guest_Pattern {
 public:
  static constexpr double kDropHeight = 1.3;
  static constexpr double kLiftY = 1.25;

  Guest_Special_Spacerabbit() : Special_Guest_Pattern("Spacerabbit") {}
  static Guest_Special_Spacerabbit* instance(engine::World& world);

  int replay_game = 0;

  void Invite_Special_Guest() override;
  void Arrived_SpaceRabbit();
  void GetRand_Report_SpaceRabbit();
  void Start_Minigame();
  void Return_Spacerabbit();
  void Cancle_Spacerabbit();
  void Enter_UFO();
  void Activefalse_Spacerabbit();

 protected:
  void Tap_Action() override;

 private:
  void recall_ufo();
};

// "Guest_Special_Spaceship" {UFO_Beam}, "Guest_Special_Spacerabbit" {sprite, tap_area, Point}.
void register_spacerabbit_components(engine::ComponentFactory& factory);

}  // namespace pawspa
