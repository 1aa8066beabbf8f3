// Pictures from files in their boxes: a picture keeps its proportions (centred) instead of being
// stretched, and a sliced skin picture keeps its corners at their size while its middle stretches.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "desktop/painter.h"
#include "desktop/sdl_handles.h"
#include "engine/storage/resources.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr Uint32 kRed = 0xFFFF0000u, kBlue = 0xFF0000FFu, kGround = 0xFFFAEEE0u;

// A w x h PNG of one colour with a `frame` pixels wide border of another.
void write_png(const fs::path& file, int w, int h, Uint32 inside, Uint32 border = 0, int frame = 0) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  ASSERT_TRUE(s);
  SDL_FillRect(s.get(), nullptr, frame > 0 ? border : inside);
  const SDL_Rect middle{frame, frame, w - 2 * frame, h - 2 * frame};
  if (frame > 0) SDL_FillRect(s.get(), &middle, inside);
  ASSERT_EQ(IMG_SavePNG(s.get(), file.c_str()), 0) << IMG_GetError();
}

class PictureFit : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("pawspa-picture-fit-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    write_png(dir_ / "Wide.png", 40, 20, kRed);
    write_png(dir_ / "Frame.png", 40, 40, kRed, kBlue, 10);
    target_.reset(SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(target_);
    renderer_.reset(SDL_CreateSoftwareRenderer(target_.get()));
    ASSERT_TRUE(renderer_);
  }
  void TearDown() override {
    renderer_.reset();
    fs::remove_all(dir_);
  }
  // Paints one sprite over the ground colour, screen and reference units alike.
  void paint(const DrawSprite& s) {
    engine::Resources resources(dir_);
    Painter painter(renderer_.get(), resources);
    ScreenFit fit;
    fit.window_w = fit.window_h = 200;
    painter.paint({s}, fit);
    SDL_RenderPresent(renderer_.get());
  }
  Uint32 at(int x, int y) const {
    return static_cast<const Uint32*>(target_->pixels)[y * target_->pitch / 4 + x] | 0xFF000000u;
  }

  fs::path dir_;
  SurfacePtr target_;
  RendererPtr renderer_;
};

TEST(PictureFitMath, FitsInsideTheBoxCentredAndSlicesKeepCorners) {
  const Rect box{10, 20, 100, 100};
  const Rect wide = fit_inside(box, 40, 20);
  EXPECT_DOUBLE_EQ(wide.w, 100);
  EXPECT_DOUBLE_EQ(wide.h, 50);
  EXPECT_DOUBLE_EQ(wide.y, 45);  // centred: a quarter of the box above and below
  const Rect tall = fit_inside(box, 10, 40);
  EXPECT_DOUBLE_EQ(tall.w, 25);
  EXPECT_DOUBLE_EQ(tall.x, 47.5);

  // Nine pieces; the corners keep their pixels' size, the middle takes the rest.
  const auto pieces = nine_slices({0, 0, 40, 40}, {10, 10, 10, 10}, {0, 0, 200, 60}, 1);
  ASSERT_EQ(pieces.size(), 9u);
  EXPECT_DOUBLE_EQ(pieces[0].dst.w, 10);
  EXPECT_DOUBLE_EQ(pieces[0].dst.h, 10);
  EXPECT_DOUBLE_EQ(pieces[4].dst.w, 180);
  EXPECT_DOUBLE_EQ(pieces[4].src.w, 20);
  EXPECT_DOUBLE_EQ(pieces[8].dst.x, 190);
  // A box smaller than two corners: the corners shrink together, both ways alike.
  const auto small = nine_slices({0, 0, 40, 40}, {10, 10, 10, 10}, {0, 0, 100, 10}, 1);
  ASSERT_FALSE(small.empty());
  EXPECT_DOUBLE_EQ(small.front().dst.w, 5);
  EXPECT_DOUBLE_EQ(small.front().dst.h, 5);
  // A border larger than the picture is held inside it.
  for (const auto& p : nine_slices({0, 0, 40, 40}, {30, 30, 30, 30}, {0, 0, 100, 100}, 1)) {
    EXPECT_GE(p.src.x, 0);
    EXPECT_LE(p.src.x + p.src.w, 40);
  }
}

TEST_F(PictureFit, AFilePictureKeepsItsProportionsInsideItsBox) {
  DrawSprite s{.sprite = "Wide", .rect = {0, 0, 200, 200}};
  s.keep_aspect = true;
  paint(s);
  EXPECT_EQ(at(100, 100), kRed);
  EXPECT_EQ(at(100, 20), kGround);   // above the picture: the box is not filled
  EXPECT_EQ(at(100, 180), kGround);  // below it
  EXPECT_EQ(at(2, 100), kRed);       // it spans the box's width

  s.keep_aspect = false;  // the same picture told to fill its box
  paint(s);
  EXPECT_EQ(at(100, 20), kRed);
}

TEST_F(PictureFit, ASlicedPictureKeepsItsCornersWhileItsMiddleStretches) {
  DrawSprite s{.sprite = "Frame", .rect = {0, 0, 200, 200}};
  s.slice = {10, 10, 10, 10};
  paint(s);
  // The blue frame stays 10 pixels wide; stretched whole it would be 50.
  EXPECT_EQ(at(5, 100), kBlue);
  EXPECT_EQ(at(100, 195), kBlue);
  EXPECT_EQ(at(20, 100), kRed);
  EXPECT_EQ(at(100, 20), kRed);
  s.slice = {};
  paint(s);
  EXPECT_EQ(at(20, 100), kBlue);
}

}  // namespace
}  // namespace desktop