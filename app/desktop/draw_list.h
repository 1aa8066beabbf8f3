#pragma once
// What one frame shows, in painting order, in reference-screen units (720 x 1280, y down).
// The scene reader fills it from the engine's model; the painter only draws it.
#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "desktop/screen_fit.h"

namespace desktop {

struct Color {
  double r = 1, g = 1, b = 1, a = 1;  // 0..1
  friend bool operator==(const Color&, const Color&) = default;
};

enum class FillMethod { none, horizontal, vertical, radial90, radial180, radial360 };

// How a sprite is laid over what is under it: painted over, or a light that brightens and tints
// what it covers (a round glow, strongest in the middle).
enum class Blend { normal, light };

struct DrawSprite {
  // The sprite's name; its look comes from the name (or data/<name>.png). Empty: a plain
  // rectangle in the tint colour.
  std::string sprite;
  Rect rect;
  Color tint;
  FillMethod fill = FillMethod::none;
  double fill_amount = 1;  // 0..1
  // horizontal: 0 fills from the left, 1 from the right; vertical: 0 from the bottom, 1 from the
  // top; radial90: the corner 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right;
  // radial180: the edge 0 bottom, 1 left, 2 top, 3 right; radial360: the pie starts towards
  // 0 bottom, 1 right, 2 top, 3 left.
  int fill_origin = 0;
  bool fill_clockwise = true;
  // Where the picture lives when its sprite set says so: an image file (resource path) and the
  // picture's rectangle in it (pixels, origin at the image's lower-left corner).
  std::string image;
  Rect image_source;
  // A picture from a file keeps its own proportions inside `rect` (centred in it) instead of
  // being stretched to fill it; a drawn look always fills its box.
  bool keep_aspect = false;
  // A sliced picture: its corners (left, bottom, right, top, in picture pixels) keep their size,
  // shown `slice_scale` reference units to the pixel; the edges and middle stretch between them.
  std::array<double, 4> slice{};
  double slice_scale = 1;
  double rotation = 0;  // degrees, clockwise on screen, about the rectangle's centre
  bool flip_x = false, flip_y = false;
  // A drawn look without its name's short text (UI pictures: their labels say what they are).
  bool shape_only = false;
  // Only this part of the screen shows the sprite (a scroll view's mask); empty: all of it.
  std::optional<Rect> clip;
  Blend blend = Blend::normal;
  // A clip that has no art of its own: its time (0..1 through the clip), shown on the named look
  // as a bob and a brightness pulse so that it visibly plays.
  std::optional<double> clip_phase;
};

// A run of a label's text in one colour, or an inline sprite icon (when `sprite` is set).
struct TextPiece {
  std::string text;
  std::string sprite;
  Color color;
  bool composing = false;  // an input method's unfinished text (drawn underlined)
  friend bool operator==(const TextPiece&, const TextPiece&) = default;
};

enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };

struct DrawLabel {
  std::string text;  // may hold <color=#rrggbb>..</color> and <sprite name="X"> tags
  Rect rect;
  Color color{0.15, 0.12, 0.1, 1};
  double font_size = 32;  // reference units
  std::string font;       // the font resource (see data/fonts.json); empty: by language
  std::string language;   // "en", "ko", "ja", "zh-Hans", ... (chooses the font)
  HAlign h_align = HAlign::center;
  VAlign v_align = VAlign::middle;
  bool wrap = true;
  bool rich = true;
  std::vector<std::string> sprite_set;  // names for <sprite=N>
  // Already read runs (then `text` is not parsed again); empty: read `text`.
  std::vector<TextPiece> pieces;
  std::optional<Rect> clip;  // as for sprites
  // The label of an input field being edited: the text being composed (an input method's
  // unfinished syllable, drawn underlined) and the caret after it.
  bool caret = false;
  std::string composition;
};

using DrawItem = std::variant<DrawSprite, DrawLabel>;
using DrawList = std::vector<DrawItem>;

}  // namespace desktop
