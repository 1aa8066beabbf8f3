#pragma once
// Data_Hair_Train: the toy train on the salon's rail. A tap on the train at rest sends it on a
// six-hour trip (it drives out and hides); the salon manager counts the trip down, also while the
// game is closed, and calls `Train_Return`, which drives it back; on arrival it draws its reward
// kind once (apples, churu or wool) and shows its marker. A tap then opens the reward popup
// ("UI-Popup_Train_Adventure"); the first reward token to land credits the reward, and
// `Train_Reset` and `Train_Standby` put the train back at rest. Taps are ignored during the
// tutorial and while a popup or the special guests' story shows.
//
// The reward asked for by ad is remembered here at the request (`ad_reward`, `ad_value`), so the
// ad pays it also when the popup has gone.
#include "engine/core/world.h"
#include "engine/ui/pointer.h"

namespace pawspa {

class Data_Hair_Train final : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr double kTripSeconds = 21600;
  static constexpr double kDriveSeconds = 10;
  static constexpr double kReturnDelay = 0.3;
  static constexpr double kOutX = 5.5;
  static constexpr double kScale = 0.9;
  static constexpr int kTrainSound = 30;
  static constexpr int kTapSound = 0;
  static constexpr int kAilyQuest = 112;
  static constexpr const char* kPopup = "UI-Popup_Train_Adventure";
  static constexpr const char* kActionState = "Hair_object_Train_Action";

  int train_id = 0;  // the equipped train row's position
  engine::GameObject* m_Train = nullptr;
  engine::GameObject* m_Train_Effect = nullptr;
  engine::GameObject* m_Train_Reward = nullptr;
  bool isAction = false;  // a trip runs (kept by the salon's fixed step)
  // The reward asked for by ad (kind − 1, value); -1: none asked.
  int ad_reward = -1;
  int ad_value = 0;

  void Train_Standby();
  void Action_Train();
  void Train_Adventure();
  void Train_Return();
  void Train_Arrived();
  void Train_Reset();
  // Switches the tap area (the train's collider).
  void set_tap_area(bool on);
  bool tap_area() const;
  // Pays the reward asked for by ad, doubled (the ad dispatcher's `TrainReward`); nothing when none
  // was asked.
  void Pay_Ad_Reward();

  void on_pointer_down(const engine::PointerEvent&) override;
  void on_pointer_up(const engine::PointerEvent& e) override;
  void on_pointer_exit(const engine::PointerEvent&) override;

 protected:
  void awake() override;

 private:
  engine::GameObject& train();
  void set_animator(bool on, bool returning);
};

}  // namespace pawspa
