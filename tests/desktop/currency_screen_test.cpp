// The currency bar in the window: a new game's balances on the bar, and a counter burst with a
// toast on screen (the frame is written to desktop-shots/currency-burst.png to look at).
#include <gtest/gtest.h>

#include <filesystem>

#include "boot_road_options.h"
#include "desktop/desktop_app.h"
#include "desktop/screenshot.h"
#include "engine/core/script.h"
#include "game/core/resources_manager.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

TEST(CurrencyScreen, ACounterBurstFliesToTheAppleIconUnderAToast) {
  const DesktopOptions o = boot_road_options("currency-screen");
  // The folder goes once the game (and its save writer) has stopped writing into it.
  struct Tidy {
    fs::path dir;
    ~Tidy() {
      std::error_code ec;
      fs::remove_all(dir, ec);
    }
  } tidy{o.launch.user_dir};
  DesktopApp app(o);
  ASSERT_TRUE(app.ok()) << app.error();
  auto& world = app.world();
  auto frames = [&](double seconds) {
    for (int i = 0; i < seconds * 60 && app.running(); ++i) {
      app.pump_events();
      app.step(1.0 / 60);
    }
  };
  for (int i = 0; i < 180 * 60 && world.scenes().active_scene() != "Main"; ++i) frames(1.0 / 60);
  ASSERT_EQ(world.scenes().active_scene(), "Main");
  frames(1.5);
  auto* r = pawspa::ResourcesManager::instance(world);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Text_Apple->text(), "1000");
  EXPECT_EQ(r->Text_Churu->text(), "60");
  EXPECT_EQ(r->Text_Honor->text(), "0");

  for (const char* line : {"reward counter 5000", "toast Waterpark Developed Scheduled"}) {
    auto parsed = engine::parse_script(line);
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(world.script_commands().run(world, parsed.lines.front()), "");
  }
  frames(1.8);  // every flyer is out and on its way to the apple icon
  app.paint();
  fs::create_directories("desktop-shots");
  EXPECT_EQ(save_screenshot(app.window().renderer(), fs::path("desktop-shots") / "currency-burst.png"), "");
  int flyers = 0;
  bool toast = false;
  for (const auto& item : app.last_frame()) {
    if (const auto* s = std::get_if<DrawSprite>(&item); s && s->sprite == "Icon_Apple") ++flyers;
    if (const auto* l = std::get_if<DrawLabel>(&item))
      for (const auto& p : l->pieces) toast |= p.text.find("water park") != std::string::npos;
  }
  EXPECT_GE(flyers, 20);
  EXPECT_TRUE(toast);
  frames(2);
  EXPECT_EQ(r->Text_Apple->text(), "6000");  // the figure rises once
}

}  // namespace
}  // namespace desktop
