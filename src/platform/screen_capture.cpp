/*
 * Hands out a one-colour picture and counts the requests whose size is positive.
 */
#include "platform/screen_capture.h"

namespace platform {

std::optional<ScreenPicture> PlainScreenCapture::capture(int width, int height) {
  if (width <= 0 || height <= 0) return std::nullopt;
  ++captures_;
  ScreenPicture p;
  p.width = width;
  p.height = height;
  // Widened before multiplying, so the product is not computed in int.
  p.rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  for (std::size_t i = 0; i < p.rgb.size(); i += 3) {
    p.rgb[i] = r_;
    p.rgb[i + 1] = g_;
    p.rgb[i + 2] = b_;
  }
  return p;
}

}  // namespace platform
