#pragma once
// One flyer of the checkout counter's reward burst. Its first stage starts at its pool panel (over
// the counter), becomes a child of the HUD apple icon and hops out to a random point of the square
// within 0.5 of the room's middle, then 0.1 further out sideways and 0.1 lower. Its second stage
// flies it onto the icon in 0.6 s; on landing the first flyer plays the apple sound, punches the
// icon and pays the collected apples, and every flyer goes back to its pool, hidden.
#include "engine/core/geometry.h"
#include "game/core/reward_flyer.h"

namespace pawspa {

class Data_CounterReward_Apple final : public RewardFlyer {
 public:
  static constexpr double kPunch = 0.75;
  static constexpr double kSpread = 0.5;        // the random point: x and y from -0.5 to 0.5
  static constexpr double kJumpPower = 0.6;     // first jump: power 0.6, one jump, 0.6 s
  static constexpr double kJumpTime = 0.6;
  static constexpr double kHopOffset = 0.1;     // second jump: 0.1 outwards and 0.1 down,
  static constexpr double kHopPower = 0.2;      // power 0.2, one jump, 0.3 s
  static constexpr double kHopTime = 0.3;
  static constexpr double kFlyTime = 0.6;       // second stage, linear

  // The two points of the first stage for a drawn (x, y).
  static engine::Vec3 Jump_Point(double x, double y) { return {x, y, 0}; }
  static engine::Vec3 Hop_Point(double x, double y) {
    return {x >= 0 ? x + kHopOffset : x - kHopOffset, y - kHopOffset, 0};
  }

  void Get_Counter_Apple();
  void Get_Counter_Reward();
  void Get_Counter_Reward_Complete();
  void Launch(int) override { Get_Counter_Apple(); }
  void Fly_Home() override { Get_Counter_Reward(); }
};

}  // namespace pawspa
