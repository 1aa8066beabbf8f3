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

#include "desktop/desktop_app.h"
#include "desktop/screenshot.h"
#include "engine/ui/input.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

int diff(Uint32 a, Uint32 b) {
  auto c = [](Uint32 p, int s) { return static_cast<int>((p >> s) & 255); };
  return std::abs(c(a, 16) - c(b, 16)) + std::abs(c(a, 8) - c(b, 8)) + std::abs(c(a, 0) - c(b, 0));
}

class BootScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    DesktopOptions o;
    o.width = 540;
    o.height = 960;
    o.mute = true;
    o.launch.user_dir = fs::temp_directory_path() / ("pawspa-boot-screen-" + std::to_string(::getpid()));
    fs::remove_all(o.launch.user_dir);
    // A virtual clock east of the consent zone: the road runs without waiting for a consent.
    o.launch.virtual_clock = true;
    o.launch.clock_start = engine::DateTime::from_civil_or_min({2025, 1, 1, 9, 0, 0, 0});
    o.launch.utc_offset_minutes = 9 * 60;
    app_ = std::make_unique<DesktopApp>(o);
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
  SurfacePtr shoot(const std::string& name) {
    app_->paint();
    fs::create_directories("desktop-shots");
    const fs::path file = fs::path("desktop-shots") / name;
    EXPECT_EQ(save_screenshot(app_->window().renderer(), file), "");
    SurfacePtr raw(IMG_Load(file.c_str()));
    return raw ? SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0)) : nullptr;
  }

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

  std::unique_ptr<DesktopApp> app_;
};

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
  for (int i = 0; i < 30; ++i) app_->step(1.0 / 60);
  auto& world = app_->world();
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
      EXPECT_GT(diff(at(pic.get(), px.x + px.w / 2, px.y + px.h / 4), at(pic.get(), px.x + px.w + 4, px.y + px.h / 2)), 20);
    }
}

}  // namespace
}  // namespace desktop
