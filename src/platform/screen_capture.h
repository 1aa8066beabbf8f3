#pragma once
// Port to the device's screen: reads what the screen shows into an 8-bit RGB picture of a given
// size (rows from the top). The desktop reads its last drawn frame; the headless form hands out a
// plain picture.
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

struct ScreenPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // width * height * 3 bytes, rows from the top
};

class ScreenCapture {
 public:
  virtual ~ScreenCapture() = default;
  // The screen as a picture of width x height pixels; nothing when the screen cannot be read.
  virtual std::optional<ScreenPicture> capture(int width, int height) = 0;
};

// A picture of one colour (the headless driver and tests: there is nothing drawn to read).
class PlainScreenCapture final : public ScreenCapture {
 public:
  explicit PlainScreenCapture(std::uint8_t r = 0x2b, std::uint8_t g = 0x24, std::uint8_t b = 0x20) : r_(r), g_(g), b_(b) {}
  std::optional<ScreenPicture> capture(int width, int height) override;
  int captures() const { return captures_; }

 private:
  std::uint8_t r_, g_, b_;
  int captures_ = 0;
};

}  // namespace platform
