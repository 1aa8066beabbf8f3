#pragma once
// The windows of the start-up popups: the shared close button and the consent, guest-login,
// update and social-login offer popups.
#include <string>

#include "engine/world.h"

namespace pawspa {

// A close button: hides its popup, then what closing that popup means in this scene.
class Popup_Hide final : public engine::Component {
 public:
  explicit Popup_Hide(std::string popup) : popup_name(std::move(popup)) {}
  std::string popup_name;
  void HidePopup();
};

class UI_Popup_GDPR final : public engine::Component {
 public:
  // Setting: the privacy-policy page.
  static constexpr const char* kPrivacyUrlKey = "privacy_policy_url";
  void Confirm();
  void SendToPrivacyPolicy();
};

class TitlePopup_GuestLogin final : public engine::Component {
 public:
  void Guest_Login();
  void GuestLogin_Close();
};

class UI_Popup_Update final : public engine::Component {
 public:
  void Go_Update();
  void Cancle();
};

class UI_Popup_FB_Login final : public engine::Component {
 public:
  explicit UI_Popup_FB_Login(std::string popup_name) : popup(std::move(popup_name)) {}
  std::string popup;
  void FB_Connect();
};

// Builders of the popups the start-up scenes hold (hidden until shown).
void make_need_internet_popup(engine::World& world);
void make_login_failed_popup(engine::World& world);
void make_guest_login_popup(engine::World& world);
void make_gdpr_popup(engine::World& world);
void make_update_popup(engine::World& world);
void make_social_login_popups(engine::World& world);

}  // namespace pawspa
