#include "desktop/sprite_textures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "desktop/decode_pool.h"
#include "desktop/look_painter.h"
#include "desktop/picture_halve.h"
#include "engine/core/log.h"
#include "engine/storage/resources.h"
#include "engine/ui/art_lookup.h"
#include "engine/ui/picture_store.h"

namespace desktop {

namespace {
// Unused textures are looked for twice a second.
constexpr double kSweepSeconds = 0.5;
// Sizes are rounded to this step so a growing bar does not repaint every frame.
constexpr int kSizeStep = 4;
}  // namespace

void SpriteTextures::warn_once(const std::string& what) {
  if (log_ && warned_.insert(what).second) log_->warning("art: " + what);
}

SpriteTextures::Entry& SpriteTextures::file_entry(const std::string& name) {
  auto it = art_.find(name);
  if (it != art_.end()) return it->second;
  Entry e;
  if (auto path = resources_.resolve(name, ".png")) {
    // The header and chunks first: a picture too large or cut off is never read.
    const engine::PngCheck check = engine::check_png(*path);
    if (!check.ok()) {
      warn_once(path->string() + ": " + check.problem + "; drawn instead");
    } else {
      e.file = *path;
      e.width = check.width;
      e.height = check.height;
    }
  }
  e.last_used = now_;
  return art_.emplace(name, std::move(e)).first->second;
}

SDL_Texture* SpriteTextures::art(const std::string& name, double need) {
  Entry& e = file_entry(name);
  e.last_used = now_;
  if (e.file.empty() || e.broken) return nullptr;
  // A texture at half size shown larger is read again at full size (and stays so).
  const bool halve = halves(need);
  if (e.texture && (halve || !e.halved)) return e.texture.get();
  const engine::DecodedPng picture = decode_picture(e.file, halve);
  TexturePtr t = make_texture(renderer_, picture);
  if (!t) {
    warn_once(e.file.string() + ": does not decode (" + (picture.ok() ? SDL_GetError() : picture.error) +
              "); drawn instead");
    // A texture made before (at half size) stays: that file did decode.
    if (!e.texture) e.broken = true;
    return e.texture.get();
  }
  SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
  e.texture = std::move(t);
  e.halved = halve;
  return e.texture.get();
}

void SpriteTextures::keep(const std::string& name, TexturePtr texture) {
  if (!texture || pin(name)) return;  // one made meanwhile for a draw is kept instead
  Entry& e = file_entry(name);
  e.texture = std::move(texture);
  SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
  e.kept = true;
  e.halved = false;
  e.last_used = now_;
}

bool SpriteTextures::has_texture(const std::string& name) const {
  auto it = art_.find(name);
  return it != art_.end() && it->second.texture;
}

bool SpriteTextures::pin(const std::string& name) {
  auto it = art_.find(name);
  if (it == art_.end() || !it->second.texture) return false;
  it->second.kept = true;
  return true;
}

bool SpriteTextures::is_halved(const std::string& name) const {
  auto it = art_.find(name);
  return it != art_.end() && it->second.texture && it->second.halved;
}

bool SpriteTextures::is_kept(const std::string& name) const {
  auto it = art_.find(name);
  return it != art_.end() && it->second.texture && it->second.kept;
}

std::pair<int, int> SpriteTextures::picture_size(const std::string& name) {
  const Entry& e = file_entry(name);
  return {e.width, e.height};
}

bool SpriteTextures::has_art(const std::string& name) {
  const Entry& e = file_entry(name);
  return !e.file.empty() && !e.broken;
}

bool SpriteTextures::sheet_part(SDL_Texture* image, const std::string& resource, double x, double y, double w, double h,
                                SDL_Rect& out) {
  int tw = 0, th = 0;
  SDL_QueryTexture(image, nullptr, nullptr, &tw, &th);
  // The file's own size: a texture at half size holds the same rectangles at half the pixels.
  double k = 1;
  int iw = tw, ih = th;
  if (auto it = art_.find(resource); it != art_.end() && it->second.texture.get() == image && it->second.halved) {
    k = 0.5;
    iw = it->second.width;
    ih = it->second.height;
  }
  if (!(w > 0 && h > 0 && x >= 0 && y >= 0 && x + w <= iw && y + h <= ih)) {
    warn_once(resource + ": a sprite's rectangle lies outside the " + std::to_string(iw) + "x" + std::to_string(ih) +
              " image; drawn instead");
    return false;
  }
  const int left = static_cast<int>(std::lround(x * k)), top = static_cast<int>(std::lround((ih - y - h) * k));
  out = {left, top, std::max(1, std::min(static_cast<int>(std::lround(w * k)), tw - left)),
         std::max(1, std::min(static_cast<int>(std::lround(h * k)), th - top))};
  return true;
}

SDL_Texture* SpriteTextures::downloaded(const std::string& name) {
  auto it = downloads_.find(name);
  if (it == downloads_.end()) {
    Entry e;
    const engine::PictureStore::Entry* p = pictures_ ? pictures_->find(name) : nullptr;
    if (p) {
      // Decoded from memory; a picture whose pixels do not match its header is refused.
      SurfacePtr s(IMG_Load_RW(SDL_RWFromConstMem(p->bytes.data(), static_cast<int>(p->bytes.size())), 1));
      if (s && s->w == p->info.width && s->h == p->info.height) e.texture.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
      if (e.texture) SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
    }
    // A picture that is gone is looked for again later (its key is never used again).
    if (!p) return nullptr;
    it = downloads_.emplace(name, std::move(e)).first;
  }
  it->second.last_used = now_;
  return it->second.texture.get();
}

SDL_Texture* SpriteTextures::get(const std::string& name, int w, int h, bool shape_only) {
  if (name.rfind(engine::PictureStore::kPrefix, 0) == 0) {
    if (SDL_Texture* t = downloaded(name)) return t;
    if (picture_fallback_.empty() || picture_fallback_.rfind(engine::PictureStore::kPrefix, 0) == 0) return nullptr;
    return get(picture_fallback_, w, h, shape_only);
  }
  if (has_art(name)) {
    const Entry& e = art_.at(name);
    const double need =
        std::max(static_cast<double>(w) / std::max(1, e.width), static_cast<double>(h) / std::max(1, e.height));
    if (SDL_Texture* t = art(name, need)) return t;
  }
  w = std::clamp((w + kSizeStep - 1) / kSizeStep * kSizeStep, kSizeStep, 4096);
  h = std::clamp((h + kSizeStep - 1) / kSizeStep * kSizeStep, kSizeStep, 4096);
  const std::string key = name + '\n' + std::to_string(w) + 'x' + std::to_string(h) + (shape_only ? "s" : "");
  auto it = drawn_.find(key);
  if (it == drawn_.end()) {
    Entry e;
    Look look = look_for(name);
    if (shape_only) look.label.clear();
    if (auto s = paint_look(look, w, h, fonts_)) e.texture.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
    if (e.texture) SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
    it = drawn_.emplace(key, std::move(e)).first;
  }
  it->second.last_used = now_;
  return it->second.texture.get();
}

void SpriteTextures::end_frame(double now) {
  now_ = now;
  if (now_ - last_sweep_ < kSweepSeconds) return;
  last_sweep_ = now_;
  const auto unused = [&](const Entry& e) { return now_ - e.last_used > kKeepSeconds; };
  std::erase_if(drawn_, [&](const auto& kv) { return unused(kv.second); });
  // A file's texture is read again when next shown; a missing, refused or broken file stays known.
  std::erase_if(art_, [&](const auto& kv) { return kv.second.texture && !kv.second.kept && unused(kv.second); });
  std::erase_if(downloads_, [&](const auto& kv) { return unused(kv.second); });
}

void SpriteTextures::clear() {
  art_.clear();
  drawn_.clear();
  downloads_.clear();
}

}  // namespace desktop
