#pragma once
// PNG decoding into 8-bit pixels with alpha, in memory of its own: any colour type and bit depth
// the format allows, a palette and a transparent colour turned into alpha, no gamma applied (the
// pixels as stored). Safe on any thread: each call has its own decoder and touches nothing shared.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// The order of a pixel's four bytes in memory.
enum class ChannelOrder { rgba, bgra, argb };

struct DecodedPng {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // 4 bytes a pixel, rows from the top, no padding
  std::string error;                 // why it did not decode (and pixels is empty)
  bool ok() const { return !pixels.empty(); }
  int pitch() const { return width * 4; }
};

// Refuses a picture of more than `max_pixels` before reading its rows.
DecodedPng read_png(const std::filesystem::path& file, ChannelOrder order, std::int64_t max_pixels);

}  // namespace engine
