/*
 * Starts and stops the SDL libraries and opens the window with its renderer and screen fitting.
 * Neither constructor throws on an SDL failure: each stores a message and returns early, so ok()
 * has to be asked first. An SdlLibrary must outlive each Window, whose handles need SDL running.
 */
#include "desktop/window.h"

#include <SDL_image.h>

namespace desktop {

SdlLibrary::SdlLibrary() {
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // a touch moves the pointer like the mouse
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");  // the input method's own candidate window (Korean, Chinese)
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = std::string("cannot start SDL video: ") + SDL_GetError();
    return;
  }
  // Missing sound is no error; it only shows in has_audio().
  audio_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (TTF_Init() != 0) {
    error_ = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    return;
  }
  ttf_ = true;
  IMG_Init(IMG_INIT_PNG);
  ok_ = true;
}

SdlLibrary::~SdlLibrary() {
  IMG_Quit();
  if (ttf_) TTF_Quit();
  SDL_Quit();
}

Window::Window(const DesktopOptions& o) {
  int w = o.width, h = o.height;
  // One zero is enough for both sizes to be chosen here.
  if (w == 0 || h == 0) {
    SDL_Rect usable{0, 0, 0, 0};
    // A screenshot ignores the display and passes 0 x 0 on, so its size does not depend on the
    // screen.
    if (!o.screenshot.empty() || SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
    portrait_size_within(usable.w, usable.h, w, h);
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.mode == WindowMode::fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (!o.screenshot.empty() && o.mode != WindowMode::fullscreen) flags &= ~SDL_WINDOW_RESIZABLE;
  window_.reset(SDL_CreateWindow("Pawspa", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags));
  if (!window_) {
    error_ = std::string("cannot open a window: ") + SDL_GetError();
    return;
  }
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer_) {
    error_ = std::string("cannot make a renderer: ") + SDL_GetError();
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  // SDL reads this hint when a texture is created, so it must be set before the first one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  refit();
}

void Window::refit() {
  int w = 0, h = 0;
  // On high-density screens the output has more pixels than the window size says.
  if (SDL_GetRendererOutputSize(renderer_.get(), &w, &h) != 0) SDL_GetWindowSize(window_.get(), &w, &h);
  fit_ = ScreenFit::fit(w, h);
}

}  // namespace desktop
