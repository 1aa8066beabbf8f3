#include "desktop/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace desktop {

namespace {

Uint8 u8(double v) { return static_cast<Uint8>(std::clamp(std::lround(v * 255), 0L, 255L)); }

// Where a ray from `from` (inside the unit square, y down) at `deg` (clockwise from 12 o'clock)
// leaves the square.
SDL_FPoint edge_point(SDL_FPoint from, double deg) {
  const double r = deg * std::numbers::pi / 180.0;
  const double dx = std::sin(r), dy = -std::cos(r);
  double t = 1e9;
  if (dx > 1e-12) t = std::min(t, (1 - from.x) / dx);
  if (dx < -1e-12) t = std::min(t, -from.x / dx);
  if (dy > 1e-12) t = std::min(t, (1 - from.y) / dy);
  if (dy < -1e-12) t = std::min(t, -from.y / dy);
  return {static_cast<float>(std::clamp(from.x + dx * t, 0.0, 1.0)), static_cast<float>(std::clamp(from.y + dy * t, 0.0, 1.0))};
}

}  // namespace

std::vector<SDL_FPoint> radial_fill_fan(FillMethod method, double amount, int origin, bool clockwise) {
  origin = ((origin % 4) + 4) % 4;
  SDL_FPoint pivot{0.5f, 0.5f};
  double range = 360, start = 0;  // the clockwise start, degrees clockwise from 12 o'clock
  if (method == FillMethod::radial90) {
    static constexpr SDL_FPoint kCorners[] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    pivot = kCorners[origin];
    range = 90;
    start = 90.0 * origin;
  } else if (method == FillMethod::radial180) {
    static constexpr SDL_FPoint kEdges[] = {{0.5f, 1}, {0, 0.5f}, {0.5f, 0}, {1, 0.5f}};
    static constexpr double kStarts[] = {270, 0, 90, 180};
    pivot = kEdges[origin];
    range = 180;
    start = kStarts[origin];
  } else {
    static constexpr double kStarts[] = {180, 90, 0, 270};
    start = kStarts[origin];
  }
  std::vector<SDL_FPoint> pts{pivot};
  amount = std::clamp(amount, 0.0, 1.0);
  if (amount <= 0) return pts;
  if (!clockwise && range < 360) start += range;
  const double sweep = range * amount * (clockwise ? 1 : -1);
  const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / 4.0)));
  for (int i = 0; i <= steps; ++i) pts.push_back(edge_point(pivot, start + sweep * i / steps));
  return pts;
}

Rect fit_inside(const Rect& box, double w, double h) {
  if (w <= 0 || h <= 0 || box.w <= 0 || box.h <= 0) return box;
  const double k = std::min(box.w / w, box.h / h);
  return {box.x + (box.w - w * k) / 2, box.y + (box.h - h * k) / 2, w * k, h * k};
}

std::vector<SlicePiece> nine_slices(const Rect& src, const std::array<double, 4>& border, const Rect& dst,
                                    double scale) {
  // Across: left corner, middle, right corner; down: top corner, middle, bottom corner.
  const double sl = std::clamp(border[0], 0.0, src.w), sr = std::clamp(border[2], 0.0, src.w - sl);
  const double st = std::clamp(border[3], 0.0, src.h), sb = std::clamp(border[1], 0.0, src.h - st);
  double kx = scale, ky = scale;
  if ((sl + sr) * kx > dst.w) kx = dst.w / (sl + sr);
  if ((st + sb) * ky > dst.h) ky = dst.h / (st + sb);
  const double k = std::min(kx, ky);
  const double src_x[4] = {src.x, src.x + sl, src.x + src.w - sr, src.x + src.w};
  const double src_y[4] = {src.y, src.y + st, src.y + src.h - sb, src.y + src.h};
  const double dst_x[4] = {dst.x, dst.x + sl * k, dst.x + dst.w - sr * k, dst.x + dst.w};
  const double dst_y[4] = {dst.y, dst.y + st * k, dst.y + dst.h - sb * k, dst.y + dst.h};
  std::vector<SlicePiece> out;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const SlicePiece p{{src_x[col], src_y[row], src_x[col + 1] - src_x[col], src_y[row + 1] - src_y[row]},
                         {dst_x[col], dst_y[row], dst_x[col + 1] - dst_x[col], dst_y[row + 1] - dst_y[row]}};
      if (p.src.w > 0 && p.src.h > 0 && p.dst.w > 0 && p.dst.h > 0) out.push_back(p);
    }
  return out;
}

double shown_share(const Rect& box, double w, double h, bool keep_aspect) {
  if (w <= 0 || h <= 0) return 1;
  const Rect shown = keep_aspect ? fit_inside(box, w, h) : box;
  return std::max(shown.w / w, shown.h / h);
}

Painter::Painter(SDL_Renderer* renderer, const engine::Resources& resources)
    : renderer_(renderer), sprites_(renderer, resources, fonts_), text_(renderer, fonts_, sprites_) {}

void Painter::draw_light(const DrawSprite& s, const Rect& px) {
  SDL_Texture* t = glow();
  if (!t) return;
  SDL_SetTextureColorMod(t, u8(s.tint.r), u8(s.tint.g), u8(s.tint.b));
  SDL_SetTextureAlphaMod(t, u8(s.tint.a));
  const SDL_FRect dst{static_cast<float>(px.x), static_cast<float>(px.y), static_cast<float>(px.w), static_cast<float>(px.h)};
  SDL_RenderCopyF(renderer_, t, nullptr, &dst);
}

void Painter::draw_sprite(const DrawSprite& sprite, const ScreenFit& fit) {
  DrawSprite played;
  const DrawSprite& s = sprite.clip_phase ? (played = played_look(sprite)) : sprite;
  Rect px = fit.to_pixels(s.rect);
  if (px.w <= 0 || px.h <= 0 || s.tint.a <= 0) return;
  if (s.blend == Blend::light) {
    draw_light(s, px);
    return;
  }
  // A plain rectangle: a white picture, tinted. Else: the sprite's own PNG, else its picture in
  // its sprite set's image, else the drawn look.
  SDL_Texture* t = nullptr;
  bool from_file = false;  // a picture file's pixels (not the drawn look, which fits its box)
  int tw = 0, th = 0;
  double bx = 0, by = 0, bw = 0, bh = 0;  // the picture's part of the texture (pixels, y down)
  // A sliced picture's corners are given in its file's pixels: its texture is never halved.
  const bool slices = s.slice != std::array<double, 4>{};
  if (s.sprite.empty()) {
    t = white();
  } else if (!s.image.empty() && s.image_source.w > 0 && s.image_source.h > 0 && !sprites_.has_art(s.sprite)) {
    SDL_Rect part{};
    const double need = slices ? 1 : shown_share(px, s.image_source.w, s.image_source.h, s.keep_aspect);
    if ((t = sprites_.image(s.image, need)) &&
        sprites_.sheet_part(t, s.image, s.image_source.x, s.image_source.y, s.image_source.w, s.image_source.h, part)) {
      bx = part.x;
      by = part.y;
      bw = part.w;
      bh = part.h;
      from_file = true;
    } else {
      t = nullptr;
    }
  }
  if (!t && !s.sprite.empty()) {
    if (sprites_.has_art(s.sprite)) {
      const auto [w, h] = sprites_.picture_size(s.sprite);
      t = sprites_.image(s.sprite, slices ? 1 : shown_share(px, w, h, s.keep_aspect));
    }
    if (!t)
      t = sprites_.get(s.sprite, static_cast<int>(std::ceil(px.w)), static_cast<int>(std::ceil(px.h)), s.shape_only);
    from_file = sprites_.has_art(s.sprite);  // after the read: a file that did not decode is drawn
  }
  if (!t) return;
  if (bw <= 0 || bh <= 0) {
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    bx = by = 0;
    bw = tw;
    bh = th;
  }
  if (from_file && s.keep_aspect) px = fit_inside(px, bw, bh);
  SDL_SetTextureColorMod(t, u8(s.tint.r), u8(s.tint.g), u8(s.tint.b));
  SDL_SetTextureAlphaMod(t, u8(s.tint.a));
  const bool sliced = from_file && slices;
  const int flip = (s.flip_x ? SDL_FLIP_HORIZONTAL : 0) | (s.flip_y ? SDL_FLIP_VERTICAL : 0);
  if (sliced && s.fill == FillMethod::none && s.rotation == 0 && flip == 0) {
    for (const SlicePiece& p : nine_slices({bx, by, bw, bh}, s.slice, px, s.slice_scale * fit.scale)) {
      const SDL_Rect src{static_cast<int>(std::lround(p.src.x)), static_cast<int>(std::lround(p.src.y)),
                         std::max(1, static_cast<int>(std::lround(p.src.w))),
                         std::max(1, static_cast<int>(std::lround(p.src.h)))};
      const SDL_FRect dst{static_cast<float>(p.dst.x), static_cast<float>(p.dst.y), static_cast<float>(p.dst.w),
                          static_cast<float>(p.dst.h)};
      SDL_RenderCopyF(renderer_, t, &src, &dst);
    }
    return;
  }
  const double amount = std::clamp(s.fill_amount, 0.0, 1.0);
  auto src_rect = [&](double fx, double fy, double fw, double fh) {
    return SDL_Rect{static_cast<int>(std::lround(bx + fx * bw)), static_cast<int>(std::lround(by + fy * bh)),
                    std::max(1, static_cast<int>(std::lround(fw * bw))), std::max(1, static_cast<int>(std::lround(fh * bh)))};
  };
  switch (s.fill) {
    case FillMethod::none: {
      const SDL_FRect dst{static_cast<float>(px.x), static_cast<float>(px.y), static_cast<float>(px.w), static_cast<float>(px.h)};
      const SDL_Rect src = src_rect(0, 0, 1, 1);
      if (s.rotation == 0 && flip == 0) SDL_RenderCopyF(renderer_, t, &src, &dst);
      else SDL_RenderCopyExF(renderer_, t, &src, &dst, s.rotation, nullptr, static_cast<SDL_RendererFlip>(flip));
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
      const SDL_Rect src = src_rect(fx, fy, fw, fh);
      const SDL_FRect dst{static_cast<float>(px.x + fx * px.w), static_cast<float>(px.y + fy * px.h),
                          static_cast<float>(fw * px.w), static_cast<float>(fh * px.h)};
      SDL_RenderCopyF(renderer_, t, &src, &dst);
      return;
    }
    case FillMethod::radial90:
    case FillMethod::radial180:
    case FillMethod::radial360: {
      const auto fan = radial_fill_fan(s.fill, amount, s.fill_origin, s.fill_clockwise);
      if (fan.size() < 3) return;
      std::vector<SDL_Vertex> v;
      v.reserve(fan.size());
      const SDL_Color c{u8(s.tint.r), u8(s.tint.g), u8(s.tint.b), u8(s.tint.a)};
      for (const auto& p : fan)
        v.push_back({{static_cast<float>(px.x + p.x * px.w), static_cast<float>(px.y + p.y * px.h)}, c,
                     {static_cast<float>((bx + p.x * bw) / tw), static_cast<float>((by + p.y * bh) / th)}});
      std::vector<int> idx;
      for (std::size_t i = 1; i + 1 < v.size(); ++i) idx.insert(idx.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
      SDL_RenderGeometry(renderer_, t, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
      return;
    }
  }
}

void Painter::draw_label(const DrawLabel& l, const ScreenFit& fit) {
  if (l.color.a <= 0 || (l.text.empty() && l.pieces.empty() && !l.caret)) return;
  const Rect box = fit.to_pixels(l.rect);
  const double seconds = SDL_GetTicks() / 1000.0;
  if (!l.wrap) {  // the GUI pass's lines, drawn as they are
    text_.draw(l, box, l.font_size * fit.scale, 1, seconds);
    return;
  }
  // A canvas label fits its box: smaller down to 70 %, else wrapped (text_fit.h).
  const LabelFit fitted = fitter_.fit(l, box, l.font_size * fit.scale);
  DrawLabel shown = l;
  shown.wrap = fitted.wrap;
  text_.draw(shown, box, fitted.font_px, 1, seconds);
}

DrawSprite played_look(const DrawSprite& s) {
  DrawSprite out = s;
  out.clip_phase.reset();
  const double wave = std::sin(*s.clip_phase * 2 * std::numbers::pi);
  // A bob of a twentieth of its height and a pulse of its brightness.
  out.rect.y -= std::fabs(wave) * s.rect.h * 0.05;
  const double k = 0.8 + 0.2 * (0.5 + 0.5 * std::cos(*s.clip_phase * 2 * std::numbers::pi));
  out.tint = {s.tint.r * k, s.tint.g * k, s.tint.b * k, s.tint.a};
  return out;
}

bool Painter::set_clip(const std::optional<Rect>& clip, const ScreenFit& fit) {
  const Rect scr = fit.screen();
  Rect r = scr;
  if (clip) {
    const Rect c = fit.to_pixels(*clip);
    const double x0 = std::max(scr.x, c.x), y0 = std::max(scr.y, c.y);
    const double x1 = std::min(scr.x + scr.w, c.x + c.w), y1 = std::min(scr.y + scr.h, c.y + c.h);
    if (x1 <= x0 || y1 <= y0) return false;
    r = {x0, y0, x1 - x0, y1 - y0};
  }
  const int x = static_cast<int>(std::floor(r.x)), y = static_cast<int>(std::floor(r.y));
  const SDL_Rect px{x, y, static_cast<int>(std::ceil(r.x + r.w)) - x, static_cast<int>(std::ceil(r.y + r.h)) - y};
  SDL_RenderSetClipRect(renderer_, &px);
  return true;
}

void Painter::paint(const DrawList& list, const ScreenFit& fit) {
  // Bars around the game screen, then the screen's own ground colour.
  SDL_SetRenderDrawColor(renderer_, 28, 24, 30, 255);
  SDL_RenderClear(renderer_);
  const Rect scr = fit.screen();
  const SDL_FRect ground{static_cast<float>(scr.x), static_cast<float>(scr.y), static_cast<float>(scr.w), static_cast<float>(scr.h)};
  SDL_SetRenderDrawColor(renderer_, 250, 238, 224, 255);
  SDL_RenderFillRectF(renderer_, &ground);
  bool clipped = true;
  set_clip(std::nullopt, fit);
  for (const auto& item : list) {
    const auto& clip = std::visit([](const auto& i) -> const std::optional<Rect>& { return i.clip; }, item);
    // Only a change of clip goes to the renderer; a mask hiding everything draws nothing.
    if (clip || clipped) {
      if (!set_clip(clip, fit)) continue;
      clipped = clip.has_value();
    }
    if (const auto* s = std::get_if<DrawSprite>(&item)) draw_sprite(*s, fit);
    else draw_label(std::get<DrawLabel>(item), fit);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

SDL_Texture* Painter::white() {
  if (!white_) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!s) return nullptr;
    SDL_FillRect(s.get(), nullptr, 0xFFFFFFFFu);
    white_.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
    if (white_) SDL_SetTextureBlendMode(white_.get(), SDL_BLENDMODE_BLEND);
  }
  return white_.get();
}

SDL_Texture* Painter::glow() {
  if (!glow_) {
    constexpr int kSide = 128;
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!s) return nullptr;
    SDL_LockSurface(s.get());
    for (int y = 0; y < kSide; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < kSide; ++x) {
        const double dx = (x + 0.5) / kSide * 2 - 1, dy = (y + 0.5) / kSide * 2 - 1;
        const double f = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0, 1.0);
        row[x] = (static_cast<Uint32>(std::lround(f * f * 255)) << 24) | 0xFFFFFFu;
      }
    }
    SDL_UnlockSurface(s.get());
    glow_.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
    // Added onto what is below: a light brightens and tints, it never covers.
    if (glow_) SDL_SetTextureBlendMode(glow_.get(), SDL_BLENDMODE_ADD);
  }
  return glow_.get();
}

void Painter::end_frame(double now) {
  sprites_.end_frame(now);
  text_.end_frame();
}

void Painter::forget_textures() {
  white_.reset();
  glow_.reset();
  sprites_.clear();
  text_.clear();
}

}  // namespace desktop
