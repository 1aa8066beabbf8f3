#pragma once
// Quest_Apple: an apple reward flyer of the attendance board. It starts at a world point above
// the popups and flies to the HUD apple icon; on arrival it credits its `quest_value` apples,
// closes the attendance board and goes back to its pool.
#include "game/core/reward_flyer.h"

namespace pawspa {

class Quest_Apple final : public RewardFlyer {
 public:
  static constexpr double kPunch = 0.75;
  int quest_value = 0;
  void Get_Quest_Reward(float pos_x, float pos_y);
};

}  // namespace pawspa
