#pragma once
// The login manager: signs the device in to the game backend as a guest (the device's own
// identifier as a custom identifier, the account made on first use), names the player, asks
// for the backend's time and, when the login happens in the loading scene, starts the table
// load. Made in the title scene and kept for the whole run. Also the boot road's network test.
#include <string>

#include "engine/core/datetime.h"
#include "engine/core/world.h"
#include "platform/game_backend.h"

namespace pawspa {

class BackendAuth final : public engine::Singleton<BackendAuth> {
 public:
  std::string backendId;
  std::string userName;
  engine::DateTime loginTime = engine::DateTime::min();
  std::string buildName;

  // The last message and whether it was an error.
  std::string message;
  bool messageIsError = false;
  bool isLoggedIn = false;
  bool loginPending = false;

  // True when the device has a network; otherwise shows "UI-Popup_NeedInternet".
  bool Check_Internet();
  void OnGuestLogin();
  void OnGuestLoginComplete(const platform::BackendLogin& reply);
  void OnGuestLoginFailed(const platform::BackendError& error);
  void GetLoginTime();
  void OnError(const platform::BackendError& error);
  void OnFacebookLogin();
  void SetMessage(const std::string& text, bool error);

 protected:
  void on_awake() override;
  void on_duplicate_awake() override;
  void start() override;
};

}  // namespace pawspa
