#pragma once
// Popups kept ready for ad formats this edition does not use: a temporary ad panel that hides
// itself 30 s after it was made ("UI-TempAD"), an offerwall whose cancel button shows only 2 s
// after it opens ("UI-Popup_Offerwall") and its reward notice, which shows the stored
// "GiveCredits" and credits nothing ("UI-Popup_OfferwallReward"); and FirebaseManager, which only
// stays alive. No code of the game opens these popups.
#include <string>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace pawspa {

class UI_TempAD final : public engine::Component {
 public:
  static constexpr const char* kPopup = "UI-TempAD";
  static constexpr double kShowSeconds = 30;

 protected:
  void start() override;

 private:
  engine::Routine Close_Popup();
};

class UI_Popup_Offerwall final : public engine::Component {
 public:
  static constexpr const char* kPopup = "UI-Popup_Offerwall";
  static constexpr double kCancelDelaySeconds = 2;
  engine::GameObject* Btn_Cancle = nullptr;
  engine::Button* Btn_Offer = nullptr;

  void Active_Cancle();
  void Open_Offerwall();
  void Cancle();

 protected:
  void awake() override;
  void start() override { Active_Cancle(); }
};

class UI_Popup_OfferwallReward final : public engine::Component {
 public:
  static constexpr const char* kPopup = "UI-Popup_OfferwallReward";
  // The apple's inline icon tag.
  static constexpr const char* kAppleIconTag = "<sprite name=\"Icon_Apple\">";
  engine::Label* Text_Reward = nullptr;
  engine::Button* Btn_Accept = nullptr;

  void Show_Reward();
  void Reward_Accept();

 protected:
  void awake() override;
  void start() override { Show_Reward(); }
};

class FirebaseManager final : public engine::Singleton<FirebaseManager> {
 protected:
  void on_awake() override {
    if (!object().parent()) object().keep_across_scenes();
  }
};

}  // namespace pawspa
