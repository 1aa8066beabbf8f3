#pragma once
// Fitting the portrait reference screen (720 units wide) into a window of any size: one uniform
// scale, centred. A window taller than 9:16 gets a taller screen, as a phone of that shape has
// (1080 x 2400 pixels: 720 x 1600 units); a wider one keeps 720 x 1280 with bars at its sides.
namespace desktop {

constexpr int kReferenceWidth = 720;
constexpr int kReferenceHeight = 1280;

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;  // y grows downwards
  bool contains(double px, double py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

struct ScreenFit {
  double scale = 1;
  double offset_x = 0, offset_y = 0;
  int window_w = kReferenceWidth, window_h = kReferenceHeight;
  int screen_h = kReferenceHeight;  // the screen's height in reference units

  static ScreenFit fit(int window_w, int window_h);
  // Reference units to window pixels and back.
  Rect to_pixels(const Rect& r) const { return {offset_x + r.x * scale, offset_y + r.y * scale, r.w * scale, r.h * scale}; }
  double to_reference_x(double px) const { return (px - offset_x) / scale; }
  double to_reference_y(double py) const { return (py - offset_y) / scale; }
  // The reference screen in window pixels.
  Rect screen() const { return to_pixels({0, 0, kReferenceWidth, static_cast<double>(screen_h)}); }
};

// A window size in the game's proportions that fits in the given space (90 % of it).
void portrait_size_within(int space_w, int space_h, int& w, int& h);

}  // namespace desktop
