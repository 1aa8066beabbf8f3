/*
 * Turns hex colour text into channels from 0 to 1 and back; text of the wrong length or with a
 * non-hex character yields no colour.
 */
#include "engine/core/geometry.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<Color> parse_hex_color(std::string_view t) {
  if (!t.empty() && t.front() == '#') t.remove_prefix(1);
  if (t.size() != 6 && t.size() != 8) return std::nullopt;
  // Six digits fill only the first three parts, so alpha stays 1.
  double parts[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < t.size() / 2; ++i) {
    const int hi = hex_digit(t[2 * i]), lo = hex_digit(t[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    parts[i] = (hi * 16 + lo) / 255.0;
  }
  return Color{parts[0], parts[1], parts[2], parts[3]};
}

std::string to_hex(const Color& c, bool with_alpha) {
  // Clamping comes first so that each channel fits two digits; 0.5 becomes 127.5, which rounds to
  // 128 and prints as 80.
  auto byte = [](double v) { return static_cast<int>(std::lround(std::fmin(1.0, std::fmax(0.0, v)) * 255)); };
  char buf[16];
  if (with_alpha)
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  else
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
  return buf;
}

}  // namespace engine
