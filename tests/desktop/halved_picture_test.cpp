// Pictures shown at half their size or less are kept at half size: a half-size pixel is the
// alpha-weighted mean of the four it covers, a PNG read straight to half size matches the whole
// picture halved, and a texture kept halved is read again at full size once it is shown larger,
// a sheet's rectangles still naming the file's own pixels.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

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
    SurfacePtr expected = halve_picture(*whole);
    SurfacePtr halved = read_png_halved(file);
    ASSERT_TRUE(expected);
    ASSERT_TRUE(halved);
    EXPECT_EQ(halved->format->format, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(halved->w, 4);
    ASSERT_EQ(halved->h, 3);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x)
        EXPECT_EQ(static_cast<const Uint32*>(halved->pixels)[y * halved->pitch / 4 + x],
                  static_cast<const Uint32*>(expected->pixels)[y * expected->pitch / 4 + x])
            << x << "," << y;
  }
  // A file cut off inside its pixels does not decode.
  std::ifstream in(dir.path / "picture.png", std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  std::ofstream(dir.path / "cut.png", std::ios::binary) << bytes.substr(0, bytes.size() - 30);
  EXPECT_FALSE(read_png_halved(dir.path / "cut.png"));
  EXPECT_FALSE(read_png_halved(dir.path / "gone.png"));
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
