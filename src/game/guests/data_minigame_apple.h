#pragma once
// One flyer of the quiz minigame's apple reward: it jumps out from the space rabbit at scale 0.7
// and flies to the HUD apple icon; the first to land pays.
#include "game/core/reward_flyer.h"

namespace pawspa {

class Data_Minigame_Apple final : public RewardFlyer {
 public:
  static constexpr double kStartScale = 0.7;
  static constexpr double kPunch = 0.75;
  void Get_Minigame_Apple();
  void Get_Minigame_Reward();
  void Launch(int) override { Get_Minigame_Apple(); }
  void Fly_Home() override { Get_Minigame_Reward(); }
};

}  // namespace pawspa
