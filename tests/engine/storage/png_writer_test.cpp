/*
 * Encodes small in-memory images to PNG, decodes them again with libpng and compares the pixels,
 * then covers refused input and writing to disk. The decoder helper turns its input into tightly
 * packed RGBA, so an RGB source and an RGBA source can be checked against lists of the same
 * layout. Results are tested as booleans and carry an error text when they are false.
 */
#include "engine/storage/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "engine/storage/files.h"

namespace {

// Decodes with libpng's simplified reader into RGBA, top row first.
std::vector<std::uint8_t> decode_rgba(const std::vector<std::uint8_t>& png_bytes, int& w, int& h) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&img, png_bytes.data(), png_bytes.size())) return {};
  // Set before the buffer is sized, because PNG_IMAGE_SIZE depends on the format: a 3x2 image
  // takes 3 * 2 * 4 = 24 bytes.
  img.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> px(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, px.data(), 0, nullptr)) return {};
  w = static_cast<int>(img.width);
  h = static_cast<int>(img.height);
  return px;
}

TEST(PngWriter, EncodesRgbAndRgbaThatDecodeToTheSamePixels) {
  // 3x2: red green blue / white black grey, with padding in the RGB stride.
  const std::vector<std::uint8_t> rgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9,
                                         255, 255, 255, 0, 0, 0, 128, 128, 128, 9, 9};
  const std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0,
                                          255, 255, 255, 255, 0, 0, 0, 255, 128, 128, 128, 255};
  const std::vector<std::uint8_t> want_rgb = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255,
                                              255, 255, 255, 255, 0, 0, 0, 255, 128, 128, 128, 255};
  struct Case {
    engine::ImageView view;
    const std::vector<std::uint8_t>* want;
    bool flipped;
  };
  // Stride 11 is 3 pixels * 3 bytes plus the two padding bytes, which must not show up in the
  // decoded pixels.
  const Case cases[] = {
      {{rgb, 3, 2, engine::PixelFormat::rgb, 11}, &want_rgb, false},
      {{rgb, 3, 2, engine::PixelFormat::rgb, 11, true}, &want_rgb, true},
      {{rgba, 3, 2, engine::PixelFormat::rgba}, &rgba, false},
  };
  for (const auto& c : cases) {
    std::vector<std::uint8_t> bytes;
    const auto result = engine::encode_png(c.view, bytes);
    ASSERT_TRUE(result) << result.error;
    int w = 0, h = 0;
    auto px = decode_rgba(bytes, w, h);
    ASSERT_EQ(w, 3);
    ASSERT_EQ(h, 2);
    // A decoded row is 3 * 4 = 12 bytes, so exchanging the two halves undoes the flip before the
    // comparison.
    if (c.flipped) std::swap_ranges(px.begin(), px.begin() + 12, px.begin() + 12);
    EXPECT_EQ(px, *c.want);
  }
}

TEST(PngWriter, RefusesBadSizesAndShortBuffers) {
  const std::vector<std::uint8_t> px(12, 0);
  struct Case {
    engine::ImageView view;
  };
  const Case cases[] = {
      {{px, 0, 1}},
      {{px, 2, -1}},
      {{px, 100000, 1}},
      {{px, 2, 3}},                                 // needs 18 bytes
      {{px, 4, 1, engine::PixelFormat::rgb, 6}},    // stride shorter than a row
      {{px, 2, 2, engine::PixelFormat::rgba}},      // needs 16 bytes
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Filled beforehand, so that the emptiness check below proves a refusal clears the output.
    std::vector<std::uint8_t> bytes{1, 2, 3};
    const auto result = engine::encode_png(cases[i].view, bytes);
    EXPECT_FALSE(result) << i;
    EXPECT_FALSE(result.error.empty());
    EXPECT_TRUE(bytes.empty());
  }
}

TEST(PngWriter, WritesAFileOrReportsWhyNot) {
  const auto dir = std::filesystem::temp_directory_path() / ("pawspa_png_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::vector<std::uint8_t> px(4 * 4 * 3, 200);
  const engine::ImageView view{px, 4, 4};
  const auto path = dir / "capture.png";
  ASSERT_TRUE(engine::write_png(path, view));
  const auto text = engine::read_file(path);
  ASSERT_TRUE(text);
  // These eight bytes open every PNG. The escape \x89 ends before the P because P is not a hex
  // digit.
  EXPECT_EQ(text->substr(0, 8), "\x89PNG\r\n\x1a\n");

  // Missing parent folders are not created; the write fails and says why.
  const auto bad = engine::write_png(dir / "missing" / "folder" / "capture.png", view);
  EXPECT_FALSE(bad);
  EXPECT_FALSE(bad.error.empty());
  std::filesystem::remove_all(dir);
}

}  // namespace
