#include "desktop/sprite_textures.h"

#include <SDL_image.h>

#include <algorithm>

#include "desktop/look_painter.h"
#include "engine/storage/resources.h"

namespace desktop {

namespace {
constexpr std::uint64_t kKeepFrames = 120;
// Sizes are rounded to this step so a growing bar does not repaint every frame.
constexpr int kSizeStep = 4;
}  // namespace

SDL_Texture* SpriteTextures::art(const std::string& name) {
  auto it = art_.find(name);
  if (it == art_.end()) {
    Entry e;
    if (auto path = resources_.resolve(name, ".png")) e.texture.reset(IMG_LoadTexture(renderer_, path->c_str()));
    if (e.texture) SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
    it = art_.emplace(name, std::move(e)).first;
  }
  it->second.last_used = frame_;
  return it->second.texture.get();
}

bool SpriteTextures::has_art(const std::string& name) { return art(name) != nullptr; }

SDL_Texture* SpriteTextures::get(const std::string& name, int w, int h, bool shape_only) {
  if (SDL_Texture* t = art(name)) return t;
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
  it->second.last_used = frame_;
  return it->second.texture.get();
}

void SpriteTextures::end_frame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  std::erase_if(drawn_, [&](const auto& kv) { return frame_ - kv.second.last_used > kKeepFrames; });
}

void SpriteTextures::clear() {
  art_.clear();
  drawn_.clear();
}

}  // namespace desktop
