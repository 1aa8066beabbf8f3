#pragma once
// UI_Popup_CounterReward: the counter reward popup ("UI-Popup_Confirm_Counter_Apple"). While it
// shows, its amount reads the apple icon and the stored counter apples. Collect pays them out
// with the flyers and closes; the ad button asks the ad dispatcher for a rewarded ad, whose
// reward doubles them and pays them out. Either button first switches both off, so an ad not
// watched leaves the popup open with both off; its close control still closes it.
#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace pawspa {

class UI_Popup_CounterReward final : public engine::Singleton<UI_Popup_CounterReward> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Confirm_Counter_Apple";
  static constexpr int kButtonSound = 0;  // Touch

  engine::Button* Btn_Reward = nullptr;
  engine::Button* Btn_ADReward = nullptr;
  engine::Label* Text_Value = nullptr;  // the amount
  engine::Button* Btn_Close = nullptr;

  void Get_CounterReward();
  void Get_CounterReward_To_Ad();
  void Close();

 protected:
  void on_awake() override;
  void fixed_update(double dt) override;

 private:
  void buttons_off();
};

}  // namespace pawspa
