#pragma once
// The water park's decoration, which lives by itself once the room is shown: palm trees that
// play an animation when tapped, the wave's endless 16 s cycle, flickering tree lights, drifting
// and turning star lights, and the splash that hides itself when its animation ends. Developer
// builds only.
#include <string>

#include "engine/core/world.h"
#include "engine/tween/tween_ease.h"
#include "engine/ui/pointer.h"

namespace engine {
class Animator;
class ComponentFactory;
class Light2D;
}  // namespace engine

namespace pawspa {

// A tap (a release on the tree) plays "Special" five times in a hundred, else "Action"; taps are
// ignored while that animation runs and while a popup shows. The animation's events "AnimEnd"
// and "SFX_Palmtree_Drop" end the busy mark and play the falling sound.
class Object_Waterpark_Tree final : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr int kTapSound = 23;
  static constexpr int kDropSound = 24;
  static constexpr int kSpecialBelow = 5;  // of a draw from 0 to 99

  bool isAction = false;

  void AnimEnd() { isAction = false; }
  void SFX_Palmtree_Drop();

  void on_pointer_up(const engine::PointerEvent& e) override;

 protected:
  void start() override;

 private:
  engine::Animator* animator() const;
};

// Local y: from 4.3 to 0.4 in 4 s, to 1.0 in 4 s, to -2.3 in 2 s on `ease`, to -4.3 in 6 s,
// then back to 4.3 at once.
class Object_Waterpark_Wave final : public engine::Component {
 public:
  static constexpr double kTop = 4.3;
  engine::Ease ease = engine::Ease::in_out_sine;

  void Move_Wave();
  void Move_Up();
  void Move_Down();
  void Move_SlowDown();

 protected:
  void start() override { Move_Wave(); }
};

// Every 0.1 s the light's outer radius takes a random value from 1.3 to 1.7.
class WateparkTree_Lighting final : public engine::Component {
 public:
  static constexpr double kFlickerSeconds = 0.1;
  float rand_time = 0;
  void Rand_Intensity();

 protected:
  void start() override { rand_time = 0; }
  void fixed_update(double dt) override;
};

// Drifts from one random spot (local x -24 to -19, y -5 to 4) to the next and turns at 30
// degrees a second.
class WaterparkStar_Lighting final : public engine::Component {
 public:
  static constexpr double kTurnPerSecond = 30;
  void Test_Move();

 protected:
  void start() override { Test_Move(); }
  void fixed_update(double dt) override;
};

// The splash: hides its object when its animation's clip ends.
class Waterpark_Splash final : public engine::Component {
 protected:
  void start() override;
};

void register_waterpark_decoration_components(engine::ComponentFactory& factory);

}  // namespace pawspa
