#pragma once
// PNG encoding of an 8-bit RGB or RGBA pixel buffer (screen captures and shared pictures).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class PixelFormat { rgb, rgba };

struct ImageView {
  std::span<const std::uint8_t> pixels;  // rows from the top, left to right
  int width = 0;
  int height = 0;
  PixelFormat format = PixelFormat::rgb;
  std::size_t stride = 0;       // bytes from one row to the next; 0: width * channels
  bool bottom_up = false;       // rows run from the bottom (as a GL read-back gives them)
};

struct PngResult {
  bool ok = false;
  std::string error;  // why it failed, for the log
  explicit operator bool() const { return ok; }
};

// Encodes into out (replaced). Fails, with a reason, on empty or oversized sizes, a stride
// shorter than one row or a buffer shorter than the rows it claims.
PngResult encode_png(const ImageView& image, std::vector<std::uint8_t>& out);

// Encodes and writes the file through a temporary file and a rename, so a failed write leaves
// no half-written picture behind.
PngResult write_png(const std::filesystem::path& path, const ImageView& image);

}  // namespace engine
