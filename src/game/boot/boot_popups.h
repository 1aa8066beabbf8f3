#pragma once
// The named popups of the start-up scenes: each popup is a root object of its scene named like
// the popup ("UI-Popup_NeedInternet"), hidden until shown; its buttons are child objects
// ("UI-Popup_GDPR/Btn_Confirm") and its texts labels that carry a text key.
#include <functional>
#include <string>
#include <vector>

#include "engine/world.h"

namespace pawspa {

// Marks a root object as a named popup.
class BootPopup final : public engine::Component {
 public:
  explicit BootPopup(std::string name) : name(std::move(name)) {}
  std::string name;
};

// A button of a popup: what a click does.
class BootButton final : public engine::Component {
 public:
  explicit BootButton(std::function<void()> on_click) : on_click_(std::move(on_click)) {}
  void click() {
    if (on_click_) on_click_();
  }

 private:
  std::function<void()> on_click_;
};

// A text of a popup, by its key in the language files.
class BootLabel final : public engine::Component {
 public:
  explicit BootLabel(std::string key) : key(std::move(key)) {}
  std::string key;
};

// Builds a hidden popup in the active scene and returns its object.
engine::GameObject& make_popup(engine::World& world, const std::string& name,
                               const std::vector<std::string>& label_keys);
// Adds a button to a popup.
void add_button(engine::GameObject& popup, const std::string& name, std::function<void()> on_click);

// Shows a popup by name; false when the scene has none of that name.
bool show_popup(engine::World& world, const std::string& name);
void hide_popup(engine::World& world, const std::string& name);
bool popup_visible(const engine::World& world, const std::string& name);
// The visible popups in the order they were shown.
std::vector<std::string> visible_popups(const engine::World& world);
// Clicks "Popup/Button"; false when there is no such visible button.
bool press_popup_button(engine::World& world, const std::string& path);

}  // namespace pawspa
