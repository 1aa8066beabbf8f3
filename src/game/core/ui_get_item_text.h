#pragma once
// The floating "+N" that rises from a HUD currency icon when a reward lands: shown at full
// opacity, it fades out and rises one world unit over 1.5 s, then hides itself, which returns it
// to the text pool. Its label lives on a screen canvas; `Place_At` puts it over a world point.
#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace pawspa {

class UI_GetItemText final : public engine::Component {
 public:
  static constexpr double kRiseSeconds = 1.5;

  engine::Label* text = nullptr;

  // Puts the text over a world point (the HUD icon anchors are world points).
  void Place_At(const engine::Vec3& world_point);
  void GetText(int value);
  void GetText(double value);
  void Text_Complete();

 private:
  void rise(std::string shown);
};

}  // namespace pawspa
