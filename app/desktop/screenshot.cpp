#include "desktop/screenshot.h"

#include <SDL_image.h>

#include <system_error>

#include "desktop/sdl_handles.h"

namespace desktop {

std::string save_screenshot(SDL_Renderer* renderer, const std::filesystem::path& file) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return SDL_GetError();
  SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!shot) return SDL_GetError();
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0)
    return SDL_GetError();
  // The frame is opaque; a renderer may leave alpha at 0.
  SDL_SetSurfaceBlendMode(shot.get(), SDL_BLENDMODE_NONE);
  auto* px = static_cast<Uint32*>(shot->pixels);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px[y * (shot->pitch / 4) + x] |= 0xFF000000u;
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  const auto tmp = file.string() + ".part";
  if (IMG_SavePNG(shot.get(), tmp.c_str()) != 0) return IMG_GetError();
  std::filesystem::rename(tmp, file, ec);
  if (ec) return "cannot write " + file.string() + ": " + ec.message();
  return {};
}

}  // namespace desktop
