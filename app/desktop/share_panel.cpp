/*
 * Keeps the latest share request as the panel's whole state and turns it into draw entries;
 * separately, copies the renderer's pixels into a picture of the asked size. share() fills
 * request_, add_to() reads it without changing it, and pointer_down() or back() empties it, after
 * which add_to() adds nothing. FrameCapture shares no data with the panel.
 */
#include "desktop/share_panel.h"

#include <vector>

namespace desktop {

bool SharePanel::share(const platform::ShareRequest& request) {
  request_ = request;
  return true;
}

Rect SharePanel::panel_rect() { return {60, 460, 600, 360}; }

void SharePanel::add_to(DrawList& list, int screen_h) const {
  if (!request_) return;
  // Half the height beyond the reference shifts the panel: at 1600 against 1280, dy is 160 and the
  // panel's top goes from 460 to 620. The backdrop is not shifted, as it spans the whole screen.
  const double dy = (screen_h - kReferenceHeight) / 2.0;
  const auto at = [dy](Rect r) {
    r.y += dy;
    return r;
  };
  list.push_back(DrawSprite{.sprite = "Backdrop_ShareDim",
                            .rect = {0, 0, kReferenceWidth, static_cast<double>(screen_h)},
                            .tint = {0, 0, 0, 0.55}});
  list.push_back(DrawSprite{.sprite = "Popup_Share", .rect = at(panel_rect()), .tint = {0.97, 0.93, 0.87, 1}});
  list.push_back(DrawLabel{.text = "Share", .rect = at({80, 480, 560, 60}), .font_size = 44, .rich = false});
  list.push_back(DrawLabel{.text = request_->subject, .rect = at({80, 545, 560, 50}), .font_size = 28, .rich = false});
  list.push_back(DrawLabel{
      .text = request_->file.filename().string(), .rect = at({80, 600, 560, 50}), .font_size = 30, .rich = false});
  list.push_back(DrawLabel{.text = request_->file.parent_path().string(),
                           .rect = at({80, 650, 560, 80}),
                           .color = {0.45, 0.38, 0.34, 1},
                           .font_size = 22,
                           .rich = false});
  list.push_back(DrawLabel{.text = request_->text,
                           .rect = at({80, 740, 560, 50}),
                           .color = {0.2, 0.35, 0.6, 1},
                           .font_size = 26,
                           .rich = false});
}

bool SharePanel::pointer_down() {
  if (!request_) return false;
  request_.reset();
  return true;
}

bool SharePanel::back() { return pointer_down(); }

std::optional<platform::ScreenPicture> FrameCapture::capture(int width, int height) {
  if (!renderer_ || width <= 0 || height <= 0) return std::nullopt;
  // The redraw must come before the read, because SDL leaves the back buffer's content undefined
  // after a present.
  if (repaint_) repaint_();
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return std::nullopt;
  std::vector<std::uint8_t> frame(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, frame.data(), w * 3) != 0) return std::nullopt;
  platform::ScreenPicture p;
  p.width = width;
  p.height = height;
  p.rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  for (int y = 0; y < height; ++y) {
    // Nearest-pixel scaling: with h 1920 and height 640, row 639 reads source row 1917. Since y
    // stays below height, sy stays below h; the long long product keeps large sizes from
    // overflowing.
    const int sy = static_cast<int>(static_cast<long long>(y) * h / height);
    for (int x = 0; x < width; ++x) {
      const int sx = static_cast<int>(static_cast<long long>(x) * w / width);
      const std::size_t from = (static_cast<std::size_t>(sy) * w + sx) * 3;
      const std::size_t to = (static_cast<std::size_t>(y) * width + x) * 3;
      p.rgb[to] = frame[from];
      p.rgb[to + 1] = frame[from + 1];
      p.rgb[to + 2] = frame[from + 2];
    }
  }
  return p;
}

}  // namespace desktop
