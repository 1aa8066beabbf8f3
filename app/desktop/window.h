#pragma once
// The SDL video side: library start-up, the window and its renderer, and the screen fitting.
#include <string>

#include "desktop/desktop_options.h"
#include "desktop/screen_fit.h"
#include "desktop/sdl_handles.h"

namespace desktop {

// Starts SDL (video, audio when it can, events) and SDL_ttf; stops them when it goes.
class SdlLibrary {
 public:
  SdlLibrary();
  ~SdlLibrary();
  SdlLibrary(const SdlLibrary&) = delete;
  SdlLibrary& operator=(const SdlLibrary&) = delete;
  bool ok() const { return ok_; }
  bool has_audio() const { return audio_; }
  const std::string& error() const { return error_; }

 private:
  bool ok_ = false;
  bool audio_ = false;
  bool ttf_ = false;
  std::string error_;
};

class Window {
 public:
  // Opens the window; error() tells why when ok() is false.
  explicit Window(const DesktopOptions& options);
  bool ok() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }

  SDL_Window* sdl_window() const { return window_.get(); }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  // The fitting for the renderer's current output size (call after size changes).
  const ScreenFit& fit() const { return fit_; }
  void refit();

 private:
  WindowPtr window_;
  RendererPtr renderer_;
  ScreenFit fit_;
  std::string error_;
};

}  // namespace desktop
