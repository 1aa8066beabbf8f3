#pragma once
// How a label's text is made to fit its box: at its own size on one line when it fits; else
// smaller, down to 70 % of its size, still on one line; else wrapped at the largest size from
// its own down to 70 % whose lines fit the box's height. A text that fits none of these
// overflows (it is then drawn wrapped at 70 %).
#include <map>
#include <string>

#include "desktop/draw_list.h"

namespace desktop {

class TextPainter;

struct LabelFit {
  double font_px = 0;
  bool wrap = false;
  Rect ink;  // the laid-out text (window pixels); its size is what the text needs
  bool fits = true;
};

constexpr double kSmallestFit = 0.7;

LabelFit fit_label(TextPainter& text, const DrawLabel& label, const Rect& box_px, double font_px);

// The same, remembering the answers of recent frames (a label's text, box and size rarely change).
class LabelFitter {
 public:
  explicit LabelFitter(TextPainter& text) : text_(text) {}
  LabelFit fit(const DrawLabel& label, const Rect& box_px, double font_px);

 private:
  TextPainter& text_;
  std::map<std::string, LabelFit> cache_;
};

}  // namespace desktop
