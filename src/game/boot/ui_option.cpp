/*
 * Runs the options popup and the smaller popups reached from it: language, rename offer, data
 * deletion and review. Components bind their buttons when they wake, and each press changes an
 * option, opens or hides popups, or hands the work to a manager. The switches edit the live
 * Data_Option inside Json_OptionData and then save it, so the popup keeps no copy of its own.
 * Scene references may be null and are tested before use.
 */
#include "game/boot/ui_option.h"

#include "engine/core/routine.h"
#include "engine/ui/design.h"
#include "engine/ui/popup.h"
#include "game/boot/backend_auth.h"
#include "game/boot/boot_popups.h"
#include "game/boot/boot_seams.h"
#include "game/player/json_option_data.h"
#include "game/boot/option_mail_log.h"
#include "game/boot/support_mail.h"
#include "game/boot/ui_popup_clouddata.h"
#include "game/core/developer_tools.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/text/json_text_data.h"
#include "platform/device_info.h"
#include "platform/web_browser.h"

namespace pawspa {

namespace {

void click(engine::World& w) {
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(0);
}

// Connects a button to a member function and skips a button the scene does not have. The closure
// keeps the raw window pointer, so the window must live as long as the button can be pressed.
template <class W>
void bind(engine::Button* button, W* window, void (W::*action)()) {
  if (button) button->on_click.add([window, action] { (window->*action)(); });
}

// Points into the live options, so a change is seen by other readers at once but lasts only after
// save_options. Null means there is no option manager yet.
Data_Option* options_of(engine::World& w) {
  auto* o = Json_OptionData::instance(w);
  return o ? &o->OptionData : nullptr;
}

void save_options(engine::World& w) {
  if (auto* o = Json_OptionData::instance(w)) o->Save_Json_OptionData();
}

// Only the value 1 selects the second picture; any other value falls back to the first, so the
// index stays within the two entries.
void show_picture(engine::Button* button, const std::array<std::string, 2>& pictures, int value) {
  if (!button) return;
  if (auto* image = button->object().get_component<engine::Image>()) image->set_sprite(pictures[value == 1 ? 1 : 0]);
}

// Without the text tables the key itself is shown in place of the text.
std::string text_of(engine::World& w, const std::string& key) {
  auto* t = Json_TextData::instance(w);
  return t ? t->GetTextData(key) : key;
}

}  // namespace

bool UI_Option::developer_build() const { return developer_tools(world()) != nullptr; }

void UI_Option::Open_Cheat() {
  if (auto* dev = developer_tools(world())) dev->open_menu(world());
}

// Binds each button once, when the popup's object wakes; binding again on every opening would run
// an action several times per press.
void UI_Option::on_awake() {
  bind(Btn_BGM, this, &UI_Option::BGM_Switch);
  bind(Btn_SFX, this, &UI_Option::SFX_Switch);
  bind(Btn_Notification, this, &UI_Option::Toggle_Notification);
  bind(Btn_Language, this, &UI_Option::Translation_Language);
  bind(FB_Btn, this, &UI_Option::FB_Connect);
  bind(Btn_Cloud, this, &UI_Option::Cloud_Save);
  bind(Btn_Safe, this, &UI_Option::Show_Safe);
  bind(Btn_Rename, this, &UI_Option::Open_Rename);
  bind(Btn_Delete, this, &UI_Option::DeleteData);
  bind(Btn_Mail, this, &UI_Option::SendEmail);
  // Only the developer flavour carries the developer menu's button at all.
  if (_cheat && !developer_build()) {
    // The pointer is cleared along with the object, so the later checks on _cheat, here and in
    // start, skip it.
    _cheat->destroy();
    _cheat = nullptr;
  }
  if (_cheat) {
    _cheat->set_active(false);  // hidden until the first frame finds developer mode on
    bind(_cheat->get_component<engine::Button>(), this, &UI_Option::Open_Cheat);
  }
}

// Shows the developer button only when a GameManager exists with EditorMode at 1, and fills in the
// player's name. The name is not read again in Open_Option, so a later change does not appear
// through this class by itself.
void UI_Option::start() {
  engine::World& w = world();
  auto* gm = GameManager::instance(w);
  if (_cheat) _cheat->set_active(gm && gm->EditorMode == 1);
  auto* auth = BackendAuth::instance(w);
  if (Text_Name) Text_Name->set_text(auth ? auth->userName : std::string());
}

// Brings the pictures and the notification mark in line with the stored options. The mark is
// visible at 0, since 0 means on. Without options the widgets stay as they are.
void UI_Option::show_switches() {
  const Data_Option* o = options_of(world());
  if (!o) return;
  show_picture(Btn_BGM, Sprite_BGM, o->Option_BGM);
  show_picture(Btn_SFX, Sprite_SFX, o->Option_SFX);
  if (Notification_Toggle) Notification_Toggle->set_active(o->Option_Notification == 0);
}

// Refreshes what may have changed since the last opening: version, switches and login state.
void UI_Option::Open_Option() {
  engine::World& w = world();
  auto* device = w.service<platform::DeviceInfo>();
  if (Text_GameVer) Text_GameVer->set_text("Ver " + (device ? device->app_version() : std::string()));
  show_switches();
  const int login = w.prefs().get_int("LoginType", 0);
  // Types 0 and 2 can still connect, so the button is enabled; type 1 gets the other text and a
  // disabled button. A missing preference reads as 0. Any other value leaves text and button as
  // they were.
  if (login == 0 || login == 2) {
    if (FB_Status) FB_Status->set_text(text_of(w, "Popup_Login_Button_Facebook_02"));
    if (FB_Btn) FB_Btn->interactable = true;
  } else if (login == 1) {
    if (FB_Status) FB_Status->set_text(text_of(w, "Popup_Login_Button_Facebook_01"));
    if (FB_Btn) FB_Btn->interactable = false;
  }
}

void UI_Option::BGM_Switch() {
  engine::World& w = world();
  click(w);
  auto* o = options_of(w);
  if (!o) return;
  // Swaps 0 and 1, which holds only while the stored value is one of the two: 1 - 0 is 1 and 1 - 1
  // is 0.
  o->Option_BGM = 1 - o->Option_BGM;
  save_options(w);
  show_picture(Btn_BGM, Sprite_BGM, o->Option_BGM);
  // Comes after the change and the save, so whatever the sound manager reads from the options is
  // already the new value.
  if (auto* s = SoundManager::instance(w)) s->BGM_OnOff();
}

void UI_Option::SFX_Switch() {
  engine::World& w = world();
  auto* o = options_of(w);
  if (!o) return;
  o->Option_SFX = 1 - o->Option_SFX;
  save_options(w);
  show_picture(Btn_SFX, Sprite_SFX, o->Option_SFX);
  // After the switch, so the click is heard only when effects were switched on.
  click(w);
}

void UI_Option::Toggle_Notification() {
  engine::World& w = world();
  click(w);
  auto* o = options_of(w);
  if (!o) return;
  // Turns 1 into 0 and everything else into 1, so even an unexpected stored value ends up as one
  // of the two states.
  o->Option_Notification = o->Option_Notification == 1 ? 0 : 1;
  if (Notification_Toggle) Notification_Toggle->set_active(o->Option_Notification == 0);
  save_options(w);
}

void UI_Option::Translation_Language() {
  engine::World& w = world();
  click(w);
  show_popup(w, "UI-Popup_Option_Language");
}

// Opens the login popup and closes the options. The button's state is set in Open_Option, so a
// login made meanwhile shows at the next opening.
void UI_Option::FB_Connect() {
  engine::World& w = world();
  click(w);
  show_popup(w, "UI-Popup_FB_LoginByOption");
  hide_popup(w, kPopup);
}

void UI_Option::Show_FB_Login() { show_popup(world(), "UI-Popup_FB_LoginByRank"); }

void UI_Option::Cloud_Save() {
  engine::World& w = world();
  click(w);
  hide_popup(w, kPopup);
  show_popup(w, UI_Popup_CloudData::kPopup);
}

// The code entry of every player (it takes gift codes too).
void UI_Option::Show_Safe() { show_popup(world(), "UI-Popup_Safe"); }

void UI_Option::Open_Rename() { show_popup(world(), "UI-Popup_AD_Rename"); }

void UI_Option::DeleteData() {
  engine::World& w = world();
  click(w);
  show_popup(w, "UI-Popup_DeleteData");
}

// Builds the link afresh on each press, so battery level and language are those of the moment.
void UI_Option::SendEmail() {
  engine::World& w = world();
  const std::string link = Support_Mail_Link(w);
  // Recorded before the browser is tried, so the link can be read back even when there is no
  // browser or it refuses.
  OptionMailLog::of(w).last_link = link;
  auto* browser = w.service<platform::WebBrowser>();
  if (!browser || !browser->open_mail(link)) w.log().warning("support mail not opened");
}

// --- Language popup ------------------------------------------------------------------------

void UI_Option_Btn_Language::awake() {
  auto* b = object().get_component<engine::Button>();
  if (!b) return;
  // The owning popup is looked up at each press by climbing from the button's parent, and the
  // nearest UI_Option_Language gets the id. This lets the button sit at any depth below the popup;
  // with no such ancestor the press does nothing.
  b->on_click.add([this] {
    for (auto* o = object().parent(); o; o = o->parent())
      if (auto* popup = o->get_component<UI_Option_Language>()) return popup->Translation_Language(location_id);
  });
}

// Picture 0 marks the language in use and picture 1 the others. Without options no button is
// marked.
void UI_Option_Btn_Language::Setup() {
  const Data_Option* o = options_of(world());
  if (btn_image) btn_image->set_sprite(btn_sprite[o && o->Option_Language == location_id ? 0 : 1]);
}

// Refreshes all the buttons together, because a new choice changes two of them: the one that gains
// the mark and the one that loses it.
void UI_Option_Language::Init_Language() {
  for (auto* b : Btn_Languages)
    if (b) b->Setup();
}

// Applies the language and closes both the language popup and the options behind it. The popups
// close even when there is no text manager to take the id.
void UI_Option_Language::Translation_Language(int id) {
  engine::World& w = world();
  click(w);
  if (auto* t = Json_TextData::instance(w)) t->Trans_Location(id);
  hide_popup(w, "UI-Popup_Option_Language");
  hide_popup(w, UI_Option::kPopup);
}

// --- Rename offer, delete and review -------------------------------------------------------

void UI_Popup_Rename::awake() {
  bind(Btn_Rename, this, &UI_Popup_Rename::Rename_ViewAd);
  bind(Btn_Cancle, this, &UI_Popup_Rename::Rename_Cancle);
}

// Holds the cancel button back for kCancelDelaySeconds, so the offer first appears without it. The
// button is scaled to zero and not deactivated, and returns at full scale.
void UI_Popup_Rename::Active_Cancle() {
  if (!Btn_Cancle) return;
  auto& cancel = Btn_Cancle->object();
  cancel.transform().local_scale = {0, 0, 1};
  // The button's object is passed as a parameter and not captured: a coroutine keeps its
  // parameters in its own frame, while the captures would be gone with the temporary lambda after
  // the first wait.
  start_routine([](engine::GameObject& o) -> engine::Routine {
    co_await engine::wait_seconds(kCancelDelaySeconds);
    o.transform().local_scale = {1, 1, 1};
  }(cancel), "Active_Cancle");
}

void UI_Popup_Rename::Rename_ViewAd() {
  engine::World& w = world();
  click(w);
  // Checked before anything is hidden, so without the naming popup the player stays on the offer
  // and does not lose both windows.
  if (!engine::popups(w).exists("UI-Popup_StoreName")) return;
  show_popup(w, "UI-Popup_StoreName");
  hide_popup(w, UI_Option::kPopup);
  hide_popup(w, "UI-Popup_AD_Rename");
}

void UI_Popup_Rename::Rename_Cancle() {
  click(world());
  hide_popup(world(), "UI-Popup_AD_Rename");
}

void UI_Popup_DeleteData::awake() {
  bind(Btn_Confirm, this, &UI_Popup_DeleteData::DeleteData);
  bind(Btn_Cancle, this, &UI_Popup_DeleteData::Cancle);
}

// The deletion itself is GameManager's work; without one the press only makes its click.
void UI_Popup_DeleteData::DeleteData() {
  engine::World& w = world();
  click(w);
  if (auto* gm = GameManager::instance(w)) gm->DeleteData();
}

void UI_Popup_DeleteData::Cancle() { hide_popup(world(), "UI-Popup_DeleteData"); }

void UI_Popup_Review::awake() {
  bind(Btn_Review, this, &UI_Popup_Review::Go_Review);
  bind(Btn_Cancle, this, &UI_Popup_Review::Cancle);
}

// The preference is set before the store page opens, so it stays 1 whether or not the page
// appears. Cancle writes 0 over it, and the last answer counts.
void UI_Popup_Review::Go_Review() {
  world().prefs().set_int("Go_Review", 1);
  open_store_page(world());
}

void UI_Popup_Review::Cancle() {
  click(world());
  world().prefs().set_int("Go_Review", 0);
}

// Makes the option components known to the factory and fills their members from the scene's
// fields. The strings are the names looked up there, so a renamed member must keep its string. A
// new reference added here needs the same null test before use as the present ones.
void register_option_components(engine::ComponentFactory& f) {
  f.add<UI_Option>("UI_Option", [](UI_Option& c, engine::FieldReader& r) {
    r.ref("Text_GameVer", c.Text_GameVer, false);
    r.ref("Btn_BGM", c.Btn_BGM, false);
    r.ref("Btn_SFX", c.Btn_SFX, false);
    r.ref("Text_Name", c.Text_Name, false);
    r.ref("FB_Btn", c.FB_Btn, false);
    r.ref("FB_Status", c.FB_Status, false);
    r.ref("_cheat", c._cheat, false);
    r.ref("Notification_Toggle", c.Notification_Toggle, false);
    r.ref("Btn_Notification", c.Btn_Notification, false);
    r.ref("Btn_Language", c.Btn_Language, false);
    r.ref("Btn_Cloud", c.Btn_Cloud, false);
    r.ref("Btn_Safe", c.Btn_Safe, false);
    r.ref("Btn_Rename", c.Btn_Rename, false);
    r.ref("Btn_Delete", c.Btn_Delete, false);
    r.ref("Btn_Mail", c.Btn_Mail, false);
  });
  f.add<UI_Option_Btn_Language>("UI_Option_Btn_Language", [](UI_Option_Btn_Language& c, engine::FieldReader& r) {
    r.read("location_id", c.location_id);
    r.ref("btn_image", c.btn_image, false);
  });
  f.add<UI_Option_Language>("UI_Option_Language", [](UI_Option_Language& c, engine::FieldReader& r) {
    r.refs("Btn_Languages", c.Btn_Languages);
  });
  f.add<UI_Popup_Rename>("UI_Popup_Rename", [](UI_Popup_Rename& c, engine::FieldReader& r) {
    r.ref("Btn_Cancle", c.Btn_Cancle, false);
    r.ref("Btn_Rename", c.Btn_Rename, false);
  });
  f.add<UI_Popup_DeleteData>("UI_Popup_DeleteData", [](UI_Popup_DeleteData& c, engine::FieldReader& r) {
    r.ref("Btn_Confirm", c.Btn_Confirm, false);
    r.ref("Btn_Cancle", c.Btn_Cancle, false);
  });
  f.add<UI_Popup_Review>("UI_Popup_Review", [](UI_Popup_Review& c, engine::FieldReader& r) {
    r.ref("Btn_Review", c.Btn_Review, false);
    r.ref("Btn_Cancle", c.Btn_Cancle, false);
  });
}

}  // namespace pawspa
