/*
 * Pairs each SDL or SDL_ttf type with the call that frees it, through one deleter whose overload
 * is chosen by pointer type.
 */
#pragma once
// Owning handles for SDL objects, so nothing is freed by hand.
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace desktop {

struct SdlDeleter {
  void operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
  void operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
  // Destroying a renderer frees its textures too, so a TexturePtr must be released before its
  // renderer.
  void operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
  void operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
  void operator()(TTF_Font* p) const { TTF_CloseFont(p); }
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;

}  // namespace desktop
