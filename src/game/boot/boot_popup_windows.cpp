#include "game/boot/boot_popup_windows.h"

#include "game/boot/backend_auth.h"
#include "game/boot/boot_popups.h"
#include "game/boot/boot_seams.h"
#include "game/boot/json_manager.h"
#include "game/boot/loading_scene.h"
#include "game/boot/title_scene.h"
#include "platform/game_backend.h"

namespace pawspa {

namespace {

void title_click(engine::World& w) {
  if (auto* s = TitleSoundManager::instance(w)) s->SFX_Sound();
}

template <class Window>
void add_window_button(engine::GameObject& popup, const std::string& button, void (Window::*action)()) {
  add_button(popup, button, [&popup, action] {
    if (auto* win = popup.get_component<Window>()) (win->*action)();
  });
}

void add_close_button(engine::GameObject& popup, const std::string& button, const std::string& name) {
  auto& b = popup.world().create_object(button, &popup);
  auto& hide = b.add_component<Popup_Hide>(name);
  b.add_component<BootButton>([&hide] { hide.HidePopup(); });
}

}  // namespace

void Popup_Hide::HidePopup() {
  engine::World& w = world();
  const std::string name = popup_name;  // this object may go with its popup
  const std::string scene = w.scenes().active_scene();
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
  w.prefs().set_int("HasShownGDPR", 1);
  hide_popup(w, "UI-Popup_GDPR");
  if (auto* ls = LoadingScene::instance(w)) ls->Game_Login();
}

void UI_Popup_GDPR::SendToPrivacyPolicy() {
  open_web_page(world(), world().settings().get_string(kPrivacyUrlKey));
}

void TitlePopup_GuestLogin::Guest_Login() {
  engine::World& w = world();
  title_click(w);
  w.prefs().set_int("GuestConnected", 0);
  if (auto* auth = BackendAuth::instance(w)) auth->OnGuestLogin();
  hide_popup(w, "UI-TitlePopup_GuestLogin");
}

void TitlePopup_GuestLogin::GuestLogin_Close() {
  title_click(world());
  hide_popup(world(), "UI-TitlePopup_GuestLogin");
}

void UI_Popup_Update::Go_Update() {
  engine::World& w = world();
  auto* backend = w.service<platform::GameBackend>();
  if (!backend) return;
  backend->get_title_data(
      {"GooglePlayStore"},
      [&w](const platform::BackendData& data) {
        auto it = data.find("GooglePlayStore");
        if (it == data.end()) {
          w.log().info("Don't Check Game Version");
          return;
        }
        open_web_page(w, it->second);
        hide_popup(w, "UI-Popup_Update");
      },
      [&w](const platform::BackendError& e) { w.log().error("store address not read: " + e.report()); });
}

void UI_Popup_Update::Cancle() { hide_popup(world(), "UI-Popup_Update"); }

void UI_Popup_FB_Login::FB_Connect() {
  engine::World& w = world();
  const std::string name = popup;
  if (auto* auth = BackendAuth::instance(w)) auth->OnFacebookLogin();
  hide_popup(w, name);
}

void make_need_internet_popup(engine::World& w) {
  auto& p = make_popup(w, "UI-Popup_NeedInternet", {"Popup_NeedInternet_Title", "Popup_NeedInternet_Message"});
  add_close_button(p, "Btn_Retry", "UI-Popup_NeedInternet");
}

void make_login_failed_popup(engine::World& w) {
  auto& p = make_popup(w, "UI-TitlePopup_LoginFailed", {"Popup_LoginFailed_Title", "Popup_LoginFailed_Message"});
  add_close_button(p, "Btn_Close", "UI-TitlePopup_LoginFailed");
}

void make_guest_login_popup(engine::World& w) {
  auto& p = make_popup(w, "UI-TitlePopup_GuestLogin", {"Popup_GuestLogin_Title", "Popup_GuestLogin_Message"});
  p.add_component<TitlePopup_GuestLogin>();
  add_window_button(p, "Btn_Guest", &TitlePopup_GuestLogin::Guest_Login);
  add_window_button(p, "Btn_Close", &TitlePopup_GuestLogin::GuestLogin_Close);
}

void make_gdpr_popup(engine::World& w) {
  auto& p = make_popup(w, "UI-Popup_GDPR", {"Popup_GDPR_Title", "Popup_GDPR_Message", "Popup_GDPR_Confirm"});
  p.add_component<UI_Popup_GDPR>();
  add_window_button(p, "Btn_Confirm", &UI_Popup_GDPR::Confirm);
  add_window_button(p, "Btn_Privacy", &UI_Popup_GDPR::SendToPrivacyPolicy);
}

void make_update_popup(engine::World& w) {
  auto& p = make_popup(w, "UI-Popup_Update", {"Popup_Update_Title", "Popup_Update_Message"});
  p.add_component<UI_Popup_Update>();
  add_window_button(p, "Btn_Update", &UI_Popup_Update::Go_Update);
  add_window_button(p, "Btn_Cancel", &UI_Popup_Update::Cancle);
}

void make_social_login_popups(engine::World& w) {
  for (const char* name : {"UI-Popup_FB_LoginByOption", "UI-Popup_FB_LoginByRank"}) {
    auto& p = make_popup(w, name, {"Popup_FB_Login_Title", "Popup_FB_Login_Message"});
    p.add_component<UI_Popup_FB_Login>(name);
    add_window_button(p, "Btn_Connect", &UI_Popup_FB_Login::FB_Connect);
    add_close_button(p, "Btn_Close", name);
  }
}

}  // namespace pawspa
