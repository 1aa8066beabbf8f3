#pragma once
// One flyer of the toy train's trip reward: `reward` (0 apples, 1 churu, 2 wool) picks its
// picture and the HUD icon it flies to. It bursts out of the train and the first to land pays.
#include "game/core/reward_flyer.h"

namespace pawspa {

class Data_TrainReward_Item final : public RewardFlyer {
 public:
  int reward = 0;

  // The picture and the icon punch of each reward kind.
  static const char* picture_of(int reward);
  static double punch_of(int reward);

  void Get_Train_Item();
  void Get_Train_Reward();
  void Launch(int kind) override {
    reward = kind;
    Get_Train_Item();
  }
  void Fly_Home() override { Get_Train_Reward(); }

 private:
  engine::GameObject* target() const;
};

}  // namespace pawspa
