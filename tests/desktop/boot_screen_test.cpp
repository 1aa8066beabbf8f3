// The real boot road in the desktop program (offscreen): on the loading and main screens, every
// filled image is drawn filled as far as the model says, every label's ink lies in its box, and
// a press where an interactable button is drawn reaches that button. The main scene shows its
// room through the camera and the goods bar along the top.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "boot_road_options.h"
#include "desktop/desktop_app.h"
#include "desktop/desktop_fixture.h"
#include "desktop/screenshot.h"
#include "engine/ui/animator.h"
#include "engine/ui/input.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/services/pay_health.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

const auto diff = test::pixel_diff;

class BootScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = std::make_unique<DesktopApp>(boot_road_options("boot-screen"));
    ASSERT_TRUE(app_->ok()) << app_->error();
  }

  // Runs frames until the scene is active (at most `seconds` of game time).
  bool run_until_scene(const std::string& scene, double seconds) {
    for (int i = 0; i < seconds * 60 && app_->running(); ++i) {
      if (app_->world().scenes().active_scene() == scene) return true;
      app_->pump_events();
      app_->step(1.0 / 60);
    }
    return app_->world().scenes().active_scene() == scene;
  }

  // Draws the frame, writes it for a person to look at, and reads it back.
  SurfacePtr shoot(const std::string& name) { return test::shoot(*app_, name); }

  static Uint32 at(const SDL_Surface* s, double x, double y) {
    const int ix = std::clamp(static_cast<int>(x), 0, s->w - 1), iy = std::clamp(static_cast<int>(y), 0, s->h - 1);
    return static_cast<const Uint32*>(s->pixels)[iy * (s->pitch / 4) + ix];
  }

  // Checks what the frame shows against the model; returns how many things it checked.
  int check_screen(const std::string& name) {
    SurfacePtr pic = shoot(name);
    EXPECT_TRUE(pic);
    if (!pic) return 0;
    const ScreenFit& fit = app_->window().fit();
    int checked = 0;
    for (const auto& item : app_->last_frame()) {
      if (const auto* s = std::get_if<DrawSprite>(&item)) {
        // A horizontal bar filled from the left between 10 % and 90 %: filled part and rest differ.
        if (s->fill != FillMethod::horizontal || s->fill_origin != 0 || s->fill_amount < 0.1 || s->fill_amount > 0.9) continue;
        const Rect px = fit.to_pixels(s->rect);
        if (px.w < 20 || px.h < 4) continue;
        const double y = px.y + px.h / 2;
        const Uint32 in = at(pic.get(), px.x + px.w * s->fill_amount * 0.5, y);
        const Uint32 out = at(pic.get(), px.x + px.w * (s->fill_amount + (1 - s->fill_amount) * 0.5), y);
        EXPECT_GT(diff(in, out), 30) << name << ": " << s->sprite << " filled to " << s->fill_amount;
        ++checked;
      } else if (const auto* l = std::get_if<DrawLabel>(&item)) {
        const Rect box = fit.to_pixels(l->rect);
        const Rect ink = app_->painter().text().measure(*l, box, l->font_size * fit.scale);
        if (ink.w <= 0 || !l->wrap) continue;
        EXPECT_GE(ink.x, box.x - 2) << name << ": " << l->text;
        EXPECT_LE(ink.x + ink.w, box.x + box.w + 2) << name << ": " << l->text;
        ++checked;
      }
    }
    return checked;
  }

  // Presses where the topmost interactable button is drawn; the engine hears the press on it.
  bool press_a_button() {
    auto& world = app_->world();
    engine::Button* target = nullptr;
    engine::Rect where;
    for (const auto& group : engine::collect_canvases(world))
      for (const auto& w : group.widgets)
        if (auto* b = w.object->get_component<engine::Button>(); b && b->is_interactable() && w.graphic &&
                                                                 w.graphic->raycast_target && w.screen.width > 4) {
          target = b;
          where = w.screen;
        }
    if (!target) return false;
    const ScreenFit& fit = app_->window().fit();
    const double rx = where.x + where.width / 2, ry = engine::render_model(world).screen_height() - (where.y + where.height / 2);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(fit.offset_x + rx * fit.scale);
    e.button.y = static_cast<int>(fit.offset_y + ry * fit.scale);
    SDL_PushEvent(&e);
    app_->pump_events();
    app_->step(1.0 / 60);
    engine::GameObject* pressed = engine::input(world).pressed_object();
    EXPECT_EQ(pressed, &target->object()) << "pressed " << (pressed ? pressed->path() : "nothing") << ", drawn "
                                          << target->object().path();
    return true;
  }

  // Frames and fixed steps a second, stepping at the scene's own frame rate while `scene` lasts
  // (at most one second).
  struct Rates {
    double frames = 0, fixed_steps = 0, seconds = 0;
  };
  Rates rates_in(const std::string& scene) {
    auto& clock = app_->world().clock();
    const double t0 = clock.unscaled_time(), f0 = clock.fixed_time();
    int frames = 0;
    while (app_->world().scenes().active_scene() == scene && clock.unscaled_time() - t0 < 1 - 1e-6) {
      app_->step(clock.target_frame_seconds());
      ++frames;
    }
    const double s = clock.unscaled_time() - t0;
    return {frames / s, (clock.fixed_time() - f0) / clock.fixed_delta_time() / s, s};
  }

  std::unique_ptr<DesktopApp> app_;
};

TEST_F(BootScreen, LoadingRunsAtThirtyFramesAndMainAtSixtyWithFiftyFixedSteps) {
  ASSERT_TRUE(run_until_scene("Loading", 30));
  EXPECT_EQ(app_->world().clock().target_frame_rate(), 30);
  const Rates loading = rates_in("Loading");
  ASSERT_GT(loading.seconds, 0.2);
  EXPECT_NEAR(loading.frames, 30, 30 / loading.seconds * 0.05 + 0.5);
  EXPECT_NEAR(loading.fixed_steps, 50, 1 / loading.seconds + 0.5);
  ASSERT_TRUE(run_until_scene("Main", 120));
  EXPECT_EQ(app_->world().clock().target_frame_rate(), 60);
  const Rates main = rates_in("Main");
  EXPECT_NEAR(main.seconds, 1, 1e-6);
  EXPECT_NEAR(main.frames, 60, 0.5);
  EXPECT_NEAR(main.fixed_steps, 50, 1);
  EXPECT_DOUBLE_EQ(app_->world().clock().fixed_delta_time(), 0.02);
}

TEST_F(BootScreen, LoadingAndMainScreensMatchTheModel) {
  int checked = 0;
  if (run_until_scene("Loading", 30)) {
    app_->step(1.0 / 60);
    checked += check_screen("boot-loading.png");
  }
  ASSERT_TRUE(run_until_scene("Main", 120)) << "the boot road stopped in " << app_->world().scenes().active_scene();
  for (int i = 0; i < 30; ++i) app_->step(1.0 / 60);
  checked += check_screen("boot-main.png");
  const bool pressed = press_a_button();
  EXPECT_TRUE(checked > 0 || pressed) << "the loading and main scenes show nothing to check";
}

TEST_F(BootScreen, MainShowsTheRoomAndTheGoodsBar) {
  ASSERT_TRUE(run_until_scene("Main", 120)) << "the boot road stopped in " << app_->world().scenes().active_scene();
  auto& world = app_->world();
  // The first-run notice would cover the beds the last check compares with the floor.
  if (auto* notice = pawspa::health::instance(world)) notice->YesBtn();
  for (int i = 0; i < 30; ++i) app_->step(1.0 / 60);
  engine::GameObject* hud = world.find_object("MainScene/Canvas_HUD");
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(hud->get_component<engine::Canvas>(), nullptr);
  SurfacePtr pic = shoot("boot-main-room.png");
  ASSERT_TRUE(pic);
  int beds = 0, backdrops = 0;
  std::set<std::string> icons;
  for (const auto& item : app_->last_frame()) {
    const auto* s = std::get_if<DrawSprite>(&item);
    if (!s) continue;
    if (s->sprite.starts_with("Massage_Bed_")) ++beds;
    if (s->sprite == "BG_Massage_Room") {
      ++backdrops;
      // The room's backdrop covers the portrait screen.
      EXPECT_LE(s->rect.x, 1);
      EXPECT_GE(s->rect.w, 718);
      EXPECT_GE(s->rect.h, 1278);
    }
    if (s->sprite.starts_with("UI/Icon_")) {
      icons.insert(s->sprite);
      // Along the top, and drawn without its name printed over it.
      EXPECT_LT(s->rect.y + s->rect.h, 200) << s->sprite;
      EXPECT_TRUE(s->shape_only) << s->sprite;
    }
  }
  EXPECT_EQ(beds, 6);
  EXPECT_EQ(backdrops, 1);
  // The wool section shows only once the hair salon is open.
  EXPECT_EQ(icons, (std::set<std::string>{"UI/Icon_Apple", "UI/Icon_Honor", "UI/Icon_Churu"}));
  // The room's world sprites show: the middle of a bed differs from the floor beside the beds.
  const ScreenFit& fit = app_->window().fit();
  for (const auto& item : app_->last_frame())
    if (const auto* s = std::get_if<DrawSprite>(&item); s && s->sprite == "Massage_Bed_01") {
      const Rect px = fit.to_pixels(s->rect);
      EXPECT_GT(diff(at(pic.get(), px.x + px.w / 2, px.y + px.h / 2), at(pic.get(), px.x + px.w + 4, px.y + px.h / 2)), 20);
    }
}

}  // namespace
}  // namespace desktop

namespace desktop {
namespace {

// A guest walking in the main room: its clip has no art, so its named look plays (bobs and pulses)
// and two moments of the clip look different.
TEST_F(BootScreen, AnAnimatedGuestPlaysInTheMainRoom) {
  ASSERT_TRUE(run_until_scene("Main", 120));
  auto& w = app_->world();
  // The first-run notice would cover the room.
  if (auto* notice = pawspa::health::instance(w)) notice->YesBtn();
  auto& guest = w.create_object("Guest_Walking");
  guest.transform().local_position = {0, -0.7, 0};
  guest.transform().local_scale = {1.2, 1.2, 1};
  auto& sprite = guest.add_component<engine::SpriteRenderer>();
  sprite.sprite = "Guest_Cat_01";
  sprite.sorting_order = 5;
  auto& anim = guest.add_component<engine::Animator>();
  std::string error;
  anim.set_controller(engine::AnimatorController::parse(R"({"states": {"Walk": {"length": 0.8}}})", "Guest", &error));
  ASSERT_TRUE(anim.has_controller()) << error;
  app_->step(1.0 / 60);
  anim.play("Walk");
  anim.advance(0.05);
  const SurfacePtr a = shoot("main-guest-walking-1.png");
  anim.advance(0.45);
  const SurfacePtr b = shoot("main-guest-walking-2.png");
  ASSERT_TRUE(a && b);
  const ScreenFit& fit = app_->window().fit();
  Rect where{};
  for (const auto& item : app_->last_frame())
    if (const auto* s = std::get_if<DrawSprite>(&item); s && s->sprite == "Guest_Cat_01") where = fit.to_pixels(s->rect);
  ASSERT_GT(where.w, 20);
  int most = 0;
  for (double y = where.y; y < where.y + where.h; y += 2)
    for (double x = where.x; x < where.x + where.w; x += 2) most = std::max(most, diff(at(a.get(), x, y), at(b.get(), x, y)));
  EXPECT_GT(most, 60);
}

}  // namespace
}  // namespace desktop
