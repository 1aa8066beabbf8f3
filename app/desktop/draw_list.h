#pragma once
// What one frame shows, in painting order, in reference-screen units (720 x 1280, y down).
// The scene reader fills it from the engine's model; the painter only draws it.
#include <string>
#include <variant>
#include <vector>

#include "desktop/screen_fit.h"

namespace desktop {

struct Color {
  double r = 1, g = 1, b = 1, a = 1;  // 0..1
  friend bool operator==(const Color&, const Color&) = default;
};

enum class FillMethod { none, horizontal, vertical, radial };

struct DrawSprite {
  std::string sprite;  // the sprite's name; its look comes from the name (or data/<name>.png)
  Rect rect;
  Color tint;
  FillMethod fill = FillMethod::none;
  double fill_amount = 1;  // 0..1
  // horizontal: 0 fills from the left, 1 from the right; vertical: 0 from the bottom, 1 from the
  // top; radial: 0 starts at the top (12 o'clock), 1 right, 2 bottom, 3 left.
  int fill_origin = 0;
  bool fill_clockwise = true;
};

enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };

struct DrawLabel {
  std::string text;  // may hold <color=#rrggbb>..</color> and <sprite name="X"> tags
  Rect rect;
  Color color{0.15, 0.12, 0.1, 1};
  double font_size = 32;  // reference units
  std::string language;   // "en", "ko", "ja", "zh-Hans", ... (chooses the font)
  HAlign h_align = HAlign::center;
  VAlign v_align = VAlign::middle;
  bool wrap = true;
  bool rich = true;
  std::vector<std::string> sprite_set;  // names for <sprite=N>
};

using DrawItem = std::variant<DrawSprite, DrawLabel>;
using DrawList = std::vector<DrawItem>;

}  // namespace desktop
