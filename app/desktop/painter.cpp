#include "desktop/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace desktop {

namespace {

Uint8 u8(double v) { return static_cast<Uint8>(std::clamp(std::lround(v * 255), 0L, 255L)); }

// Where a ray from the centre of the unit square at `deg` (clockwise from 12 o'clock) leaves it.
SDL_FPoint edge_point(double deg) {
  const double r = deg * std::numbers::pi / 180.0;
  const double dx = std::sin(r), dy = -std::cos(r);
  const double k = 0.5 / std::max(std::fabs(dx), std::fabs(dy));
  return {static_cast<float>(0.5 + dx * k), static_cast<float>(0.5 + dy * k)};
}

}  // namespace

std::vector<SDL_FPoint> radial_fill_fan(double amount, int origin, bool clockwise) {
  std::vector<SDL_FPoint> pts{{0.5f, 0.5f}};
  amount = std::clamp(amount, 0.0, 1.0);
  if (amount <= 0) return pts;
  const double start = 90.0 * (((origin % 4) + 4) % 4);
  const double sweep = 360.0 * amount * (clockwise ? 1 : -1);
  const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / 4.0)));
  for (int i = 0; i <= steps; ++i) pts.push_back(edge_point(start + sweep * i / steps));
  return pts;
}

Painter::Painter(SDL_Renderer* renderer, const engine::Resources& resources)
    : renderer_(renderer), sprites_(renderer, resources, fonts_), text_(renderer, fonts_, sprites_) {}

void Painter::draw_sprite(const DrawSprite& s, const ScreenFit& fit) {
  const Rect px = fit.to_pixels(s.rect);
  if (px.w <= 0 || px.h <= 0 || s.tint.a <= 0) return;
  SDL_Texture* t = sprites_.get(s.sprite, static_cast<int>(std::ceil(px.w)), static_cast<int>(std::ceil(px.h)));
  if (!t) return;
  SDL_SetTextureColorMod(t, u8(s.tint.r), u8(s.tint.g), u8(s.tint.b));
  SDL_SetTextureAlphaMod(t, u8(s.tint.a));
  int tw = 0, th = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
  const double amount = std::clamp(s.fill_amount, 0.0, 1.0);
  switch (s.fill) {
    case FillMethod::none: {
      const SDL_FRect dst{static_cast<float>(px.x), static_cast<float>(px.y), static_cast<float>(px.w), static_cast<float>(px.h)};
      SDL_RenderCopyF(renderer_, t, nullptr, &dst);
      return;
    }
    case FillMethod::horizontal:
    case FillMethod::vertical: {
      if (amount <= 0) return;
      const bool h = s.fill == FillMethod::horizontal;
      // horizontal origin 0 = left; vertical origin 0 = bottom
      const bool from_start = h ? s.fill_origin == 0 : s.fill_origin != 0;
      double fx = 0, fy = 0, fw = 1, fh = 1;
      if (h) {
        fw = amount;
        fx = from_start ? 0 : 1 - amount;
      } else {
        fh = amount;
        fy = from_start ? 0 : 1 - amount;
      }
      const SDL_Rect src{static_cast<int>(std::lround(fx * tw)), static_cast<int>(std::lround(fy * th)),
                         std::max(1, static_cast<int>(std::lround(fw * tw))), std::max(1, static_cast<int>(std::lround(fh * th)))};
      const SDL_FRect dst{static_cast<float>(px.x + fx * px.w), static_cast<float>(px.y + fy * px.h),
                          static_cast<float>(fw * px.w), static_cast<float>(fh * px.h)};
      SDL_RenderCopyF(renderer_, t, &src, &dst);
      return;
    }
    case FillMethod::radial: {
      const auto fan = radial_fill_fan(amount, s.fill_origin, s.fill_clockwise);
      if (fan.size() < 3) return;
      std::vector<SDL_Vertex> v;
      v.reserve(fan.size());
      const SDL_Color c{u8(s.tint.r), u8(s.tint.g), u8(s.tint.b), u8(s.tint.a)};
      for (const auto& p : fan)
        v.push_back({{static_cast<float>(px.x + p.x * px.w), static_cast<float>(px.y + p.y * px.h)}, c, {p.x, p.y}});
      std::vector<int> idx;
      for (std::size_t i = 1; i + 1 < v.size(); ++i) idx.insert(idx.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
      SDL_RenderGeometry(renderer_, t, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
      return;
    }
  }
}

void Painter::draw_label(const DrawLabel& l, const ScreenFit& fit) {
  if (l.color.a <= 0 || l.text.empty()) return;
  text_.draw(l, fit.to_pixels(l.rect), l.font_size * fit.scale);
}

void Painter::paint(const DrawList& list, const ScreenFit& fit) {
  // Bars around the game screen, then the screen's own ground colour.
  SDL_SetRenderDrawColor(renderer_, 28, 24, 30, 255);
  SDL_RenderClear(renderer_);
  const Rect scr = fit.screen();
  const SDL_FRect ground{static_cast<float>(scr.x), static_cast<float>(scr.y), static_cast<float>(scr.w), static_cast<float>(scr.h)};
  SDL_SetRenderDrawColor(renderer_, 250, 238, 224, 255);
  SDL_RenderFillRectF(renderer_, &ground);
  const SDL_Rect clip{static_cast<int>(scr.x), static_cast<int>(scr.y), static_cast<int>(std::ceil(scr.w)),
                      static_cast<int>(std::ceil(scr.h))};
  SDL_RenderSetClipRect(renderer_, &clip);
  for (const auto& item : list) {
    if (const auto* s = std::get_if<DrawSprite>(&item)) draw_sprite(*s, fit);
    else draw_label(std::get<DrawLabel>(item), fit);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void Painter::end_frame() {
  sprites_.end_frame();
  text_.end_frame();
}

void Painter::forget_textures() {
  sprites_.clear();
  text_.clear();
}

}  // namespace desktop
