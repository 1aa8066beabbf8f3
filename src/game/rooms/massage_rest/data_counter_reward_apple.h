#pragma once
// One flyer of the checkout counter's reward burst: it jumps out from the counter (its pool
// panel's place) towards the middle of the room and then flies to the HUD apple icon; the
// first to land pays the counter's apples.
#include "game/core/reward_flyer.h"

namespace pawspa {

class Data_CounterReward_Apple final : public RewardFlyer {
 public:
  static constexpr double kPunch = 0.75;
  void Get_Counter_Apple();
  void Get_Counter_Reward();
};

}  // namespace pawspa
