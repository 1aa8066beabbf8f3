/*
 * Computes the scale, offsets and screen height that place the reference screen in a window, and a
 * starting size for a window. Sizes below 1 are raised to 1, so no division by zero occurs.
 */
#include "desktop/screen_fit.h"

#include <algorithm>
#include <cmath>

namespace desktop {

ScreenFit ScreenFit::fit(int window_w, int window_h) {
  ScreenFit f;
  f.window_w = std::max(window_w, 1);
  f.window_h = std::max(window_h, 1);
  f.scale = std::min(static_cast<double>(f.window_w) / kReferenceWidth, static_cast<double>(f.window_h) / kReferenceHeight);
  // A window at most 1 % taller than 9:16 (a rounded size) keeps the reference screen.
  const double tall_h = f.window_h * kReferenceWidth / static_cast<double>(f.window_w);
  // 1080 x 2400 gives 1600 units, scale 1.5 and no bars; 1920 x 1080 gives 405, keeps 1280 and
  // gets side bars.
  if (tall_h > kReferenceHeight * 1.01) {
    f.scale = static_cast<double>(f.window_w) / kReferenceWidth;
    f.screen_h = static_cast<int>(std::lround(tall_h));
  }
  f.offset_x = (f.window_w - kReferenceWidth * f.scale) / 2;
  f.offset_y = (f.window_h - f.screen_h * f.scale) / 2;
  return f;
}

void portrait_size_within(int space_w, int space_h, int& w, int& h) {
  if (space_w <= 0 || space_h <= 0) {
    w = kReferenceWidth;
    h = kReferenceHeight;
    return;
  }
  const double s = std::min(space_w * 0.9 / kReferenceWidth, space_h * 0.9 / kReferenceHeight);
  w = std::max(64, static_cast<int>(kReferenceWidth * s));
  h = std::max(64, static_cast<int>(kReferenceHeight * s));
}

}  // namespace desktop
