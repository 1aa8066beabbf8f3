// What the window gets ready and how much it keeps: the loading scene prepares every texture the
// main scene's rooms and HUD name, so the first main frame reads no file; a language's fallback
// faces open only when a character needs them; the drawn texts' cache stays under its cap in
// bytes, the texts drawn longest ago going first.
#include <SDL.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "boot_road_options.h"
#include "desktop/desktop_app.h"
#include "desktop/scene_preload.h"
#include "desktop/sprite_textures.h"
#include "desktop/text_painter.h"
#include "engine/storage/resources.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"

namespace desktop {
namespace {

void init_ttf() {
  if (TTF_WasInit() == 0) {
    ASSERT_EQ(TTF_Init(), 0);
  }
}

TEST(SceneReady, TheLoadingScenePreparesEveryTextureTheMainSceneNames) {
  DesktopApp app(boot_road_options("scene-ready"));
  ASSERT_TRUE(app.ok()) << app.error();
  engine::World& world = app.world();
  int loading_frames = 0;
  for (int i = 0; i < 120 * 60 && app.running() && world.scenes().active_scene() != "Main"; ++i) {
    app.pump_events();
    app.step(1.0 / 60);
    loading_frames += world.scenes().active_scene() == "Loading";
    app.prepare();
  }
  ASSERT_EQ(world.scenes().active_scene(), "Main");
  ASSERT_GT(loading_frames, 0);
  // The decoding thread may still be at it: the main scene's first frames finish the work.
  for (int i = 0; i < 6000 && app.preload().busy(); ++i) {
    app.step(1.0 / 60);
    app.prepare();
    if (app.preload().busy()) SDL_Delay(5);
  }
  ASSERT_FALSE(app.preload().busy());
  // What the loading scene asked for before the main scene was built: the designs' pictures and
  // the rooms' sheets.
  const auto listed = main_scene_textures(world, main_scene_design_names(world.resources().data_dir()));
  const std::set<std::string> before_main(listed.begin(), listed.end());
  // Every picture of the scene's world objects and of the HUD and rooms' canvases (windows
  // excluded: they read their own when they first show) is made and kept for the run, and all
  // but a few given in code were known before the main scene was built.
  std::set<std::string> named, not_kept, in_code;
  for (const auto& [set, sprite] : main_scene_pictures(world)) {
    const std::string t = texture_of(world, set, sprite);
    if (t.empty()) continue;
    named.insert(t);
    if (!app.painter().sprites().is_kept(t)) not_kept.insert(t);
    if (!before_main.contains(t)) in_code.insert(t);
  }
  EXPECT_GT(named.size(), 20u);
  std::string m;
  for (const auto& n : not_kept) m += n + "\n";
  EXPECT_TRUE(not_kept.empty()) << "not made and kept:\n" << m;
  std::string c;
  for (const auto& n : in_code) c += n + "\n";
  EXPECT_LE(in_code.size(), named.size() / 10) << "named only once the scene was built:\n" << c;
  // The room sheets are in the list (large pictures a swipe would otherwise read).
  EXPECT_TRUE(before_main.contains("SpriteAtlas/Massage/Sprite Atlas - Massage Objects"));
  EXPECT_TRUE(before_main.contains("SpriteAtlas/Hair/Sprite Atlas - Hair Staff"));
  EXPECT_GT(app.preload().sizes_warmed(), 0u);
}

TEST(SceneReady, AFallbackFaceOpensOnlyWhenACharacterNeedsIt) {
  init_ttf();
  FontBook fonts;
  FontChain latin = fonts.chain("en", 24);
  EXPECT_EQ(fonts.open_fonts(), 0u) << "a chain opens nothing before it is used";
  ASSERT_NE(latin.front(), nullptr);
  EXPECT_EQ(fonts.open_fonts(), 1u);
  EXPECT_EQ(latin.font_for(U'a'), latin.front());
  EXPECT_EQ(fonts.open_fonts(), 1u) << "a Latin letter needs no fallback";
  // Hangul is not in the Latin face: a CJK face opens for it, the rest stay shut.
  TTF_Font* hangul = latin.font_for(U'\uC2A4');
  ASSERT_NE(hangul, nullptr);
  EXPECT_NE(hangul, latin.front());
  EXPECT_EQ(fonts.open_fonts(), 2u);
  EXPECT_EQ(latin.opened(), 2u);
  // Another chain of the language at that size finds its faces open.
  EXPECT_EQ(fonts.chain("en", 24).front(), latin.front());
  EXPECT_EQ(fonts.open_fonts(), 2u);
  // A Korean chain opens only its own face (the Korean one of the CJK collection).
  FontChain korean = fonts.chain("ko", 24);
  ASSERT_NE(korean.front(), nullptr);
  EXPECT_EQ(fonts.open_fonts(), 3u);
  EXPECT_EQ(korean.font_for(U'\uC2A4'), korean.front());
  EXPECT_EQ(fonts.open_fonts(), 3u);
  // Another size is another font.
  ASSERT_NE(fonts.chain("en", 30).front(), nullptr);
  EXPECT_EQ(fonts.open_fonts(), 4u);
}

TEST(SceneReady, TheTextCacheStaysUnderItsCapInBytesDroppingTheOldestTexts) {
  init_ttf();
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888));
  ASSERT_TRUE(target);
  RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  ASSERT_TRUE(renderer);
  engine::Resources resources(PAWSPA_SOURCE_DATA_DIR);
  FontBook fonts;
  SpriteTextures sprites(renderer.get(), resources, fonts);
  TextPainter text(renderer.get(), fonts, sprites);
  auto draw = [&](const std::string& s) {
    DrawLabel l;
    l.text = s;
    l.wrap = false;
    text.draw(l, {0, 0, 700, 80}, 40);
  };
  draw("Guest_0");
  text.end_frame();
  const std::size_t one = text.cache_bytes();
  ASSERT_GT(one, 0u);
  const std::size_t cap = one * 10;
  text.set_cache_cap(cap);
  // A frame each: the cache never passes its cap.
  for (int i = 1; i < 60; ++i) {
    draw("Guest_" + std::to_string(i));
    EXPECT_LE(text.cache_bytes(), cap) << "after text " << i;
    text.end_frame();
  }
  EXPECT_GE(text.cached_texts(), 5u);
  EXPECT_LE(text.cached_texts(), 10u);
  // One frame of more texts than the cap holds keeps them all while it is drawn.
  for (int i = 100; i < 120; ++i) draw("Guest_" + std::to_string(i));
  EXPECT_GE(text.cached_texts(), 20u);
  text.end_frame();
  draw("Guest_200");
  EXPECT_LE(text.cache_bytes(), cap);
}

}  // namespace
}  // namespace desktop
