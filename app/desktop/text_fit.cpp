#include "desktop/text_fit.h"

#include <cmath>

#include "desktop/text_painter.h"

namespace desktop {

namespace {

// Half a pixel of slack for the rounding of glyph sizes.
constexpr double kSlack = 0.5;

bool inside(const Rect& ink, const Rect& box) { return ink.w <= box.w + kSlack && ink.h <= box.h + kSlack; }

}  // namespace

LabelFit fit_label(TextPainter& text, const DrawLabel& label, const Rect& box_px, double font_px) {
  DrawLabel l = label;
  l.wrap = false;
  LabelFit out{font_px, false, text.measure(l, box_px, font_px), true};
  if (out.ink.w <= 0 || inside(out.ink, box_px)) return out;
  // One line, smaller: the width shrinks with the size, so start from the ratio and step down.
  const double smallest = font_px * kSmallestFit;
  for (double px = std::min(font_px, font_px * box_px.w / out.ink.w); px >= smallest - 1e-9; px -= font_px * 0.02) {
    const Rect ink = text.measure(l, box_px, px);
    if (inside(ink, box_px)) return {px, false, ink, true};
  }
  // Wrapped, at the largest size whose lines fit.
  l.wrap = true;
  for (double px = font_px; px >= smallest - 1e-9; px -= font_px * 0.05) {
    const Rect ink = text.measure(l, box_px, px);
    if (inside(ink, box_px)) return {px, true, ink, true};
  }
  return {smallest, true, text.measure(l, box_px, smallest), false};
}

LabelFit LabelFitter::fit(const DrawLabel& label, const Rect& box_px, double font_px) {
  std::string key = label.font + '\n' + label.language + '\n' + std::to_string(box_px.w) + 'x' +
                    std::to_string(box_px.h) + '@' + std::to_string(font_px) + '\n' + (label.rich ? "r" : "p") +
                    label.text;
  for (const auto& p : label.pieces) key += '\n' + p.sprite + '|' + p.text;
  if (label.caret || !label.composition.empty()) return fit_label(text_, label, box_px, font_px);
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    if (cache_.size() > 4096) cache_.clear();
    it = cache_.emplace(std::move(key), fit_label(text_, label, box_px, font_px)).first;
  }
  return it->second;  // its ink lies where the first box of that size was
}

}  // namespace desktop
