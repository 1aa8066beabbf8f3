#pragma once
// Small value types of the 2D model: points, rectangles and colours.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Vec2 {
  double x = 0, y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
  Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(double s) const { return {x * s, y * s}; }
};

// An axis-aligned rectangle: (x, y) is the lower-left corner, y grows upwards.
struct Rect {
  double x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
  double x_max() const { return x + width; }
  double y_max() const { return y + height; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

// Linear RGBA, each 0..1.
struct Color {
  double r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
  static Color white() { return {1, 1, 1, 1}; }
  static Color grey() { return {0.5, 0.5, 0.5, 1}; }
};

// "#rrggbb" or "#rrggbbaa" (the '#' is optional).
std::optional<Color> parse_hex_color(std::string_view text);
std::string to_hex(const Color& c, bool with_alpha = false);

}  // namespace engine
