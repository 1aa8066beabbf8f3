// The desktop program draws the engine's screen model where the model puts it, and a tap on a
// drawn button presses that button through the engine's input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "desktop/desktop_app.h"
#include "desktop/screenshot.h"
#include "engine/storage/png_writer.h"
#include "engine/ui/input.h"
#include "engine/ui/picture_store.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// Runs a whole DesktopApp on an offscreen window and checks both directions between the engine and
// SDL. Widgets added to the world come out as items of the last frame and as pixels, and pushed
// SDL events come out as clicks, keys and swipes in the engine's input. The fixture gives each of
// its tests a new app with the same small canvas, already stepped and painted once. After that the
// order matters: events are pumped before a step, and widgets added later need another step and
// paint before they can be looked up.
class ModelScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    // The 0 keeps a driver already chosen in the environment. Both variables must be set before
    // the app is built, since SDL reads them when it starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    DesktopOptions o;
    o.width = 360;  // half the reference: the model is fitted into the window
    o.height = 640;
    o.mute = true;
    // The process id keeps test processes that run side by side out of each other's user folder.
    o.launch.user_dir = fs::temp_directory_path() / ("pawspa-model-" + std::to_string(::getpid()));
    o.launch.data_dir = PAWSPA_TEST_DATA_DIR "/desktop";
    app_ = std::make_unique<DesktopApp>(o);
    ASSERT_TRUE(app_->ok()) << app_->error();
    build_screen();
    app_->step(1.0 / 60);
    app_->paint();
  }

  // A canvas on the 1080 x 1920 design: a bar filled to 60 %, a label under it, a button.
  void build_screen() {
    auto& w = app_->world();
    auto& root = w.create_object("TestCanvas");
    // The app goes on loading its own scenes while the tests step it, and the canvas must outlive
    // those changes.
    root.keep_across_scenes();
    root.add_component<engine::Canvas>().sorting_order = 100;
    // Positions are offsets from the middle of the canvas with y upwards, so the bar at -500 lies
    // below the middle and the button at 300 above it.
    auto widget = [&](const char* name, engine::Vec2 pos, engine::Vec2 size) -> engine::GameObject& {
      auto& o = w.create_object(name, &root);
      auto& rt = o.add_component<engine::RectTransform>();
      rt.size = size;
      rt.set_anchored_position(pos);
      return o;
    };
    auto& bar = widget("Bar", {0, -500}, {800, 60}).add_component<engine::Image>();
    bar.sprite = "Loading_Bar_Fill";
    bar.fill_method = engine::FillMethod::horizontal;
    bar.set_fill_amount(0.6);
    auto& label = widget("Label", {0, -600}, {800, 100}).add_component<engine::Label>();
    label.rich = true;
    label.color = {0.2, 0.15, 0.1, 1};
    label.font_size = 48;
    label.set_text("Loading <color=#e02020>60%</color>");
    auto& btn = widget("Btn_Start", {0, 300}, {400, 140});
    btn.add_component<engine::Image>().sprite = "Btn_Start";
    // The handler keeps a pointer to the fixture, which owns the app and so outlives the button.
    btn.add_component<engine::Button>().on_click.add([this] { ++clicks_; });
  }

  // The drawn item for a sprite or label text.
  const DrawSprite* sprite(const std::string& name) const {
    // Only sprites are compared and the first match wins. The pointer leads into the app's frame,
    // so look the item up again after painting.
    for (const auto& i : app_->last_frame())
      if (const auto* s = std::get_if<DrawSprite>(&i); s && s->sprite == name) return s;
    return nullptr;
  }

  // The pixel at the middle of a drawn sprite in a frame read back as ARGB.
  Uint32 centre_pixel(const SDL_Surface& shot, const std::string& name) const {
    const DrawSprite* s = sprite(name);
    // ASSERT_NE cannot be used in a function that returns a value, so the null case is reported
    // here and left by hand on the next line.
    EXPECT_NE(s, nullptr) << name;
    if (!s) return Uint32{0};
    const Rect px = app_->window().fit().to_pixels(s->rect);
    // The pitch is in bytes, and a quarter of it is the row length in pixels. A widget at (-200,
    // 700) has its middle at pixel (113, 86), which is index 86 * 360 + 113 = 31073 when the pitch
    // is 1440.
    return static_cast<const Uint32*>(shot.pixels)[static_cast<int>(px.y + px.h / 2) * (shot.pitch / 4) +
                                                     static_cast<int>(px.x + px.w / 2)];
  }

  void tap_at(double rx, double ry) {
    const ScreenFit& fit = app_->window().fit();
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(fit.offset_x + rx * fit.scale);
    e.button.y = static_cast<int>(fit.offset_y + ry * fit.scale);
    SDL_PushEvent(&e);
    // SDL_PushEvent copies the event, so the same one can be sent again with another type. Press
    // and release reach the app in a single pump, and that must still count as a click.
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    app_->pump_events();
    app_->step(1.0 / 60);
  }

  std::unique_ptr<DesktopApp> app_;
  int clicks_ = 0;
};

TEST_F(ModelScreen, WidgetsAreDrawnWhereTheModelPutsThem) {
  // The design is 1080 x 1920; the reference screen 720 x 1280 (two thirds), y down.
  const DrawSprite* bar = sprite("Loading_Bar_Fill");
  ASSERT_NE(bar, nullptr);
  EXPECT_NEAR(bar->rect.w, 800 * 2.0 / 3, 0.5);
  EXPECT_NEAR(bar->rect.x, 360 - bar->rect.w / 2, 0.5);
  // The model's y points up and the drawn y down, so -500 becomes 640 + 333.3 = 973.3.
  EXPECT_NEAR(bar->rect.y + bar->rect.h / 2, 640 + 500 * 2.0 / 3, 0.5);
  EXPECT_EQ(bar->fill, FillMethod::horizontal);
  EXPECT_DOUBLE_EQ(bar->fill_amount, 0.6);
  const DrawLabel* label = nullptr;
  // The loop has no break, so the last label in the frame is the one checked.
  for (const auto& i : app_->last_frame())
    if (const auto* l = std::get_if<DrawLabel>(&i)) label = l;
  ASSERT_NE(label, nullptr);
  ASSERT_EQ(label->pieces.size(), 2u);
  EXPECT_EQ(label->pieces[1].text, "60%");
  // The tag's red, e0, is 224 of 255 or about 0.88, well above the label's own 0.2.
  EXPECT_GT(label->pieces[1].color.r, 0.8);
  // Font sizes shrink with the design as well: 48 * 2 / 3 = 32.
  EXPECT_NEAR(label->font_size, 32, 0.01);
  fs::create_directories("desktop-shots");
  // The result is an error text, empty when the file was written.
  EXPECT_EQ(save_screenshot(app_->window().renderer(), "desktop-shots/model.png"), "");
}

TEST_F(ModelScreen, TapOnTheDrawnButtonClicksIt) {
  // tap_at steps the app but does not paint, and the test relies on this item staying in place
  // between the taps.
  const DrawSprite* btn = sprite("Btn_Start");
  ASSERT_NE(btn, nullptr);
  tap_at(btn->rect.x + btn->rect.w / 2, btn->rect.y + btn->rect.h / 2);
  EXPECT_EQ(clicks_, 1);
  // At half scale 20 units are 10 pixels, enough to be clearly off the button after rounding down
  // to whole pixels.
  tap_at(btn->rect.x - 20, btn->rect.y + btn->rect.h / 2);  // beside it
  EXPECT_EQ(clicks_, 1);
  tap_at(btn->rect.x + 5, btn->rect.y + btn->rect.h - 5);  // inside, near a corner
  EXPECT_EQ(clicks_, 2);
}

TEST_F(ModelScreen, PicturesComeFromTheirSpriteSetsImage) {
  // Art/Sheet.png: its upper half red, its lower half green; sources count from the lower left.
  auto& root = *app_->world().find_object("TestCanvas");
  auto add = [&](const char* sprite, double x) {
    auto& o = app_->world().create_object(sprite, &root);
    auto& rt = o.add_component<engine::RectTransform>();
    rt.size = {200, 200};
    rt.set_anchored_position({x, 700});
    auto& img = o.add_component<engine::Image>();
    img.sprite = sprite;
    img.sprite_set = "Art/TestSet";
  };
  add("Sheet_Low", -200);
  add("Sheet_High", 200);
  // The frame painted in SetUp is older than these two widgets.
  app_->step(1.0 / 60);
  app_->paint();
  // The surface has the window's size and the same pixel format as the read below, so the shifts
  // further down pick the right channels: red at bit 16, green at bit 8.
  const SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_ARGB8888));
  ASSERT_EQ(SDL_RenderReadPixels(app_->window().renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch), 0);
  auto pixel = [&](const char* sprite) { return centre_pixel(*shot, sprite); };
  // If sources were counted from the top, the two colours would change places.
  const Uint32 low = pixel("Sheet_Low"), high = pixel("Sheet_High");
  EXPECT_GT((low >> 8) & 255, 150u) << std::hex << low;  // green
  EXPECT_LT((low >> 16) & 255, 80u) << std::hex << low;
  EXPECT_GT((high >> 16) & 255, 150u) << std::hex << high;  // red
  EXPECT_LT((high >> 8) & 255, 80u) << std::hex << high;
}

TEST_F(ModelScreen, KeysReachTheEngineByName) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_c;
  SDL_PushEvent(&e);
  app_->pump_events();
  app_->step(1.0 / 60);
  // The lower-case SDL key code arrives under the upper-case name. In the step of the press the
  // key both went down and is held; after the release it is no longer held.
  EXPECT_TRUE(engine::input(app_->world()).key_went_down("C"));
  EXPECT_TRUE(engine::input(app_->world()).key_held("C"));
  e.type = SDL_KEYUP;
  SDL_PushEvent(&e);
  app_->pump_events();
  app_->step(1.0 / 60);
  EXPECT_FALSE(engine::input(app_->world()).key_held("C"));
}

TEST_F(ModelScreen, ADragIsASwipe) {
  struct Case {
    double dx, dy;
    const char* dir;
  };
  // The second and third rows drift a little sideways, and the longer axis must still decide. The
  // third ends at y = 200 - 300 = -100, above the window, and still has to count as a swipe.
  const Case cases[] = {{300, 0, "E"}, {-300, 20, "W"}, {10, -300, "N"}, {0, 300, "S"}};  // y grows downwards on screen
  const ScreenFit& fit = app_->window().fit();
  for (const auto& c : cases) {
    auto send = [&](Uint32 type, double rx, double ry) {
      SDL_Event e{};
      e.type = type;
      const int x = static_cast<int>(fit.offset_x + rx * fit.scale), y = static_cast<int>(fit.offset_y + ry * fit.scale);
      // Motion and button data are different members of the event union, so each kind fills its
      // own. The state mask says that the left button is down during the move.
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
    };
    send(SDL_MOUSEBUTTONDOWN, 360, 200);
    send(SDL_MOUSEMOTION, 360 + c.dx / 2, 200 + c.dy / 2);
    send(SDL_MOUSEBUTTONUP, 360 + c.dx, 200 + c.dy);
    // The whole drag is queued first, so press, move and release are handled in one pump and one
    // step.
    app_->pump_events();
    app_->step(1.0 / 60);
    EXPECT_EQ(engine::input(app_->world()).last_swipe(), c.dir) << c.dx << "," << c.dy;
  }
}

// A release must go where its press went. If the panel opened in between took it, the engine would
// go on believing that the pointer is held.
TEST_F(ModelScreen, APressEndsInTheGameWhenTheAdPanelOpensMeanwhile) {
  const ScreenFit& fit = app_->window().fit();
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = static_cast<int>(fit.offset_x + 100 * fit.scale);
  e.button.y = static_cast<int>(fit.offset_y + 100 * fit.scale);
  SDL_PushEvent(&e);
  app_->pump_events();
  app_->step(1.0 / 60);
  // The press has to be in the game before the panel opens, or the rest would prove nothing.
  ASSERT_TRUE(engine::input(app_->world()).pointer_held());
  int answers = 0;
  app_->ad_panel().show("Boost", [&](platform::RewardedAdOutcome) { ++answers; });
  e.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&e);
  app_->pump_events();
  app_->step(1.0 / 60);
  EXPECT_FALSE(engine::input(app_->world()).pointer_held());
  // The release must not act on the panel either: no answer is given and it stays open.
  EXPECT_EQ(answers, 0);
  EXPECT_TRUE(app_->ad_panel().showing());
}

// A 9:16 window and a 9:20 one (a 1080 x 2400 phone's shape): the world's screen takes the
// window's shape, with no bars, and the safe area follows it.
TEST(ModelScreenSafeArea, TheWorldHearsTheScreenAndTheSafeArea) {
  // This test does not use the fixture, so it has to choose the drivers itself before building its
  // apps.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  struct Case {
    int w, h, screen_h;
  };
  for (const Case c : {Case{360, 640, 1280}, Case{540, 1200, 1600}}) {
    DesktopOptions o;
    o.width = c.w;
    o.height = c.h;
    o.mute = true;
    o.safe_top = 88;
    o.safe_bottom = 34;
    o.launch.user_dir = fs::temp_directory_path() / ("pawspa-safe-" + std::to_string(::getpid()));
    o.launch.data_dir = PAWSPA_TEST_DATA_DIR "/desktop";
    DesktopApp app(o);
    ASSERT_TRUE(app.ok()) << app.error();
    const auto& model = engine::render_model(app.world());
    EXPECT_EQ(model.screen_width(), kReferenceWidth);
    // The 540 x 1200 window has a scale of 0.75, and 1200 / 0.75 gives 1600 units.
    EXPECT_EQ(model.screen_height(), c.screen_h);
    // The engine counts y from the bottom, so the area starts at the bottom inset, 34, and loses
    // both insets in height: 1280 - 88 - 34 = 1158, and 1478 for the taller screen.
    EXPECT_EQ(model.safe_area(), (engine::Rect{0, 34, 720, c.screen_h - 88.0 - 34}));
    EXPECT_DOUBLE_EQ(app.window().fit().offset_y, 0) << "no bars above and below";
  }
}

TEST_F(ModelScreen, DownloadedPicturesAreDecodedFromMemoryAndABrokenOneShowsTheFallback) {
  std::vector<std::uint8_t> red(16 * 16 * 3);
  // Three bytes make a pixel, so setting every third one gives red 230 and leaves green and blue
  // at 0.
  for (std::size_t i = 0; i < red.size(); i += 3) red[i] = 230;
  std::vector<std::uint8_t> png;
  ASSERT_TRUE(engine::encode_png({red, 16, 16, engine::PixelFormat::rgb}, png));
  auto& store = engine::picture_store(app_->world());
  const auto good = store.add(std::string(png.begin(), png.end()));
  std::string broken(png.begin(), png.end());
  // A PNG's signature and header chunk take the first 33 bytes, so the size can still be read
  // while the picture data is ruined.
  for (std::size_t i = 40; i < broken.size(); ++i) broken[i] = 'x';  // a right header over wrong data
  const auto bad = store.add(broken);
  // The store hands out a key for the broken picture too; the failure only shows when it is drawn.
  // The keys serve as sprite names below.
  ASSERT_TRUE(good && bad);
  auto& root = *app_->world().find_object("TestCanvas");
  auto add = [&](const std::string& key, double x) {
    auto& o = app_->world().create_object(key, &root);
    auto& rt = o.add_component<engine::RectTransform>();
    rt.size = {200, 200};
    rt.set_anchored_position({x, 700});
    o.add_component<engine::Image>().sprite = key;
  };
  add(*good, -200);
  add(*bad, 200);
  app_->step(1.0 / 60);
  app_->paint();
  const SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_ARGB8888));
  ASSERT_EQ(SDL_RenderReadPixels(app_->window().renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch), 0);
  auto pixel = [&](const std::string& key) { return centre_pixel(*shot, key); };
  const Uint32 shown = pixel(*good), fallback = pixel(*bad);
  EXPECT_GT((shown >> 16) & 255, 200u) << std::hex << shown;
  EXPECT_LT((shown >> 8) & 255, 40u) << std::hex << shown;
  // Only a difference is asked for, so the fallback's colour may change without breaking this
  // test.
  EXPECT_NE(fallback, shown) << "the broken picture is not shown as the good one";
}

}  // namespace
}  // namespace desktop
