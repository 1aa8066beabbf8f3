// Textures from picture files are let go when unused for 2 s of the engine clock's real time,
// whatever the frame rate; one shown every frame and one kept for the run stay, and a texture let
// go is read again when next shown.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "desktop/sdl_handles.h"
#include "desktop/sprite_textures.h"
#include "engine/core/clock.h"
#include "engine/storage/resources.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

TEST(TextureRelease, AFilesTextureUnusedForTwoSecondsOfTheClockIsLetGoAtAnyFrameRate) {
  const fs::path dir = fs::temp_directory_path() / ("pawspa-texture-release-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
  ASSERT_TRUE(picture);
  for (const char* name : {"Shown", "Left", "Kept"})
    ASSERT_EQ(IMG_SavePNG(picture.get(), (dir / (std::string(name) + ".png")).c_str()), 0) << IMG_GetError();
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888));
  ASSERT_TRUE(target);
  RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  ASSERT_TRUE(renderer);
  const engine::Resources resources(dir);
  FontBook fonts;

  for (const int fps : {10, 30, 60, 240}) {
    SCOPED_TRACE(testing::Message() << fps << " frames a second");
    SpriteTextures textures(renderer.get(), resources, fonts);
    engine::Clock clock;
    ASSERT_NE(textures.get("Left", 8, 8), nullptr);
    ASSERT_NE(textures.get("Kept", 8, 8), nullptr);
    ASSERT_TRUE(textures.pin("Kept"));
    double let_go_at = -1;
    while (clock.unscaled_time() < 4.0) {
      clock.begin_frame(1.0 / fps);
      ASSERT_NE(textures.get("Shown", 8, 8), nullptr);
      textures.end_frame(clock.unscaled_time());
      if (let_go_at < 0 && !textures.has_texture("Left")) let_go_at = clock.unscaled_time();
      // Not before its two seconds are up.
      if (clock.unscaled_time() <= SpriteTextures::kKeepSeconds) {
        ASSERT_TRUE(textures.has_texture("Left")) << "let go at " << clock.unscaled_time() << " s";
      }
    }
    // Soon after: within a look-round (twice a second) and a frame.
    EXPECT_GT(let_go_at, SpriteTextures::kKeepSeconds);
    EXPECT_LE(let_go_at, SpriteTextures::kKeepSeconds + 0.5 + 1.0 / fps + 1e-9);
    EXPECT_TRUE(textures.has_texture("Shown"));
    EXPECT_TRUE(textures.is_kept("Kept"));
    // Shown again, it is read from its file again.
    EXPECT_NE(textures.get("Left", 8, 8), nullptr);
    EXPECT_TRUE(textures.has_texture("Left"));
  }
  renderer.reset();
  fs::remove_all(dir);
}

}  // namespace
}  // namespace desktop
