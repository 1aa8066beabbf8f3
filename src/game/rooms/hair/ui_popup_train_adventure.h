#pragma once
// UI_Popup_Train_Adventure: the toy train's reward popup ("UI-Popup_Train_Adventure"). Shown by a
// tap on the returned train, it computes the reward of the kind the train brought (apples: the
// player's honor cut to a whole number × owned train rows × 20; churu: rows × 200; wool: rows ×
// 50) and shows it. Taking it starts the token burst; the ad button asks for a rewarded ad whose
// reward is twice the value, paid through the train also when this popup has gone. An ad that
// closes unwatched gives both buttons back; the popup closed without taking (the back key) gives
// the train its tap area back, so the reward can be opened again.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

class UI_Popup_Train_Adventure final : public engine::Singleton<UI_Popup_Train_Adventure> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Train_Adventure";
  static constexpr int kButtonSound = 0;
  static constexpr int kApplesPerHonor = 20, kChuruPerRow = 200, kWoolPerRow = 50;

  engine::Image* Reward_Image = nullptr;
  std::array<std::string, 3> _Reward_Image_Sprites{"Train_Reward_Apple", "Train_Reward_Churu", "Train_Reward_Wool"};
  engine::Image* Reward_Icons = nullptr;
  std::array<std::string, 3> _Reward_Icon_Sprites{"UI/Icon_Apple", "UI/Icon_Churu", "UI/Icon_Wool"};
  int reward_value = 0;
  engine::Label* Text_Reward = nullptr;
  std::array<std::string, 3> Reward_Icon_Sets{"Sprites/Icons_Apple", "Sprites/Icons_Churu", "Sprites/Icons_Wool"};
  engine::Button* Btn_Reward = nullptr;
  engine::Button* Btn_ADReward = nullptr;

  // The reward of a kind (1 apples, 2 churu, 3 wool) with `rows` owned train rows; computed in 64
  // bits and held at the 32-bit maximum. Another kind is worth 0.
  static std::int32_t Reward_Value(int kind, int rows, double honor);
  static std::int32_t Doubled(std::int32_t value);

  void Show_TrainReward();
  void Get_TrainReward();
  void Get_TrainReward_To_Ad();
  void Ad_Complete();
  int reward_kind() const { return reward_kind_; }

 protected:
  void on_awake() override;
  void fixed_update(double dt) override;
  void on_destroy() override;

 private:
  void buttons(bool on);
  int reward_kind_ = 0;  // 1 to 3, as the train brought it
  bool taken_ = false;
  bool waiting_ad_ = false;
};

// Makes "UI_Popup_Train_Adventure" and "Data_Hair_Train" known to designs.
void register_train_components(engine::ComponentFactory& f);

}  // namespace pawspa
