#pragma once
// Quest_Churu: a churu reward flyer of the quest lines, attendance and the hire window's gifts.
// It starts at a world point above the popups and flies to the HUD churu icon; on arrival it
// credits its `quest_value` churu and goes back to its pool.
#include "game/core/reward_flyer.h"

namespace pawspa {

class Quest_Churu final : public RewardFlyer {
 public:
  static constexpr double kPunch = 0.75;
  int quest_value = 0;
  void Get_Quest_Reward(float pos_x, float pos_y);
};

}  // namespace pawspa
