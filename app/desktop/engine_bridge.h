#pragma once
// The one place that knows the engine's screen model: reads it into a draw list and hands the
// player's input to it. Nothing here decides anything about the game.
#include <string>

#include "desktop/draw_list.h"

namespace engine {
class World;
class InputField;
}

namespace desktop {

enum class PointerPhase { press, move, release };

class EngineBridge {
 public:
  // Tells the world that its screen is the reference screen.
  explicit EngineBridge(engine::World& world);

  // The reference screen's height (a window taller than 9:16 makes it taller than 1280).
  void set_screen_height(int height);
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
  // Mouse wheel notches at a reference-screen point (y > 0: away from the player).
  void wheel(double x, double y, double notches_x, double notches_y);
  // The input field being edited, if any, and the text an input method is composing for it.
  engine::InputField* editing_field() const;
  void set_composition(std::string text) { composition_ = std::move(text); }
  const std::string& composition() const { return composition_; }

 private:
  engine::World& world_;
  std::string composition_;
  int safe_top_ = 0, safe_bottom_ = 0;
};

// The language a label's font stands for ("Font_KR" -> "ko"); "en" when it names none.
std::string language_of_font(const std::string& font);
// A label's alignment text ("upper left", "center", "lower right", ...) as the painter's.
void read_alignment(const std::string& alignment, DrawLabel& l);

}  // namespace desktop
