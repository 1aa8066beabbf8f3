// The HUD in the desktop program: a mouse drag swipes into the hair salon with the arrows
// following, the menu button opens the menu, the capture button writes the picture and the share
// panel names it, and Escape brings the exit prompt. Each step is written under desktop-shots/
// for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/tutorial_probe.h"
#include "boot_road_options.h"
#include "desktop/desktop_app.h"
#include "desktop/screenshot.h"
#include "game/services/pay_health.h"
#include "engine/ui/popup.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/core/game_manager.h"
#include "game/core/screen_control.h"
#include "game/core/share_picture.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

class HudScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    DesktopOptions o = boot_road_options("hud-screen");
    app_ = std::make_unique<DesktopApp>(o);
    ASSERT_TRUE(app_->ok()) << app_->error();
  }
  void TearDown() override {
    const auto dir = app_ ? app_->world().user_folder().root() : fs::path();
    app_.reset();
    std::error_code ec;
    if (!dir.empty()) fs::remove_all(dir, ec);
  }

  void frames(double seconds) {
    for (int i = 0; i < seconds * 60 && app_->running(); ++i) {
      app_->pump_events();
      app_->step(1.0 / 60);
      app_->paint();
    }
  }
  bool run_until_main() {
    for (int i = 0; i < 40 * 60; ++i) {
      if (app_->world().scenes().active_scene() == "Main") {
        // The first-run notice would take the clicks meant for the HUD.
        if (auto* notice = pawspa::health::instance(app_->world())) notice->YesBtn();
        return true;
      }
      app_->pump_events();
      app_->step(1.0 / 60);
    }
    return false;
  }
  // A mouse event at a point of the 720 x 1280 reference screen (y down).
  void mouse(Uint32 type, double rx, double ry) {
    const ScreenFit& fit = app_->window().fit();
    SDL_Event e{};
    e.type = type;
    const int x = static_cast<int>(fit.offset_x + rx * fit.scale), y = static_cast<int>(fit.offset_y + ry * fit.scale);
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
    app_->pump_events();
    app_->step(1.0 / 60);
  }
  // Clicks where a HUD object is drawn.
  void click(const std::string& path) {
    auto* o = app_->world().find_object(path);
    ASSERT_NE(o, nullptr) << path;
    const auto r = o->get_component<engine::RectTransform>()->screen_rect();
    const double h = engine::render_model(app_->world()).screen_height();
    mouse(SDL_MOUSEBUTTONDOWN, r.x + r.width / 2, h - (r.y + r.height / 2));
    mouse(SDL_MOUSEBUTTONUP, r.x + r.width / 2, h - (r.y + r.height / 2));
  }
  void shoot(const std::string& name) {
    app_->paint();
    fs::create_directories("desktop-shots");
    EXPECT_EQ(save_screenshot(app_->window().renderer(), fs::path("desktop-shots") / name), "");
  }

  std::unique_ptr<DesktopApp> app_;
};

TEST_F(HudScreen, SwipeMenuCaptureAndExitByMouseAndKeys) {
  ASSERT_TRUE(run_until_main());
  frames(1.5);
  auto& w = app_->world();
  // Play as after the opening tutorial.
  pawspa::GameManager::instance(w)->isGameInitialize = true;
  testsupport::hide_tutorial(w);
  engine::popups(w).hide_all();
  frames(0.1);

  mouse(SDL_MOUSEBUTTONDOWN, 200, 700);
  for (int x = 250; x <= 550; x += 50) mouse(SDL_MOUSEMOTION, x, 700);
  mouse(SDL_MOUSEBUTTONUP, 550, 700);
  frames(0.6);
  auto& screen = *pawspa::ScreenControl::instance(w);
  EXPECT_EQ(screen.Room_Num, 2);
  EXPECT_DOUBLE_EQ(screen.cam->transform().local_position.x, -10.8);
  EXPECT_FALSE(screen.Left_Arrow->active_self());
  EXPECT_TRUE(screen.Right_Arrow->active_self());
  shoot("hud-hair-salon.png");

  click("HUD/Btn_Menu");
  frames(0.2);
  EXPECT_TRUE(engine::popups(w).is_visible("UI-Popup_Menu"));
  shoot("hud-menu.png");
  engine::popups(w).hide_all();
  frames(0.1);

  click("HUD/Btn_Capture");
  frames(2.3);
  const auto& share = pawspa::last_share(w);
  EXPECT_EQ(share.count, 1);
  EXPECT_TRUE(fs::exists(share.file));
  EXPECT_TRUE(app_->share_panel().showing());
  EXPECT_EQ(app_->share_panel().request()->file, share.file);
  shoot("hud-share.png");
  mouse(SDL_MOUSEBUTTONDOWN, 360, 640);  // a tap closes the panel and reaches nothing else
  mouse(SDL_MOUSEBUTTONUP, 360, 640);
  EXPECT_FALSE(app_->share_panel().showing());

  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&e);
  frames(0.5);
  EXPECT_TRUE(engine::popups(w).is_visible("UI-Popup_GameExit"));
  shoot("hud-exit.png");
}

}  // namespace
}  // namespace desktop
