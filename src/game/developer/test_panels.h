#pragma once
// Small developer panels that take no part in play: a looping scale test driven by the keys A
// (a new sequence; earlier ones keep running) and Space (the last one killed), a screen-size
// label, two text tests, the developer device identifiers and the interstitial placement
// records the channel SDK bridge may carry.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/tween/tween.h"

namespace engine {
class ComponentFactory;
class Label;
}

namespace pawspa {

// The popup that holds the test panels (opened from the developer menu's fourth page).
inline constexpr const char* kDeveloperPanelsPopup = "UI-Popup_Developer_Panels";

class TestScale final : public engine::Component {
 public:
  engine::Sequence Active_Boost;
  // How many sequences this test has built (for the dump and the tests).
  int built = 0;

  void Build_Sequence();

 protected:
  void start() override { Build_Sequence(); }
  void fixed_update(double dt) override;
};

class Debug_ScreenSize final : public engine::Component {
 public:
  engine::Label* content = nullptr;  // the label on its own object when the design names none

 protected:
  void start() override;
};

class testFontResize final : public engine::Component {
 protected:
  void start() override;
};

class testtext final : public engine::Component {
 public:
  static constexpr const char* kText = "<sprite=0><color=#ff6161>{0}</color>를 받았어요";

 protected:
  void start() override;
};

// The developer device identifiers: one made-up placeholder from the developer setting
// "developer_identifier" (never a real device's). Nothing reads them.
struct Developers {
  static constexpr const char* kIdentifierKey = "developer_identifier";
  static std::vector<std::string> DevelopedIdentifier(const engine::World& world);
};

void register_test_panel_components(engine::ComponentFactory& factory);

}  // namespace pawspa
