/*
 * Runs the guest login and the requests that follow it, and reports outcomes through SetMessage.
 * OnGuestLogin lets one request out at a time, and the reply ends in OnGuestLoginComplete or
 * OnGuestLoginFailed. Success stores the identity, sends the name, avatar and time requests
 * without waiting for their replies, and has JsonManager load the player data if the loading scene
 * is active. Callbacks capture the world and look the instance up again when they run, so a late
 * reply never touches a destroyed component.
 */
#include "game/boot/backend_auth.h"

#include "game/boot/boot_popups.h"
#include "game/boot/boot_seams.h"
#include "game/save/json_manager.h"
#include "game/boot/title_scene.h"
#include "platform/reachability.h"

namespace pawspa {

// Dates and numbers are written by the game's own en-US formatting everywhere, never through
// the process locale, so there is no culture to set at creation.
void BackendAuth::on_awake() { object().keep_across_scenes(); }
void BackendAuth::on_duplicate_awake() {}

void BackendAuth::start() {
  // A duplicate must not set up the title a second time.
  if (!is_instance()) return;
  if (auto* title = TitleScene::instance(world())) title->Init_Title();
}

bool BackendAuth::Check_Internet() {
  auto* reach = world().service<platform::Reachability>();
  // Without a reachability port the game counts as online: its own backend needs no network.
  if (!reach || reach->online()) return true;
  show_popup(world(), "UI-Popup_NeedInternet");
  return false;
}

void BackendAuth::SetMessage(const std::string& text, bool error) {
  message = text;
  messageIsError = error;
  if (error)
    world().log().error(text);
  else
    world().log().info(text);
}

void BackendAuth::OnGuestLogin() {
  engine::World& w = world();
  if (loginPending) {
    w.log().debug("guest login already sent; waiting for its reply");
    return;
  }
  auto* backend = w.service<platform::GameBackend>();
  // Set before the request goes out, so that even a reply delivered inside the call finds it set
  // and clears it. The two reply handlers are what clear it, so each path below has to end in one
  // of them or later logins are turned away.
  loginPending = true;
  if (!backend) {
    // Posting the failure gives it the same route as a backend reply, through a callback and not
    // from inside this call.
    w.main_queue().post([&w] {
      if (auto* a = BackendAuth::instance(w)) a->OnGuestLoginFailed({"no_backend", "no game backend in this build"});
    });
    return;
  }
  backend->login_with_custom_id(
      device_unique_identifier(w), true,
      [&w](const platform::BackendLogin& reply) {
        if (auto* a = BackendAuth::instance(w)) a->OnGuestLoginComplete(reply);
      },
      [&w](const platform::BackendError& e) {
        if (auto* a = BackendAuth::instance(w)) a->OnGuestLoginFailed(e);
      });
}

void BackendAuth::OnGuestLoginComplete(const platform::BackendLogin& reply) {
  engine::World& w = world();
  loginPending = false;
  isLoggedIn = true;
  w.prefs().set_int("LoginType", 2);
  SetMessage("Guest login complete", false);
  backendId = reply.player_id;
  const std::string name = "Guest_" + reply.player_id;
  auto* backend = w.service<platform::GameBackend>();
  auto on_error = [&w](const platform::BackendError& e) {
    if (auto* a = BackendAuth::instance(w)) a->OnError(e);
  };
  if (backend) backend->update_display_name(name, [&w] { w.log().info("Update User Title Name Complete"); }, on_error);
  // The name is taken at once, whether or not the backend accepts it: player id "A1" gives
  // "Guest_A1".
  userName = name;
  if (backend) backend->update_avatar_url("guest", [&w] { w.log().info("Update Avata URL Complete"); }, on_error);
  // This only sends the request, so loginTime may still hold its minimum value when the load below
  // starts.
  GetLoginTime();
  if (w.scenes().active_scene() == "Loading") {
    if (auto* jm = JsonManager::instance(w)) jm->Load_PlayerData();
  }
}

void BackendAuth::OnGuestLoginFailed(const platform::BackendError& error) {
  loginPending = false;
  SetMessage("Guest login failed: " + error.report(), true);
  // The player sees the failure; closing the popup tries the login again.
  show_popup(world(), "UI-TitlePopup_LoginFailed");
}

void BackendAuth::GetLoginTime() {
  engine::World& w = world();
  auto* backend = w.service<platform::GameBackend>();
  // Without a backend loginTime keeps its former value and no error is reported.
  if (!backend) return;
  backend->get_server_time(
      [&w](engine::DateTime utc) {
        if (auto* a = BackendAuth::instance(w)) a->loginTime = utc;
      },
      [&w](const platform::BackendError& e) {
        if (auto* a = BackendAuth::instance(w)) a->OnError(e);
      });
}

// Shared by the follow-up requests. A late failure replaces the "Guest login complete" message,
// but isLoggedIn stays true.
void BackendAuth::OnError(const platform::BackendError& error) { SetMessage("backend error: " + error.report(), true); }

void BackendAuth::OnFacebookLogin() {
  if (world().scenes().active_scene() == "Title")
    if (auto* sound = TitleSoundManager::instance(world())) sound->SFX_Sound();
  Check_Internet();
}

}  // namespace pawspa
