#pragma once
// The toast: a short message on a dark panel, fully visible for 1.2 s and gone 0.75 s later,
// when the panel's fade switches the message canvas off. A new toast replaces the one on screen
// at once and restarts the timing. Apple and honor toasts switch the label's icon set; plain
// toasts keep whichever set was taken last.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace pawspa {

class UI_SystemMessage final : public engine::Component {
 public:
  // Two trigger texts whose notices are shown from the language tables instead.
  static constexpr const char* kWaterparkTrigger = "Waterpark Developed Scheduled";
  static constexpr const char* kWaterparkKey = "System_Waterpark_Planned";
  static constexpr const char* kNoStaffTrigger = "No employees available to work";
  static constexpr const char* kNoStaffKey = "System_No_Staff_Free";
  static constexpr double kPanelAlpha = 0.8;
  static constexpr double kHoldSeconds = 1.2;
  static constexpr double kFadeSeconds = 0.75;

  engine::Image* panel = nullptr;
  engine::Label* message = nullptr;
  // Icon sets: element 0 the apple set, element 1 the honor set.
  std::vector<std::string> tmp_sprite_asset;
  double alpha = 0;
  bool flag = false;
  // The canvas the toast switches off when it has faded (the game manager's message canvas).
  engine::GameObject* canvas = nullptr;

  void ShowText(const std::string& text);
  void TextAlignment_Apple(int apple);
  void TextAlignment_Honor(int honor);
  void FadeOut_Simple();
  void Complete_Message();

 private:
  void take_sprite_set(std::size_t i);
  std::string text_of(const std::string& key);
};

}  // namespace pawspa
