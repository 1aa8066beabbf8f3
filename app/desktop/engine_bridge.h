#pragma once
// The one place that knows the engine's screen model: reads it into a draw list and hands the
// player's input to it. Nothing here decides anything about the game.
#include <string>

#include "desktop/draw_list.h"

namespace engine {
class World;
}

namespace desktop {

enum class PointerPhase { press, move, release };

class EngineBridge {
 public:
  // Tells the world that its screen is the reference screen.
  explicit EngineBridge(engine::World& world);

  // Tells the world which part of the screen a device would leave visible (reference units
  // hidden at the top and bottom).
  void set_safe_insets(int top, int bottom);
  // Appends what the scene shows, in drawing order: world sprites through the camera, then the
  // canvases.
  void read(DrawList& out) const;
  // The primary pointer at a reference-screen point.
  void pointer(PointerPhase phase, double x, double y);
  void back_key();
  // Any other key, by SDL's name for it ("C", "Space", "Return").
  void key(const std::string& name, bool down);

 private:
  engine::World& world_;
};

// The language a label's font stands for ("Font_KR" -> "ko"); "en" when it names none.
std::string language_of_font(const std::string& font);

}  // namespace desktop
