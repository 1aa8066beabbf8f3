#pragma once
// The windows of the start-up popups: the shared close button and the consent, guest-login,
// update and social-login offer popups. Each connects its buttons when it is built.
#include <string>

#include "engine/ui/ui.h"
#include "engine/core/world.h"

namespace pawspa {

// A close button: hides its popup, then what closing that popup means in this scene.
class Popup_Hide final : public engine::Component {
 public:
  std::string popup_name;
  void HidePopup();

 protected:
  void awake() override;
};

class UI_Popup_GDPR final : public engine::Component {
 public:
  // Setting: the privacy-policy page.
  static constexpr const char* kPrivacyUrlKey = "privacy_policy_url";
  engine::Button* Btn_Confirm = nullptr;
  engine::Button* Btn_Privacy = nullptr;
  void Confirm();
  void SendToPrivacyPolicy();

 protected:
  void awake() override;
};

class TitlePopup_GuestLogin final : public engine::Component {
 public:
  engine::Button* Btn_Guest = nullptr;
  engine::Button* Btn_Close = nullptr;
  void Guest_Login();
  void GuestLogin_Close();

 protected:
  void awake() override;
};

class UI_Popup_Update final : public engine::Component {
 public:
  engine::Button* Btn_Update = nullptr;
  engine::Button* Btn_Cancel = nullptr;
  void Go_Update();
  void Cancle();

 protected:
  void awake() override;
};

// No saved table opens: quit touching nothing, or start a new game with the old files moved
// whole into a dated folder under Save/.
class UI_Popup_SaveUnopened final : public engine::Component {
 public:
  engine::Button* Btn_Quit = nullptr;
  engine::Button* Btn_NewGame = nullptr;
  void Quit();
  void NewGame();

 protected:
  void awake() override;
};

class UI_Popup_FB_Login final : public engine::Component {
 public:
  std::string popup;  // the popup that holds this window
  engine::Button* Btn_Connect = nullptr;
  void FB_Connect();

 protected:
  void awake() override;
};

}  // namespace pawspa
