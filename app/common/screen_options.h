#pragma once
// The driver's device screen: `--screen WxH` (pixels) and `--safe-area TOP,BOTTOM` (pixels the
// device hides at the top and bottom, as a notch does).
#include <optional>
#include <string>

#include "engine/core/world.h"

namespace app {

struct ScreenOptions {
  int width = 0, height = 0;  // 0: the world's default
  int safe_top = 0, safe_bottom = 0;
  bool has_safe_area = false;
};

// Each returns an error text, empty when the value was taken.
std::string parse_screen_size(const std::string& text, ScreenOptions& out);
std::string parse_safe_area(const std::string& text, ScreenOptions& out);
// Sets the world's screen size and safe area.
void apply_screen(engine::World& world, const ScreenOptions& options);

}  // namespace app
