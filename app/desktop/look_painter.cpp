#include "desktop/look_painter.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

struct Rgb {
  double r, g, b;
};

Rgb shade(const Look& l, double f) {
  auto c = [f](std::uint8_t v) { return std::clamp(v * f, 0.0, 255.0); };
  return {c(l.r), c(l.g), c(l.b)};
}

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

double rounded_rect_sdf(double x, double y, double hw, double hh, double r) {
  const double qx = std::fabs(x) - hw + r, qy = std::fabs(y) - hh + r;
  const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
}

double hexagon_sdf(double x, double y, double r) {
  const double kx = -0.866025404, ky = 0.5, kz = 0.577350269;
  x = std::fabs(x);
  y = std::fabs(y);
  const double d = 2 * std::min(kx * x + ky * y, 0.0);
  x -= d * kx;
  y -= d * ky;
  x -= std::clamp(x, -kz * r, kz * r);
  y -= r;
  return std::sqrt(x * x + y * y) * (y < 0 ? -1 : 1);
}

// Signed distance in pixels from the shape's edge (negative inside), centre-relative.
double shape_distance(LookShape s, double x, double y, double w, double h) {
  const double hw = w / 2 - 1, hh = h / 2 - 1, m = std::min(hw, hh);
  switch (s) {
    case LookShape::backdrop: return -1e9;
    case LookShape::panel: return rounded_rect_sdf(x, y, hw, hh, std::max(4.0, m * 0.12));
    case LookShape::rounded_rect: return rounded_rect_sdf(x, y, hw, hh, std::max(3.0, m * 0.25));
    case LookShape::pill:
    case LookShape::bar: return rounded_rect_sdf(x, y, hw, hh, m);
    case LookShape::circle: return std::sqrt(x * x + y * y) - m;
    case LookShape::diamond: return (std::fabs(x) / hw + std::fabs(y) / hh - 1) * std::min(hw, hh) * 0.7;
    case LookShape::hexagon: return hexagon_sdf(y, x, m * 0.866);
  }
  return 0;
}

void put(SDL_Surface* s, int x, int y, Rgb c, double a) {
  auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
  const auto ch = [](double v) { return static_cast<Uint32>(std::clamp(std::lround(v), 0L, 255L)); };
  row[x] = (ch(a * 255) << 24) | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

void paint_shape(const Look& look, SDL_Surface* s) {
  const int w = s->w, h = s->h;
  const double border = std::clamp(std::min(w, h) * 0.05, 1.5, 5.0);
  const Rgb top = shade(look, 1.12), bottom = shade(look, 0.9), edge = shade(look, 0.62);
  const Rgb stripe = shade(look, 0.96);
  SDL_LockSurface(s);
  for (int py = 0; py < h; ++py) {
    const double t = h > 1 ? static_cast<double>(py) / (h - 1) : 0;
    for (int px = 0; px < w; ++px) {
      const double x = px + 0.5 - w / 2.0, y = py + 0.5 - h / 2.0;
      Rgb c = mix(top, bottom, t);
      double a = 1;
      if (look.shape == LookShape::backdrop) {
        // Soft diagonal stripes so a room's floor reads as a surface, not a flat fill.
        if (((px + py) / 48) % 2 == 0) c = mix(c, stripe, 0.5);
      } else {
        const double d = shape_distance(look.shape, x, y, w, h);
        a = std::clamp(0.5 - d, 0.0, 1.0);
        if (d > -border) c = mix(c, edge, std::clamp(d + border + 0.5, 0.0, 1.0));
        // A light band across the top half, as on a glossy button.
        if (look.shape == LookShape::bar || look.shape == LookShape::pill)
          if (t > 0.12 && t < 0.42 && d < -border) c = mix(c, {255, 255, 255}, 0.18);
      }
      put(s, px, py, c, a);
    }
  }
  SDL_UnlockSurface(s);
}

SurfacePtr make_surface(int w, int h) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
}

SurfacePtr to_argb(SDL_Surface* s) {
  if (!s) return nullptr;
  return SurfacePtr(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0));
}

void paint_label(const Look& look, SDL_Surface* s, FontBook& fonts) {
  const int px = std::max(8, static_cast<int>(std::min(s->h * 0.42, s->w * 1.6 / std::max<std::size_t>(3, look.label.size()))));
  auto chain = fonts.chain("en", px);
  if (chain.empty()) return;
  const double lum = 0.3 * look.r + 0.59 * look.g + 0.11 * look.b;
  const SDL_Color ink = lum > 150 ? SDL_Color{60, 45, 40, 255} : SDL_Color{255, 255, 255, 255};
  SurfacePtr text(TTF_RenderUTF8_Blended(chain.front(), look.label.c_str(), ink));
  if (!text) return;
  int tw = text->w, th = text->h;
  if (tw > s->w * 0.9) {  // too long: shrink to fit
    const double k = s->w * 0.9 / tw;
    tw = static_cast<int>(tw * k);
    th = static_cast<int>(th * k);
  }
  auto argb = to_argb(text.get());
  if (argb) blend_scaled(argb.get(), s, (s->w - tw) / 2, (s->h - th) / 2, tw, th);
}

}  // namespace

SurfacePtr render_emoji(const std::string& glyph, FontBook& fonts) {
  TTF_Font* f = fonts.emoji();
  if (!f) return nullptr;
  SurfacePtr raw(TTF_RenderUTF8_Blended(f, glyph.c_str(), SDL_Color{255, 255, 255, 255}));
  return to_argb(raw.get());
}

void blend_scaled(SDL_Surface* src, SDL_Surface* dst, int x0, int y0, int w, int h) {
  if (!src || !dst || w <= 0 || h <= 0) return;
  SDL_LockSurface(src);
  SDL_LockSurface(dst);
  const double sx = static_cast<double>(src->w) / w, sy = static_cast<double>(src->h) / h;
  for (int y = std::max(0, -y0); y < h && y0 + y < dst->h; ++y) {
    auto* drow = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + (y0 + y) * dst->pitch);
    const int ys = static_cast<int>(y * sy), ye = std::max(ys + 1, std::min(src->h, static_cast<int>((y + 1) * sy)));
    for (int x = std::max(0, -x0); x < w && x0 + x < dst->w; ++x) {
      const int xs = static_cast<int>(x * sx), xe = std::max(xs + 1, std::min(src->w, static_cast<int>((x + 1) * sx)));
      double a = 0, r = 0, g = 0, b = 0;
      int n = 0;
      for (int yy = ys; yy < ye; ++yy) {
        const auto* srow = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + yy * src->pitch);
        for (int xx = xs; xx < xe; ++xx, ++n) {
          const Uint32 p = srow[xx];
          const double pa = (p >> 24) / 255.0;
          a += pa;
          r += ((p >> 16) & 255) * pa;
          g += ((p >> 8) & 255) * pa;
          b += (p & 255) * pa;
        }
      }
      if (n == 0 || a <= 0) continue;
      const double ca = a / n;
      r /= a, g /= a, b /= a;
      Uint32& d = drow[x0 + x];
      const double da = (d >> 24) / 255.0;
      const double oa = ca + da * (1 - ca);
      auto ch = [&](double s, Uint32 dv) {
        const double v = oa > 0 ? (s * ca + dv * da * (1 - ca)) / oa : 0;
        return static_cast<Uint32>(std::clamp(std::lround(v), 0L, 255L));
      };
      d = (static_cast<Uint32>(std::lround(oa * 255)) << 24) | (ch(r, (d >> 16) & 255) << 16) |
          (ch(g, (d >> 8) & 255) << 8) | ch(b, d & 255);
    }
  }
  SDL_UnlockSurface(dst);
  SDL_UnlockSurface(src);
}

SurfacePtr paint_look(const Look& look, int w, int h, FontBook& fonts) {
  w = std::clamp(w, 1, 4096);
  h = std::clamp(h, 1, 4096);
  auto s = make_surface(w, h);
  if (!s) return nullptr;
  paint_shape(look, s.get());
  if (!look.glyph.empty()) {
    if (auto e = render_emoji(look.glyph, fonts)) {
      const double box = std::min(w, h) * (look.shape == LookShape::circle ? 0.66 : 0.62);
      const double k = box / std::max(e->w, e->h);
      const int gw = std::max(1, static_cast<int>(e->w * k)), gh = std::max(1, static_cast<int>(e->h * k));
      blend_scaled(e.get(), s.get(), (w - gw) / 2, (h - gh) / 2, gw, gh);
    }
  } else if (!look.label.empty() && h >= 12) {
    paint_label(look, s.get(), fonts);
  }
  return s;
}

}  // namespace desktop
