#pragma once
// What the game manager and the clock use of the named-popup layer. The engine's popup layer
// fills this seam; `StandInPopups` keeps a list of templates and of the visible popups until then.
#include <set>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace pawspa {

class PopupPort {
 public:
  virtual ~PopupPort() = default;
  // Shows the named popup; false (and nothing shown) when no template has that name.
  virtual bool show(const std::string& name) = 0;
  virtual void hide(const std::string& name) = 0;
  virtual bool is_visible(const std::string& name) const = 0;
  virtual bool any_visible() const = 0;
  // The layer's own back-button handling (closing the top popup).
  virtual void set_back_button_enabled(bool enabled) = 0;
  virtual void force_enable_back_button() = 0;
};

class StandInPopups final : public PopupPort {
 public:
  explicit StandInPopups(engine::World& world);
  bool show(const std::string& name) override;
  void hide(const std::string& name) override;
  bool is_visible(const std::string& name) const override;
  bool any_visible() const override { return !visible.empty(); }
  void set_back_button_enabled(bool enabled) override { back_button_enabled = enabled; }
  void force_enable_back_button() override {
    back_button_enabled = true;
    back_button_forced = true;
  }

  std::set<std::string> templates;   // names that can be shown
  std::vector<std::string> visible;  // in the order shown
  bool back_button_enabled = true;
  bool back_button_forced = false;

 private:
  engine::World& world_;
};

PopupPort& popups(engine::World& world);

}  // namespace pawspa
