#pragma once
// The desktop's forms of the share sheet and the screen capture. The share panel stands in for a
// phone's share sheet: it names the picture file it was given (and the subject and text) until
// it is tapped or the back key closes it; nothing is started. The frame capture reads the last
// drawn frame back from the renderer, scaled to the size asked for.
#include <functional>
#include <optional>
#include <string>

#include <SDL.h>

#include "desktop/draw_list.h"
#include "platform/screen_capture.h"
#include "platform/share_sheet.h"

namespace desktop {

class SharePanel final : public platform::ShareSheet {
 public:
  bool share(const platform::ShareRequest& request) override;
  bool showing() const { return request_.has_value(); }
  const std::optional<platform::ShareRequest>& request() const { return request_; }

  // On the 720 x 1280 screen; a taller screen centres it.
  static Rect panel_rect();
  void add_to(DrawList& list, int screen_h = kReferenceHeight) const;
  // A tap anywhere or the back key closes it; true when the panel took the input.
  bool pointer_down();
  bool back();

 private:
  std::optional<platform::ShareRequest> request_;
};

class FrameCapture final : public platform::ScreenCapture {
 public:
  // `repaint` draws the last frame again into the renderer (not presented) before it is read.
  FrameCapture(SDL_Renderer* renderer, std::function<void()> repaint) : renderer_(renderer), repaint_(std::move(repaint)) {}
  std::optional<platform::ScreenPicture> capture(int width, int height) override;

 private:
  SDL_Renderer* renderer_;
  std::function<void()> repaint_;
};

}  // namespace desktop
