/*
 * Turns the two screen options from text into numbers and applies them to the world's render
 * model. Parsing and applying are separate steps: a parser fills ScreenOptions only once both of
 * its numbers have passed, so a refused text leaves the earlier values alone. The screen size must
 * be set before the safe area, which is measured from it.
 */
#include "common/screen_options.h"

#include <charconv>

#include "engine/ui/render.h"

namespace app {

namespace {

constexpr int kMaxSide = 8192;

// Takes a text that is wholly one number within lo..hi, both ends included. `out` may be written
// even when the answer is false, so callers pass locals.
bool whole(std::string_view t, int lo, int hi, int& out) {
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
  return ec == std::errc() && p == t.data() + t.size() && out >= lo && out <= hi;
}

}  // namespace

std::string parse_screen_size(const std::string& text, ScreenOptions& out) {
  // Splits at the first x: "1080x1920" gives 1080 and 1920, while "1080x1920x2" fails because the
  // second part "1920x2" is not a whole number. "1080x" fails on its empty second part.
  const auto x = text.find('x');
  int w = 0, h = 0;
  if (x == std::string::npos || !whole(std::string_view(text).substr(0, x), 1, kMaxSide, w) ||
      !whole(std::string_view(text).substr(x + 1), 1, kMaxSide, h))
    return "bad --screen '" + text + "' (want WxH, each 1.." + std::to_string(kMaxSide) + ")";
  out.width = w;
  out.height = h;
  return {};
}

std::string parse_safe_area(const std::string& text, ScreenOptions& out) {
  // Zero is allowed here, unlike for the size: "90,0" hides 90 pixels at the top and none at the
  // bottom.
  const auto comma = text.find(',');
  int top = 0, bottom = 0;
  if (comma == std::string::npos || !whole(std::string_view(text).substr(0, comma), 0, kMaxSide, top) ||
      !whole(std::string_view(text).substr(comma + 1), 0, kMaxSide, bottom))
    return "bad --safe-area '" + text + "' (want TOP,BOTTOM in pixels)";
  out.safe_top = top;
  out.safe_bottom = bottom;
  out.has_safe_area = true;
  return {};
}

void apply_screen(engine::World& world, const ScreenOptions& o) {
  auto& rm = engine::render_model(world);
  // A size of 0 means the option was not given, and the world keeps its own.
  if (o.width > 0 && o.height > 0) rm.set_screen_size(o.width, o.height);
  if (!o.has_safe_area) return;
  const double h = rm.screen_height();
  // Bottom is limited first and top gets what is left, so the height cannot go negative. On a 1920
  // high screen, 90 and 60 give y 60 and height 1770; a bottom of 5000 becomes 1920, leaving top 0
  // and height 0.
  const double bottom = std::min<double>(o.safe_bottom, h);
  const double top = std::min<double>(o.safe_top, h - bottom);
  rm.set_safe_area(engine::Rect{0, bottom, static_cast<double>(rm.screen_width()), h - top - bottom});
}

}  // namespace app
