/*
 * Shows, hides, lists and presses popups by name from two sources: the engine's popup layer, which
 * is asked first, and plain windows built here for a fixed set of names the layer does not have. A
 * built-in popup is made or found and then activated on show, listed in the world's BuiltInOrder
 * while it is up, and destroyed on hide. Callers use one name for either kind. The registration at
 * the end lets designs create the same window classes, with their fields filled from the design
 * instead of by code.
 */
#include "game/boot/boot_popups.h"

#include <algorithm>

#include "engine/ui/design.h"
#include "engine/ui/popup.h"
#include "engine/core/service.h"
#include "engine/ui/ui.h"
#include "game/boot/boot_popup_windows.h"
#include "game/text/get_text.h"
#include "game/text/json_text_data.h"
#include "game/boot/loading_scene.h"
#include "game/boot/title_scene.h"
#include "game/player/json_option_data.h"

namespace pawspa {

namespace {

// Marks a start-up popup built in code; its object is active exactly while it is shown.
class BuiltInPopup final : public engine::Component {};

// Adds a button as a child of the popup. With `closes` the button also hides the popup of that
// name; without it, the popup's window has to connect the button itself.
engine::Button* add_button(engine::GameObject& popup, const char* name, const char* closes = nullptr) {
  auto& b = popup.world().create_object(name, &popup);
  // The Button comes before Popup_Hide, whose awake looks for one on the same object.
  auto& button = b.add_component<engine::Button>();
  if (closes) b.add_component<Popup_Hide>().popup_name = closes;
  return &button;
}

// The built-in form of a start-up popup, hidden; null for other names.
engine::GameObject* build_built_in(engine::World& w, const std::string& name) {
  // Names are checked before anything is created, so an unknown one leaves no object behind. Keep
  // this list and the branches below in step: the last else takes whatever is left, so a name
  // added here without its own branch would get the login-offer window.
  const bool known = name == "UI-Popup_NeedInternet" || name == "UI-TitlePopup_LoginFailed" || name == "UI-Popup_GDPR" ||
                     name == "UI-TitlePopup_GuestLogin" || name == "UI-Popup_Update" ||
                     name == "UI-Popup_FB_LoginByOption" || name == "UI-Popup_FB_LoginByRank" ||
                     name == kSaveUnopenedPopup;
  if (!known) return nullptr;
  auto& p = w.create_object(name);
  // The popup stays inactive while it is put together; show_popup activates it after the windows
  // have their button pointers, which their awake needs.
  p.set_active(false);
  p.add_component<BuiltInPopup>();
  if (name == "UI-Popup_NeedInternet") {
    add_button(p, "Btn_Retry", "UI-Popup_NeedInternet");
  } else if (name == "UI-TitlePopup_LoginFailed") {
    add_button(p, "Btn_Close", "UI-TitlePopup_LoginFailed");
  } else if (name == "UI-Popup_GDPR") {
    auto& win = p.add_component<UI_Popup_GDPR>();
    win.Btn_Confirm = add_button(p, "Btn_Confirm");
    win.Btn_Privacy = add_button(p, "Btn_Privacy");
  } else if (name == "UI-TitlePopup_GuestLogin") {
    auto& win = p.add_component<TitlePopup_GuestLogin>();
    win.Btn_Guest = add_button(p, "Btn_Guest");
    win.Btn_Close = add_button(p, "Btn_Close");
  } else if (name == "UI-Popup_Update") {
    auto& win = p.add_component<UI_Popup_Update>();
    win.Btn_Update = add_button(p, "Btn_Update");
    win.Btn_Cancel = add_button(p, "Btn_Cancel");
  } else if (name == kSaveUnopenedPopup) {
    auto& win = p.add_component<UI_Popup_SaveUnopened>();
    win.Btn_Quit = add_button(p, "Btn_Quit");
    win.Btn_NewGame = add_button(p, "Btn_NewGame");
  } else {
    auto& win = p.add_component<UI_Popup_FB_Login>();
    // Both login offers share this window, so it is told which of the two names FB_Connect must
    // hide.
    win.popup = name;
    win.Btn_Connect = add_button(p, "Btn_Connect");
    add_button(p, "Btn_Close", name.c_str());
  }
  return &p;
}

// The marker keeps an unrelated object of the same name from being shown, pressed or destroyed as
// a popup.
engine::GameObject* built_in(engine::World& w, const std::string& name) {
  engine::GameObject* o = w.find_object(name);
  return o && o->get_component<BuiltInPopup>() ? o : nullptr;
}

// The order in which built-in popups were shown.
struct BuiltInOrder {
  // The constructor takes a world it does not use because ensure_service creates the service for a
  // given world.
  explicit BuiltInOrder(engine::World&) {}
  std::vector<std::string> names;
};

std::vector<std::string>& built_in_order(engine::World& w) { return engine::ensure_service<BuiltInOrder>(w).names; }

}  // namespace

bool show_popup(engine::World& world, const std::string& name) {
  auto& layer = engine::popups(world);
  // A popup the layer knows is left to the layer: if it cannot be shown the answer is false, and
  // no built-in form is tried.
  if (layer.exists(name)) return layer.show(name) != nullptr;
  engine::GameObject* p = built_in(world, name);
  if (!p) p = build_built_in(world, name);
  if (!p) {
    world.log().debug("no popup named " + name);
    return false;
  }
  auto& order = built_in_order(world);
  // Erasing before adding keeps each name in the list once and moves a popup that is shown again
  // to the end: with A, B listed, showing A gives B, A.
  std::erase(order, name);
  order.push_back(name);
  p->set_active(true);
  return true;
}

// A built-in popup is destroyed, not just switched off, so the next show builds a new one and
// button pointers into the old one must not be kept. For a name that is neither in the layer nor
// built in, nothing happens.
void hide_popup(engine::World& world, const std::string& name) {
  if (engine::popups(world).hide(name)) return;
  std::erase(built_in_order(world), name);
  if (engine::GameObject* p = built_in(world, name)) p->destroy();
}

bool popup_visible(engine::World& world, const std::string& name) {
  if (engine::popups(world).is_visible(name)) return true;
  // A built-in popup is only ever made by show_popup, which keeps its name in the order until
  // hide_popup destroys it: a name not there has no window to look for among the roots.
  const auto& order = built_in_order(world);
  if (std::find(order.begin(), order.end(), name) == order.end()) return false;
  engine::GameObject* p = built_in(world, name);
  return p && p->active_self();
}

// The layer's popups come first, then the built-in ones, the longest shown leading.
std::vector<std::string> visible_popups(engine::World& world) {
  std::vector<std::string> out;
  for (const auto* p : engine::popups(world).visible()) out.push_back(p->name());
  for (const auto& name : built_in_order(world))
    if (engine::GameObject* p = built_in(world, name); p && p->active_self()) out.push_back(name);
  return out;
}

bool press_popup_button(engine::World& world, const std::string& path) {
  // The path is cut at its first slash: "UI-Popup_GDPR/Btn_Confirm" gives the popup UI-Popup_GDPR
  // and the child Btn_Confirm. Further slashes stay in the child part, which is handed to find as
  // a whole.
  const auto slash = path.find('/');
  if (slash == std::string::npos) return false;
  const std::string name = path.substr(0, slash);
  engine::GameObject* root = nullptr;
  if (engine::Popup* popup = engine::popups(world).find(name); popup && popup->visible())
    root = &popup->object();
  else if (engine::GameObject* p = built_in(world, name); p && p->active_self())
    root = p;
  if (!root) return false;
  engine::GameObject* o = root->find(path.substr(slash + 1));
  auto* button = o ? o->get_component<engine::Button>() : nullptr;
  // A button that is found but does not accept the click also gives false.
  return button && button->click();
}

// The quoted type and field names are what designs refer to, so renaming one here breaks the
// designs that use it. Run this before any design naming these types is built.
void register_boot_components(engine::World& world) {
  auto& f = engine::designs(world).factory();
  f.add<TitleScene>("TitleScene");
  f.add<LoadingScene>("LoadingScene", [](LoadingScene& c, engine::FieldReader& r) {
    r.ref("Loading_Object", c.Loading_Object, false);
    r.ref("loading_char", c.loading_char, false);
    r.ref("progressbar", c.progressbar, false);
    r.read_optional("loading_anim", c.loading_anim);
  });
  f.add<Popup_Hide>("Popup_Hide", [](Popup_Hide& c, engine::FieldReader& r) { r.read("popup_name", c.popup_name); });
  f.add<UI_Popup_GDPR>("UI_Popup_GDPR", [](UI_Popup_GDPR& c, engine::FieldReader& r) {
    r.ref("Btn_Confirm", c.Btn_Confirm);
    r.ref("Btn_Privacy", c.Btn_Privacy);
  });
  f.add<TitlePopup_GuestLogin>("TitlePopup_GuestLogin", [](TitlePopup_GuestLogin& c, engine::FieldReader& r) {
    r.ref("Btn_Guest", c.Btn_Guest);
    r.ref("Btn_Close", c.Btn_Close);
  });
  f.add<UI_Popup_Update>("UI_Popup_Update", [](UI_Popup_Update& c, engine::FieldReader& r) {
    r.ref("Btn_Update", c.Btn_Update);
    r.ref("Btn_Cancel", c.Btn_Cancel);
  });
  f.add<UI_Popup_SaveUnopened>("UI_Popup_SaveUnopened", [](UI_Popup_SaveUnopened& c, engine::FieldReader& r) {
    r.ref("Btn_Quit", c.Btn_Quit);
    r.ref("Btn_NewGame", c.Btn_NewGame);
  });
  f.add<UI_Popup_FB_Login>("UI_Popup_FB_Login", [](UI_Popup_FB_Login& c, engine::FieldReader& r) {
    r.read("popup", c.popup);
    r.ref("Btn_Connect", c.Btn_Connect);
  });
  register_text_components(f);
  f.add<Json_OptionData>("Json_OptionData");
}

}  // namespace pawspa
