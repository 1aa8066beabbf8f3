#pragma once
// The named popup layer. Every window is a popup with a unique name ("UI-Popup_" + the window's
// name, or "UI-TitlePopup_..." in the title and loading scenes), built from the design
// "designs/popups/<name>". Showing a popup builds a fresh copy from its design (so a window starts
// from its designed values and the instance it registers is the copy now open); hiding destroys
// that copy, which clears its instance. A popup marked persistent in its design ("popup":
// { "persistent": true }) is built once and then only shown and hidden, keeping its state.
//
// Design block: "popup": { "persistent": false, "overlay": "Overlay", "container": "Container",
//                          "close": { "any_button": false, "tap_anywhere": false,
//                                     "overlay": false, "container": false, "back": true } }
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/pointer.h"

namespace engine {

class World;
class PopupLayer;

// Ways a popup closes by itself; all can be switched at run time.
struct PopupClose {
  bool any_button = false;    // a click on any button of the popup
  bool tap_anywhere = false;  // any tap while it is the top popup
  bool overlay = false;       // a tap on its overlay (the area around its container)
  bool container = false;     // a tap on its container
  bool back = true;           // the back key
};

// The root component of a popup object.
class Popup final : public Component {
 public:
  const std::string& name() const { return name_; }
  bool persistent() const { return persistent_; }
  bool visible() const;
  PopupClose close;
  GameObject* overlay = nullptr;
  GameObject* container = nullptr;

  // The window component on the popup's root (or below it).
  template <class W>
  W* window() const {
    if (auto* w = object().get_component<W>()) return w;
    return object().get_component_in_children<W>(true);
  }
  void hide();

 protected:
  void on_destroy() override;

 private:
  friend class PopupLayer;
  std::string name_;
  bool persistent_ = false;
  PopupLayer* layer_ = nullptr;
};

class PopupLayer {
 public:
  static constexpr std::string_view kPrefix = "UI-Popup_";
  static constexpr std::string_view kTitlePrefix = "UI-TitlePopup_";

  explicit PopupLayer(World& world);

  // Where popup designs live (default "designs/popups").
  void set_design_folder(std::string folder) { folder_ = std::move(folder); }
  const std::string& design_folder() const { return folder_; }
  // A popup whose design lives elsewhere (a resource path): tools that bring their own windows.
  void add_design(std::string name, std::string resource) { own_designs_[std::move(name)] = std::move(resource); }

  // Whether a popup of that name can be shown (its design exists).
  bool exists(std::string_view name) const;
  // Shows the popup: a fresh copy from its design, or the kept one of a persistent popup. An
  // unknown name or a broken design does nothing but log, and gives nullptr. A popup that is
  // already visible is built anew (persistent: stays) and moves to the top.
  Popup* show(std::string_view name);
  // Hides the popup of that name; false when none is visible.
  bool hide(std::string_view name);
  void hide(Popup& popup);
  void hide_all();
  void hide_all_except(std::string_view name);

  // The visible copy (or a persistent popup's kept copy, shown or not), or nullptr.
  Popup* find(std::string_view name) const;
  bool is_visible(std::string_view name) const;
  bool any_visible() const;
  // Visible popups in showing order (the last is on top).
  std::vector<Popup*> visible() const;
  Popup* top() const;
  // Position of a visible popup in the showing order, or -1.
  int rank(const Popup& p) const;

  // Back button: disable() and enable() pair up; force_enable() clears every disable.
  void disable_back_button() { ++back_disabled_; }
  void enable_back_button() {
    if (back_disabled_ > 0) --back_disabled_;
  }
  void force_enable_back_button() { back_disabled_ = 0; }
  bool back_button_enabled() const { return back_disabled_ == 0; }
  // The back key: hides the top popup when the button is enabled and that popup closes by the
  // back key. Returns whether a popup was hidden.
  bool handle_back();
  // A tap that ended at `hit` (the object under the pointer, may be null) while `top` was the top
  // popup; applies its close behaviours. `clicked_button` tells that a button clicked.
  void handle_tap(Popup& top, GameObject* hit, bool clicked_button);

 private:
  friend class Popup;
  void forget(Popup& p);
  Popup* build(std::string_view name);
  std::string design_of(std::string_view name) const;

  World& world_;
  std::string folder_ = "designs/popups";
  std::map<std::string, std::string, std::less<>> own_designs_;
  std::vector<Popup*> visible_;
  std::vector<Popup*> kept_;  // persistent popups, shown or not
  int back_disabled_ = 0;
};

PopupLayer& popups(World& world);

}  // namespace engine
