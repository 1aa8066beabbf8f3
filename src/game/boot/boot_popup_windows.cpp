/*
 * Carries out the player's choice in the start-up popups. Each window connects its buttons to its
 * own methods in awake; a press then acts on the world's managers, and the popup is hidden by
 * name. Hiding can destroy the very object whose method is running, so code that goes on after
 * hide_popup works from local copies. A manager that does not exist is passed over.
 */
#include "game/boot/boot_popup_windows.h"

#include "game/boot/backend_auth.h"
#include "game/boot/boot_popups.h"
#include "game/boot/boot_seams.h"
#include "game/save/json_manager.h"
#include "game/save/new_game_request.h"
#include "game/boot/loading_scene.h"
#include "game/boot/title_scene.h"
#include "game/core/sound_manager.h"

namespace pawspa {

namespace {

void title_click(engine::World& w) {
  if (auto* s = TitleSoundManager::instance(w)) s->SFX_Sound();
}

// The stored action holds a raw window pointer, so the window must live as long as its button can
// be clicked. A null button is passed over, so the Btn_ fields have to be filled before awake runs
// or the button does nothing.
template <class W>
void on_click(engine::Button* button, W* window, void (W::*action)()) {
  if (button) button->on_click.add([window, action] { (window->*action)(); });
}

}  // namespace

void Popup_Hide::awake() {
  if (auto* b = object().get_component<engine::Button>()) b->on_click.add([this] { HidePopup(); });
}

void UI_Popup_GDPR::awake() {
  on_click(Btn_Confirm, this, &UI_Popup_GDPR::Confirm);
  on_click(Btn_Privacy, this, &UI_Popup_GDPR::SendToPrivacyPolicy);
}

void TitlePopup_GuestLogin::awake() {
  on_click(Btn_Guest, this, &TitlePopup_GuestLogin::Guest_Login);
  on_click(Btn_Close, this, &TitlePopup_GuestLogin::GuestLogin_Close);
}

void UI_Popup_Update::awake() {
  on_click(Btn_Update, this, &UI_Popup_Update::Go_Update);
  on_click(Btn_Cancel, this, &UI_Popup_Update::Cancle);
}

void UI_Popup_SaveUnopened::awake() {
  on_click(Btn_Quit, this, &UI_Popup_SaveUnopened::Quit);
  on_click(Btn_NewGame, this, &UI_Popup_SaveUnopened::NewGame);
}

void UI_Popup_FB_Login::awake() { on_click(Btn_Connect, this, &UI_Popup_FB_Login::FB_Connect); }

void Popup_Hide::HidePopup() {
  engine::World& w = world();
  const std::string name = popup_name;  // this object may go with its popup
  const std::string scene = w.scenes().active_scene();
  // The popup is hidden before the follow-up runs, so a new login attempt that shows the same
  // popup again is not undone by this hide. Pairs of name and scene not listed below just close.
  hide_popup(w, name);
  if (name == "UI-TitlePopup_LoginFailed" && scene == "Loading") {
    // A failed login is tried again, so a first start without the backend is never stuck.
    if (auto* ls = LoadingScene::instance(w)) ls->Game_Login();
  } else if (name == "UI-TitlePopup_LoginFailed" && scene == "Title") {
    w.prefs().set_int("LoginType", 0);
    if (auto* t = TitleScene::instance(w)) t->Init_Title();
  } else if (name == "UI-Popup_NeedInternet" && scene == "Loading") {
    // A table read that failed is sent again; otherwise the road starts over.
    auto* jm = JsonManager::instance(w);
    if (jm && jm->Retry_LegacyReads()) return;
    if (auto* ls = LoadingScene::instance(w)) ls->Game_Login();
  }
}

void UI_Popup_GDPR::Confirm() {
  engine::World& w = world();
  title_click(w);
  // Consent is stored before the login starts, so whatever the login reads already finds it given.
  w.prefs().set_int("HasShownGDPR", 1);
  if (auto* ls = LoadingScene::instance(w)) ls->Game_Login();
  hide_popup(w, "UI-Popup_GDPR");
}

void UI_Popup_GDPR::SendToPrivacyPolicy() {
  open_web_page(world(), world().settings().get_string(kPrivacyUrlKey));
}

void TitlePopup_GuestLogin::Guest_Login() {
  engine::World& w = world();
  title_click(w);
  // The new-game request and the cleared GuestConnected come before the login call, so both are in
  // place whenever its answer arrives.
  request_new_game(w);
  w.prefs().set_int("GuestConnected", 0);
  if (auto* auth = BackendAuth::instance(w)) auth->OnGuestLogin();
  hide_popup(w, "UI-TitlePopup_GuestLogin");
}

void TitlePopup_GuestLogin::GuestLogin_Close() {
  title_click(world());
  hide_popup(world(), "UI-TitlePopup_GuestLogin");
}

// The hide runs later, from the backend's reply, so the action captures the world and not this
// window, which may be gone by then.
void UI_Popup_Update::Go_Update() {
  engine::World& w = world();
  // A refused address leaves the popup up; its cancel button still closes it.
  open_store_page(w, [&w] { hide_popup(w, "UI-Popup_Update"); });
}

void UI_Popup_Update::Cancle() { hide_popup(world(), "UI-Popup_Update"); }

void UI_Popup_SaveUnopened::Quit() {
  engine::World& w = world();
  w.log().info("the player quit over a saved game that cannot be opened; nothing was changed");
  w.quit();
}

void UI_Popup_SaveUnopened::NewGame() {
  engine::World& w = world();
  // Hidden first and shown again when there is no table manager or the files could not be set
  // aside, so the player gets the choice back.
  hide_popup(w, kSaveUnopenedPopup);
  if (auto* jm = JsonManager::instance(w); !jm || !jm->Start_NewGame_SavesAside()) show_popup(w, kSaveUnopenedPopup);
}

void UI_Popup_FB_Login::FB_Connect() {
  engine::World& w = world();
  // One window class serves both login offers, so the popup to hide is known by its stored name.
  const std::string name = popup;
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(0);
  if (auto* auth = BackendAuth::instance(w)) auth->OnFacebookLogin();
  hide_popup(w, name);
}

}  // namespace pawspa
