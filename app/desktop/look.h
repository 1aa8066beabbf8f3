#pragma once
// The drawn look of a sprite that has no art: chosen from its name alone, so the same name
// always looks the same and different kinds of things can be told apart.
#include <cstdint>
#include <string>
#include <string_view>

namespace desktop {

enum class LookShape { rounded_rect, panel, circle, diamond, hexagon, pill, backdrop, bar };

struct Look {
  LookShape shape = LookShape::rounded_rect;
  std::uint8_t r = 200, g = 200, b = 200;  // main colour
  std::string glyph;                       // an emoji (UTF-8) drawn in the middle, or empty
  std::string label;                       // a short text, or empty
};

std::uint32_t name_hash(std::string_view name);
Look look_for(std::string_view sprite_name);

}  // namespace desktop
