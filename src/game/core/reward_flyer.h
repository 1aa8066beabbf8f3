#pragma once
// What the reward flyers share: a flyer of a burst jumps out (0.6 s, then a short hop of 0.2 s),
// waits, then flies to its HUD icon in 0.6 s. The flyer numbered 0 plays the landing sound,
// punches the icon and calls its sequence's completion; every flyer then goes back under its
// pool panel, hidden, which returns it to its pool.
#include <functional>

#include "engine/core/world.h"

namespace pawspa {

class RewardFlyer : public engine::Component {
 public:
  static constexpr double kJumpSeconds = 0.6;
  static constexpr double kHopSeconds = 0.2;
  static constexpr double kFlySeconds = 0.6;
  static constexpr int kLandingSound = 5;

  int num = 0;  // place in the burst

  // A reward burst's two stages, as the currency manager runs them: out to its random point (with
  // the kind of the burst's reward, for the flyers that show one), then home to its icon. The
  // burst flyers (the counter's, the quiz minigame's, the toy train's) have them.
  virtual void Launch(int /*reward*/) {}
  virtual void Fly_Home() {}

 protected:
  // Stops the flyer's tweens, puts it at `from` at scale `scale`, makes it a child of `icon`
  // (keeping its place) on the sorting layer "UI", and jumps it to a random point within 0.5
  // of `around`, then 0.1 further out from `around` and 0.1 lower.
  void burst(const engine::Vec3& from, double scale, const engine::Vec3& around, engine::GameObject* icon);
  // Flies to `icon`; on arrival the flyer numbered 0 plays the landing sound, punches `icon` to
  // `punch` and runs `paid`; then the flyer goes under `panel` on "Room_Main", hidden.
  void fly(engine::GameObject* icon, double punch, engine::GameObject* panel, std::function<void()> paid);
  // Stops the flyer's tweens and puts it at `at` on the sorting layer `layer`.
  void place(const engine::Vec3& at, const char* layer);
  // Puts the flyer's sprite on the sorting layer `layer`.
  void sort_on(const char* layer);
  // Back under `panel` (keeping its place) on "Room_Main", hidden: back in its pool.
  void go_home(engine::GameObject* panel);
};

}  // namespace pawspa
