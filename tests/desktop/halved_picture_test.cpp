// Pictures shown at half their size or less are kept at half size: a half-size pixel is the
// alpha-weighted mean of the four it covers, a PNG read straight to half size matches the whole
// picture halved (an interlaced one is read whole and halved to the same pixels), and a texture
// kept halved is read again at full size once it is shown larger, a sheet's rectangles still
// naming the file's own pixels.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "desktop/decode_pool.h"
#include "desktop/picture_halve.h"
#include "desktop/sdl_handles.h"
#include "desktop/sprite_textures.h"
#include "engine/storage/resources.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using Pixel = std::array<std::uint8_t, 4>;  // B, G, R, A: ARGB8888 in memory

struct TempDir {
  fs::path path = fs::temp_directory_path() / ("pawspa-halved-" + std::to_string(::getpid()));
  TempDir() { fs::create_directories(path); }
  ~TempDir() { fs::remove_all(path); }
};

TEST(PictureHalve, APixelIsTheMeanOfTheFourItCoversTheirColoursWeightedByAlpha) {
  struct Case {
    const char* what;
    std::vector<Pixel> upper, lower;  // lower empty: past the last row
    int alpha_byte;
    std::vector<Pixel> out;
  };
  const Pixel red{0, 0, 255, 255}, blue{255, 0, 0, 255}, clear_black{0, 0, 0, 0};
  const std::vector<Case> cases = {
      {"opaque", {red, red}, {blue, blue}, 3, {{128, 0, 128, 255}}},
      {"a transparent neighbour's colour does not bleed in",
       {red, clear_black},
       {clear_black, clear_black},
       3,
       {{0, 0, 255, 64}}},
      {"all transparent keeps its mean colour", {{10, 20, 30, 0}, {30, 40, 50, 0}}, {}, 3, {{20, 30, 40, 0}}},
      {"an odd width's last pixel covers one column", {red, red, blue}, {red, red, blue}, 3, {red, blue}},
      {"without alpha every byte is a plain mean", {{0, 0, 0, 0}, {100, 100, 100, 100}}, {}, -1, {{50, 50, 50, 50}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Pixel> out(c.out.size());
    halve_rows(c.upper.front().data(), c.lower.empty() ? nullptr : c.lower.front().data(),
               static_cast<int>(c.upper.size()), c.alpha_byte, out.front().data());
    EXPECT_EQ(out, c.out);
  }
}

// A w x h picture of varied colours and alphas (some pixels fully transparent).
SurfacePtr pattern(int w, int h, Uint32 format) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Uint8 a = (x + y) % 3 == 0 ? 0 : static_cast<Uint8>(80 + 40 * x);
      static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = SDL_MapRGBA(
          s->format, static_cast<Uint8>(30 * x), static_cast<Uint8>(40 * y), static_cast<Uint8>(200 - 9 * x * y), a);
    }
  return s;
}

// A 32-bit surface's pixels as plain rows, bytes as they lie in memory.
engine::DecodedPng plain(const SDL_Surface& s) {
  engine::DecodedPng out;
  out.width = s.w;
  out.height = s.h;
  out.pixels.resize(static_cast<std::size_t>(out.pitch()) * s.h);
  for (int y = 0; y < s.h; ++y)
    std::memcpy(out.pixels.data() + static_cast<std::size_t>(y) * out.pitch(),
                static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch, out.pitch());
  return out;
}

Pixel pixel(const engine::DecodedPng& p, int x, int y) {
  Pixel out{};
  std::memcpy(out.data(), p.pixels.data() + static_cast<std::size_t>(y) * p.pitch() + x * 4, out.size());
  return out;
}

TEST(PictureHalve, APngReadStraightToHalfSizeMatchesTheWholePictureHalved) {
  TempDir dir;
  for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    SurfacePtr source = pattern(7, 5, SDL_PIXELFORMAT_RGBA32);
    if (format != SDL_PIXELFORMAT_RGBA32) source.reset(SDL_ConvertSurfaceFormat(source.get(), format, 0));
    const fs::path file = dir.path / "picture.png";
    ASSERT_EQ(IMG_SavePNG(source.get(), file.c_str()), 0) << IMG_GetError();

    SurfacePtr whole(IMG_Load(file.c_str()));
    ASSERT_TRUE(whole);
    whole.reset(SDL_ConvertSurfaceFormat(whole.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    const engine::DecodedPng expected = halve_picture(plain(*whole), whole->format->Ashift / 8);
    const engine::DecodedPng halved = read_png_halved(file, 1000);
    ASSERT_TRUE(expected.ok());
    ASSERT_TRUE(halved.ok()) << halved.error;
    ASSERT_EQ(halved.width, 4);
    ASSERT_EQ(halved.height, 3);
    ASSERT_EQ(halved.pixels.size(), expected.pixels.size());
    // Byte for byte the whole picture's ARGB8888 words, halved.
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) EXPECT_EQ(pixel(halved, x, y), pixel(expected, x, y)) << x << "," << y;
  }
  // A file cut off inside its pixels does not decode.
  std::ifstream in(dir.path / "picture.png", std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  std::ofstream(dir.path / "cut.png", std::ios::binary) << bytes.substr(0, bytes.size() - 30);
  // Neither does a missing one, nor one of more pixels than allowed (its rows never read).
  for (const auto& [name, max_pixels] : {std::pair{"cut.png", 1000}, {"gone.png", 1000}, {"picture.png", 34}}) {
    const engine::DecodedPng d = read_png_halved(dir.path / name, max_pixels);
    EXPECT_FALSE(d.ok()) << name;
    EXPECT_FALSE(d.error.empty()) << name;
  }
  EXPECT_TRUE(read_png_halved(dir.path / "picture.png", 35).ok());
}

// Writes an RGBA32 surface as an interlaced PNG (which SDL_image does not write).
void write_interlaced(const SDL_Surface& s, const fs::path& file) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  ASSERT_TRUE(out);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  std::vector<png_bytep> rows(s.h);
  for (int y = 0; y < s.h; ++y) rows[y] = static_cast<png_bytep>(s.pixels) + y * s.pitch;
  const bool written = [&] {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, out);
    png_set_IHDR(png, info, s.w, s.h, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    return true;
  }();
  png_destroy_write_struct(&png, &info);
  std::fclose(out);
  ASSERT_TRUE(written);
}

TEST(PictureHalve, AnInterlacedFileIsReadWholeAndHalvedToTheSamePixels) {
  TempDir dir;
  const SurfacePtr source = pattern(7, 5, SDL_PIXELFORMAT_RGBA32);
  ASSERT_EQ(IMG_SavePNG(source.get(), (dir.path / "plain.png").c_str()), 0) << IMG_GetError();
  write_interlaced(*source, dir.path / "interlaced.png");
  EXPECT_FALSE(read_png_halved(dir.path / "interlaced.png", 1000).ok());
  const engine::DecodedPng expected = read_png_halved(dir.path / "plain.png", 1000);
  const engine::DecodedPng halved = decode_picture(dir.path / "interlaced.png", true);
  ASSERT_TRUE(expected.ok()) << expected.error;
  ASSERT_TRUE(halved.ok()) << halved.error;
  EXPECT_EQ(halved.width, 4);
  EXPECT_EQ(halved.height, 3);
  EXPECT_EQ(halved.pixels, expected.pixels);
  // At full size it is the file's pixels as they are.
  const engine::DecodedPng whole = decode_picture(dir.path / "interlaced.png");
  ASSERT_TRUE(whole.ok()) << whole.error;
  SurfacePtr argb(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  EXPECT_EQ(whole.pixels, plain(*argb).pixels);
}

TEST(HalvedTextures, APictureShownSmallIsKeptHalvedAndReadAgainAtFullSizeWhenShownLarger) {
  TempDir dir;
  SurfacePtr picture = pattern(64, 32, SDL_PIXELFORMAT_ARGB8888);
  for (const char* name : {"Picture", "Sheet"})
    ASSERT_EQ(IMG_SavePNG(picture.get(), (dir.path / (std::string(name) + ".png")).c_str()), 0) << IMG_GetError();
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888));
  RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  ASSERT_TRUE(renderer);
  const engine::Resources resources(dir.path);
  FontBook fonts;
  SpriteTextures textures(renderer.get(), resources, fonts);
  const auto size = [](SDL_Texture* t) {
    std::array<int, 2> wh{};
    SDL_QueryTexture(t, nullptr, nullptr, &wh[0], &wh[1]);
    return wh;
  };

  // Known before its pixels are read.
  EXPECT_TRUE(textures.has_art("Picture"));
  EXPECT_EQ(textures.picture_size("Picture"), std::make_pair(64, 32));
  EXPECT_FALSE(textures.has_texture("Picture"));
  // A box of 20 x 10 pixels: a third of its size.
  EXPECT_EQ(size(textures.get("Picture", 20, 10)), (std::array<int, 2>{32, 16}));
  EXPECT_TRUE(textures.is_halved("Picture"));
  // Shown larger than half: read again at full size, and so it stays.
  EXPECT_EQ(size(textures.get("Picture", 40, 20)), (std::array<int, 2>{64, 32}));
  EXPECT_FALSE(textures.is_halved("Picture"));
  EXPECT_EQ(size(textures.get("Picture", 8, 4)), (std::array<int, 2>{64, 32}));

  // A sheet's rectangles are the file's pixels from its lower-left corner, on a halved texture too.
  SDL_Texture* sheet = textures.image("Sheet", 0.25);
  ASSERT_TRUE(sheet);
  EXPECT_TRUE(textures.is_halved("Sheet"));
  SDL_Rect part{};
  ASSERT_TRUE(textures.sheet_part(sheet, "Sheet", 40, 4, 24, 8, part));  // past the half texture's width
  EXPECT_EQ(part.x, 20);
  EXPECT_EQ(part.y, 10);
  EXPECT_EQ(part.w, 12);
  EXPECT_EQ(part.h, 4);
  EXPECT_FALSE(textures.sheet_part(sheet, "Sheet", 48, 0, 24, 8, part));  // outside the file's 64 pixels
  sheet = textures.image("Sheet", 1);
  EXPECT_FALSE(textures.is_halved("Sheet"));
  ASSERT_TRUE(textures.sheet_part(sheet, "Sheet", 40, 4, 24, 8, part));
  EXPECT_EQ(part.x, 40);
  EXPECT_EQ(part.y, 20);
  EXPECT_EQ(part.w, 24);
  EXPECT_EQ(part.h, 8);
  renderer.reset();
}

}  // namespace
}  // namespace desktop
