// The PNG reader: every colour type comes back as 8-bit pixels with alpha in the order asked for
// (a palette's and a grey picture's too), and a file that is cut off, not a PNG or too large
// gives no pixels and a reason.
#include "engine/storage/png_reader.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Writes 2x1 pixels given in `format` (libpng's simplified writer), with a colour map when given.
void write_png(const fs::path& file, png_uint_32 format, const std::vector<std::uint8_t>& pixels,
               const std::vector<std::uint8_t>& colormap = {}) {
  // libpng's simplified interface expects the structure zeroed, with the version set, before its
  // first call.
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  img.width = 2;
  img.height = 1;
  img.format = format;
  // An entry is four bytes, so the eight bytes of the palette case make two entries.
  img.colormap_entries = static_cast<png_uint_32>(colormap.size() / 4);
  // A failed ASSERT leaves this helper but not the test that called it; the test goes on and then
  // fails when it reads the file. The stride of 0 tells libpng that the rows are packed without
  // gaps.
  ASSERT_TRUE(
      png_image_write_to_file(&img, file.c_str(), 0, pixels.data(), 0, colormap.empty() ? nullptr : colormap.data()))
      << img.message;
}

class PngReader : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(dir_); }
  void TearDown() override { fs::remove_all(dir_); }
  // The process id keeps test processes that run at the same time out of each other's directory.
  // Tests within one process share the path, so it is created before and removed after each of
  // them.
  const fs::path dir_ = fs::temp_directory_path() / ("pawspa-png-reader-" + std::to_string(::getpid()));
};

TEST_F(PngReader, EveryColourTypeComesBackWithAlphaInTheOrderAskedFor) {
  struct Case {
    const char* name;
    png_uint_32 format;
    std::vector<std::uint8_t> pixels;
    std::vector<std::uint8_t> colormap;  // RGBA entries
    std::vector<std::uint8_t> rgba;      // what comes back, two pixels
  };
  // In the palette case the pixels are indexes: 1 picks the second entry (30, 40, 50, 0) and 0 the
  // first (9, 8, 7, 255). The cases with alpha 0 also require the colour to come back unchanged,
  // neither cleared nor multiplied by alpha.
  const Case cases[] = {
      {"grey", PNG_FORMAT_GRAY, {10, 200}, {}, {10, 10, 10, 255, 200, 200, 200, 255}},
      {"grey and alpha", PNG_FORMAT_GA, {10, 0, 200, 128}, {}, {10, 10, 10, 0, 200, 200, 200, 128}},
      {"rgb", PNG_FORMAT_RGB, {1, 2, 3, 4, 5, 6}, {}, {1, 2, 3, 255, 4, 5, 6, 255}},
      {"rgba", PNG_FORMAT_RGBA, {1, 2, 3, 4, 5, 6, 7, 8}, {}, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"palette", PNG_FORMAT_RGBA_COLORMAP, {1, 0}, {9, 8, 7, 255, 30, 40, 50, 0}, {30, 40, 50, 0, 9, 8, 7, 255}},
  };
  for (const Case& c : cases) {
    const fs::path file = dir_ / (std::string(c.name) + ".png");
    write_png(file, c.format, c.pixels, c.colormap);
    const engine::DecodedPng rgba = engine::read_png(file, engine::ChannelOrder::rgba, 100);
    ASSERT_TRUE(rgba.ok()) << c.name << ": " << rgba.error;
    EXPECT_EQ(rgba.width, 2) << c.name;
    EXPECT_EQ(rgba.height, 1) << c.name;
    EXPECT_EQ(rgba.pixels, c.rgba) << c.name;
    const std::vector<std::uint8_t>& p = c.rgba;
    const engine::DecodedPng bgra = engine::read_png(file, engine::ChannelOrder::bgra, 100);
    // The other orders are derived from the RGBA result by moving bytes within each pixel: 1, 2,
    // 3, 4 becomes 3, 2, 1, 4 here and 4, 1, 2, 3 for argb.
    EXPECT_EQ(bgra.pixels, (std::vector<std::uint8_t>{p[2], p[1], p[0], p[3], p[6], p[5], p[4], p[7]})) << c.name;
    const engine::DecodedPng argb = engine::read_png(file, engine::ChannelOrder::argb, 100);
    EXPECT_EQ(argb.pixels, (std::vector<std::uint8_t>{p[3], p[0], p[1], p[2], p[7], p[4], p[5], p[6]})) << c.name;
  }
}

TEST_F(PngReader, ABrokenMissingOrTooLargeFileGivesNoPixelsAndAReason) {
  write_png(dir_ / "good.png", PNG_FORMAT_RGBA, {1, 2, 3, 4, 5, 6, 7, 8});
  std::ifstream in(dir_ / "good.png", std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  // The closing chunk of a PNG is 12 bytes long, so cutting 20 also damages the chunk before it.
  // The temporary stream closes at the end of the statement, so the file is fully written before
  // it is read.
  std::ofstream(dir_ / "cut.png", std::ios::binary) << bytes.substr(0, bytes.size() - 20);
  std::ofstream(dir_ / "text.png", std::ios::binary) << "not a picture at all";
  // The last case is an intact file of two pixels with a limit of one, so the limit alone must
  // cause the refusal.
  const std::pair<const char*, std::int64_t> cases[] = {
      {"cut.png", 100}, {"text.png", 100}, {"gone.png", 100}, {"good.png", 1}};
  for (const auto& [name, max_pixels] : cases) {
    const engine::DecodedPng d = engine::read_png(dir_ / name, engine::ChannelOrder::rgba, max_pixels);
    EXPECT_FALSE(d.ok()) << name;
    EXPECT_TRUE(d.pixels.empty()) << name;
    EXPECT_FALSE(d.error.empty()) << name;
  }
  // The same file passes with a limit of exactly its two pixels, so the limit is inclusive.
  EXPECT_TRUE(engine::read_png(dir_ / "good.png", engine::ChannelOrder::rgba, 2).ok());
}

}  // namespace
