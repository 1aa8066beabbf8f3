// The desktop program under SDL's offscreen video driver: what it draws is where the screen
// model puts it, and a tap where a button is drawn presses that button.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "desktop/desktop_app.h"
#include "desktop/screenshot.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// The path holds the process id, so test programs running side by side keep apart. Whatever an
// earlier call with the same name left is deleted first: the fixture asks for "user" before each
// test and gets an empty folder each time, and a second call in one process wipes what the first
// caller wrote.
fs::path scratch(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / ("pawspa-desktop-" + std::to_string(::getpid())) / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Where screenshots go for a person to look at.
fs::path shots_dir() {
  // Relative to the directory the tests are started from, and unlike scratch() it is not emptied,
  // so pictures from earlier runs stay until they are replaced.
  const fs::path d = fs::current_path() / "desktop-shots";
  fs::create_directories(d);
  return d;
}

// A loaded screenshot that owns its surface. `s` is null when loading failed, and w(), h() and
// at() use it unchecked, so tests assert `s` first. The channel shifts hold only for ARGB8888, the
// format load_png converts to.
struct Picture {
  SurfacePtr s;
  int w() const { return s->w; }
  int h() const { return s->h; }
  // The pitch counts bytes and a pixel takes four, so pitch / 4 is the step from row to row, which
  // may be more than the width when rows are padded. The coordinates are not checked against the
  // picture.
  Uint32 at(int x, int y) const { return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x]; }
  static int r(Uint32 p) { return (p >> 16) & 255; }
  static int g(Uint32 p) { return (p >> 8) & 255; }
  static int b(Uint32 p) { return p & 255; }
  // Sum of the three colour differences, 0 to 765, with alpha ignored: 0x102030 against 0x203010
  // gives 16 + 16 + 32 = 64. The blue calls are qualified because the parameter `b` hides the
  // function of that name.
  static int diff(Uint32 a, Uint32 b) { return std::abs(r(a) - r(b)) + std::abs(g(a) - g(b)) + std::abs(Picture::b(a) - Picture::b(b)); }
};

// Reports a bad file with EXPECT, since gtest's ASSERT macros cannot be used in a function that
// returns a value. The caller gets an empty Picture and has to stop there itself.
Picture load_png(const fs::path& p) {
  SurfacePtr raw(IMG_Load(p.c_str()));
  EXPECT_TRUE(raw) << p << ": " << IMG_GetError();
  if (!raw) return {};
  return {SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0))};
}

class DesktopScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    // The 0 keeps a driver already set in the environment, so the tests can be run on another one
    // by hand. Both variables must be set before the app starts SDL's video and audio.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    DesktopOptions o;
    o.width = 540;  // 0.75 of the reference: drawing goes through the fitting
    o.height = 960;
    o.mute = true;
    o.launch.user_dir = scratch("user");
    o.launch.data_dir = PAWSPA_TEST_DATA_DIR "/desktop";
    app_ = std::make_unique<DesktopApp>(o);
    // A fatal failure in SetUp makes gtest skip the test body, so the tests use app_ without
    // checking it again.
    ASSERT_TRUE(app_->ok()) << app_->error();
  }
  // Paints the given list directly, without stepping the game, so a test decides exactly what is
  // on screen. The pixels returned are read back from the written PNG, so saving is tested along
  // with drawing.
  Picture shoot(const DrawList& list, const std::string& name) {
    app_->painter().paint(list, app_->window().fit());
    const fs::path file = shots_dir() / name;
    EXPECT_EQ(save_screenshot(app_->window().renderer(), file), "");
    return load_png(file);
  }
  // Takes a rectangle in reference units, maps it through the same fitting the drawing uses, and
  // clicks its centre. Press and release are both queued before the events are pumped, and the
  // tests look at the result straight after, with no step in between.
  void tap(const Rect& reference) {
    const Rect px = app_->window().fit().to_pixels(reference);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = static_cast<int>(px.x + px.w / 2);
    e.button.y = static_cast<int>(px.y + px.h / 2);
    e.button.windowID = SDL_GetWindowID(app_->window().sdl_window());
    SDL_PushEvent(&e);
    // SDL_PushEvent copies the event, so the same struct serves for the release, at the same point
    // as the press.
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    app_->pump_events();
  }
  std::unique_ptr<DesktopApp> app_;
};

// A loading screen as the designs build it: backdrop, title, bar track with its fill, a label.
DrawList loading_screen(double fill) {
  // Track and fill share one rectangle, with the fill listed after the track, so the part cut off
  // by `fill` shows the track. The loading label must stay the sixth item: the test takes it as
  // screen[5], and std::get would throw on a sprite.
  return {
      DrawSprite{.sprite = "BG_Title", .rect = {0, 0, 720, 1280}},
      DrawSprite{.sprite = "Icon_Cat_Logo", .rect = {210, 300, 300, 300}},
      DrawLabel{.text = "Pawspa", .rect = {60, 620, 600, 120}, .color = {0.35, 0.22, 0.18, 1}, .font_size = 96},
      DrawSprite{.sprite = "Loading_Bar_Back", .rect = {110, 1000, 500, 40}, .tint = {0.55, 0.5, 0.5, 1}},
      DrawSprite{.sprite = "Loading_Bar_Fill", .rect = {110, 1000, 500, 40}, .fill = FillMethod::horizontal, .fill_amount = fill},
      DrawLabel{.text = "Loading <color=#d04040>60%</color> <sprite name=\"Icon_Apple\">", .rect = {110, 1060, 500, 60},
                .font_size = 36},
  };
}

TEST_F(DesktopScreen, LoadingBarAndLabelAreWhereTheModelPutsThem) {
  const DrawList screen = loading_screen(0.6);
  const Picture pic = shoot(screen, "loading.png");
  ASSERT_TRUE(pic.s);
  const ScreenFit& fit = app_->window().fit();
  ASSERT_EQ(pic.w(), 540);
  ASSERT_EQ(pic.h(), 960);

  // Not blank: many colours.
  std::set<Uint32> colours;
  // Every seventh pixel is sampled, and the mask drops the low four bits of each channel, so
  // near-equal shades such as 0x12 and 0x1E count as one colour.
  for (int y = 0; y < pic.h(); y += 7)
    for (int x = 0; x < pic.w(); x += 7) colours.insert(pic.at(x, y) & 0xF0F0F0);
  EXPECT_GT(colours.size(), 40u);

  // The bar: filled up to 60 % of its width, the track after it.
  const Rect bar = fit.to_pixels({110, 1000, 500, 40});
  const int y = static_cast<int>(bar.y + bar.h / 2);
  // At scale 0.75 the bar runs from x = 82.5 over 375 pixels, with its middle row at 765. The
  // reference samples at 30 % and 80 % are then x = 195 and 382, well away from the edge of the
  // fill.
  const Uint32 filled = pic.at(static_cast<int>(bar.x + bar.w * 0.3), y);
  const Uint32 track = pic.at(static_cast<int>(bar.x + bar.w * 0.8), y);
  EXPECT_GT(Picture::diff(filled, track), 60);
  // These two samples close in on the 60 % edge from both sides: 55 % must still look filled and
  // 65 % must already look like track. A fill drawn at 50 % or 70 % fails one of them.
  EXPECT_LT(Picture::diff(pic.at(static_cast<int>(bar.x + bar.w * 0.55), y), filled), 40);
  EXPECT_LT(Picture::diff(pic.at(static_cast<int>(bar.x + bar.w * 0.65), y), track), 40);

  // The label's ink lies inside the label's box, and the box has ink.
  const auto& label = std::get<DrawLabel>(screen[5]);
  const Rect box = fit.to_pixels(label.rect);
  // The font size goes in as window pixels, 36 * 0.75 = 27 here, to match a box that is already in
  // pixels.
  const Rect ink = app_->painter().text().measure(label, box, label.font_size * fit.scale);
  EXPECT_GT(ink.w, box.w * 0.3);
  EXPECT_GE(ink.x, box.x - 1);
  EXPECT_LE(ink.x + ink.w, box.x + box.w + 1);
  const Uint32 ground = pic.at(static_cast<int>(box.x + 2), static_cast<int>(box.y + 2));
  int ink_pixels = 0;
  // Counting inside the measured rectangle ties measuring to drawing: text drawn elsewhere leaves
  // too few pixels that differ from the ground.
  for (int yy = static_cast<int>(ink.y); yy < ink.y + ink.h; ++yy)
    for (int xx = static_cast<int>(ink.x); xx < ink.x + ink.w; ++xx) ink_pixels += Picture::diff(pic.at(xx, yy), ground) > 120;
  EXPECT_GT(ink_pixels, 200);
  // The red run is red somewhere.
  bool red = false;
  for (int yy = static_cast<int>(ink.y); yy < ink.y + ink.h && !red; ++yy)
    for (int xx = static_cast<int>(ink.x); xx < ink.x + ink.w && !red; ++xx) {
      const Uint32 p = pic.at(xx, yy);
      // The markup colour d04040 is 208, 64, 64, so the limits leave room for edge pixels blended
      // with the ground.
      red = Picture::r(p) > 170 && Picture::g(p) < 110 && Picture::b(p) < 110;
    }
  EXPECT_TRUE(red);
}

TEST_F(DesktopScreen, ArtFromDataReplacesTheDrawnLook) {
  // tests/data/desktop/Icon_Test_Art.png is a plain blue square.
  const Picture pic = shoot({DrawSprite{.sprite = "Icon_Test_Art", .rect = {100, 100, 200, 200}},
                             DrawSprite{.sprite = "Icon_Drawn", .rect = {400, 100, 200, 200}}},
                            "art.png");
  ASSERT_TRUE(pic.s);
  const Rect a = app_->window().fit().to_pixels({100, 100, 200, 200});
  // Sampled five pixels in from the corner, not at the centre, so the art has to reach the edges
  // of its rectangle.
  const Uint32 p = pic.at(static_cast<int>(a.x + 5), static_cast<int>(a.y + 5));
  EXPECT_LT(Picture::r(p), 30);
  EXPECT_GT(Picture::b(p), 220);
  // Asked in lower case although the file is Icon_Test_Art.png: finding art must not depend on
  // case.
  EXPECT_TRUE(app_->painter().sprites().has_art("icon_test_art"));
  EXPECT_FALSE(app_->painter().sprites().has_art("Icon_Drawn"));
}

// A room as the main scene shows it: things of different kinds look different at a glance.
TEST_F(DesktopScreen, RoomThingsCanBeToldApart) {
  const char* const things[] = {"Guest_Cat_01", "Guest_Cat_02", "Staff_Massage_01", "Massage_Bed_01", "Rest_Cushion_01",
                                "Drop_Apple",   "Drop_Wool",    "Drop_Churu",       "Drop_Honor",     "Trash_01",
                                "Hair_Chair_01", "Btn_Store",   "Btn_Staff",        "Btn_Option",     "Icon_Time"};
  DrawList room{DrawSprite{.sprite = "BG_Massage_Room", .rect = {0, 0, 720, 1280}},
                DrawSprite{.sprite = "UI_TopBar_Panel", .rect = {0, 0, 720, 110}},
                DrawSprite{.sprite = "Icon_Apple", .rect = {20, 25, 60, 60}},
                DrawLabel{.text = "12,345", .rect = {90, 25, 200, 60}, .font_size = 40, .h_align = HAlign::left},
                DrawSprite{.sprite = "Icon_Time", .rect = {560, 20, 70, 70}, .fill = FillMethod::radial360, .fill_amount = 0.7,
                           .fill_origin = 2}};
  std::vector<Rect> cells;
  for (int i = 0; i < 15; ++i) {
    // Three columns and five rows, with i / 3 as an integer division: i = 4 lands at x 270, y 400.
    // The last cell, i = 14, ends at x 670, y 1170, so it and its caption stay inside 720 x 1280.
    const Rect r{40.0 + (i % 3) * 230, 200.0 + (i / 3) * 200, 170, 170};
    cells.push_back(r);
    room.push_back(DrawSprite{.sprite = things[i], .rect = r});
    room.push_back(DrawLabel{.text = things[i], .rect = {r.x - 30, r.y + 172, r.w + 60, 24}, .font_size = 18});
  }
  const Picture pic = shoot(room, "room.png");
  ASSERT_TRUE(pic.s);
  const ScreenFit& fit = app_->window().fit();
  // Each thing's middle band differs from the room's ground and from most other things.
  auto signature = [&](const Rect& r) {
    const Rect p = fit.to_pixels(r);
    std::vector<Uint32> v;
    // Seven points at eighths of the width, all at 30 % of the height.
    for (int k = 1; k < 8; ++k) v.push_back(pic.at(static_cast<int>(p.x + p.w * k / 8), static_cast<int>(p.y + p.h * 0.3)));
    return v;
  };
  int distinct_pairs = 0, pairs = 0;
  for (std::size_t a = 0; a < cells.size(); ++a)
    for (std::size_t b = a + 1; b < cells.size(); ++b, ++pairs) {
      const auto sa = signature(cells[a]), sb = signature(cells[b]);
      int d = 0;
      for (std::size_t k = 0; k < sa.size(); ++k) d += Picture::diff(sa[k], sb[k]);
      distinct_pairs += d > 150;
    }
  // 15 things make 105 pairs, and 105 * 9 / 10 is 94 in integers, so at least 95 pairs must
  // differ: up to ten may look alike. A pair differs when its seven samples add up to more than
  // 150, about 21 a sample.
  EXPECT_GT(distinct_pairs, pairs * 9 / 10);
}

TEST_F(DesktopScreen, LabelsUseTheFontTheirResourceMapsTo) {
  FontBook& fonts = app_->painter().fonts();
  const auto mapped = fonts.chain("TMP_Fonts/Test_KR SDF", "en", 24);
  ASSERT_FALSE(mapped.empty());
  EXPECT_STREQ(TTF_FontFaceFamilyName(mapped.front()), "Noto Sans CJK KR");  // the missing file is skipped
  // A font resource with no mapping must still get a usable chain, headed by the default font.
  const auto unmapped = fonts.chain("TMP_Fonts/Unknown", "en", 24);
  ASSERT_FALSE(unmapped.empty());
  EXPECT_STREQ(TTF_FontFaceFamilyName(unmapped.front()), "Noto Sans");
  // Hangul, Han and Kana in a Latin label still get ink from the fallbacks.
  const DrawLabel mixed{.text = "\uC2A4\uD30C \u732B \u30CD\u30B3", .rect = {60, 200, 600, 100}, .font_size = 48};
  const Picture pic = shoot({mixed}, "cjk.png");
  ASSERT_TRUE(pic.s);
  const Rect box = app_->window().fit().to_pixels(mixed.rect);
  int ink = 0;
  for (int y = static_cast<int>(box.y); y < box.y + box.h; ++y)
    for (int x = static_cast<int>(box.x); x < box.x + box.w; ++x) ink += Picture::r(pic.at(x, y)) < 120;
  EXPECT_GT(ink, 300);
}

TEST_F(DesktopScreen, LongLabelsWrapInsideTheirBox) {
  struct Case {
    const char* text;
    HAlign align;
  };
  // The texts cover breaks at spaces, words held together, Korean with spaces and Japanese with
  // none, while the alignments push lines against either side of the box.
  const Case cases[] = {{"A cat waits in the hair salon for a shampoo and a perm", HAlign::center},
                        // No-break spaces keep the words together: the line breaks between letters.
                        {"A\u00A0cat\u00A0waits\u00A0in\u00A0the\u00A0hair\u00A0salon\u00A0for\u00A0a\u00A0perm", HAlign::left},
                        {"\uBBF8\uC6A9\uC2E4\uC5D0\uC11C \uC190\uB2D8\uC774 \uAE30\uB2E4\uB9AC\uACE0 \uC788\uC5B4\uC694 \uC0F4\uD478\uC640 \uD30C\uB9C8", HAlign::left},
                        {"\u9AEA\u306E\u30B5\u30ED\u30F3\u3067\u732B\u304C\u5F85\u3063\u3066\u3044\u307E\u3059\u30B7\u30E3\u30F3\u30D7\u30FC", HAlign::right}};
  const ScreenFit& fit = app_->window().fit();
  for (const auto& c : cases) {
    const DrawLabel l{.text = c.text, .rect = {160, 400, 400, 300}, .font_size = 40, .h_align = c.align};
    const Rect box = fit.to_pixels(l.rect);
    const Rect ink = app_->painter().text().measure(l, box, l.font_size * fit.scale);
    EXPECT_GE(ink.x, box.x - 1) << c.text;
    EXPECT_LE(ink.x + ink.w, box.x + box.w + 1) << c.text;
    // The font is 30 pixels here, so the ink must be taller than 45.
    EXPECT_GT(ink.h, 40 * fit.scale * 1.5) << c.text << ": wraps onto more than one line";
  }
}

TEST_F(DesktopScreen, TapOnADrawnButtonPressesIt) {
  auto* ads = app_->world().service<platform::RewardedAdPresenter>();
  ASSERT_NE(ads, nullptr);
  std::vector<platform::RewardedAdOutcome> outcomes;
  ads->show("Boost", [&](platform::RewardedAdOutcome o) { outcomes.push_back(o); });
  // One step and one paint put the panel into last_frame(), which shoot() then draws again for the
  // picture.
  app_->step(1.0 / 60);
  app_->paint();
  const Picture pic = shoot(app_->last_frame(), "ad-panel.png");
  ASSERT_TRUE(pic.s);
  // The button is drawn where the panel says it is: its centre differs from the dimmed ground.
  const Rect btn = app_->window().fit().to_pixels(RewardedAdPanel::watched_rect());
  EXPECT_GT(Picture::diff(pic.at(static_cast<int>(btn.x + btn.w / 2), static_cast<int>(btn.y + btn.h / 2)),
                          pic.at(static_cast<int>(btn.x - 30), static_cast<int>(btn.y - 300))), 40);

  tap({0, 0, 40, 40});  // outside both buttons: nothing
  EXPECT_TRUE(outcomes.empty());
  tap(RewardedAdPanel::watched_rect());
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0], platform::RewardedAdOutcome::watched);
  EXPECT_FALSE(ads->showing());

  // The presenter can be shown again after an outcome. No frame is drawn this time, so the tap
  // must work from the panel's rectangles alone, and a count of two shows the first callback did
  // not run again.
  ads->show("Repick", [&](platform::RewardedAdOutcome o) { outcomes.push_back(o); });
  tap(RewardedAdPanel::closed_rect());
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_EQ(outcomes[1], platform::RewardedAdOutcome::closed);
}

TEST_F(DesktopScreen, ClosingTheWindowQuitsTheGame) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  app_->pump_events();
  EXPECT_FALSE(app_->running());
  EXPECT_TRUE(app_->world().quit_requested());
}

TEST(DesktopProgram, WritesAScreenshotWithoutADisplay) {
  const fs::path dir = scratch("program");
  const fs::path shot = shots_dir() / "program.png";
  // Removed first, so a picture left by an earlier run cannot pass for this one's.
  fs::remove(shot);
  const std::string cmd = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '") + PAWSPA_DESKTOP_BIN +
                          "' --geometry 360x640 --mute --user-dir '" + (dir / "user").string() + "' --screenshot '" +
                          shot.string() + "' --after 0.3 > '" + (dir / "out.txt").string() + "' 2>&1";
  // std::system returns a wait status, which is 0 only for a normal exit with code 0.
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  const Picture pic = load_png(shot);
  ASSERT_TRUE(pic.s);
  EXPECT_EQ(pic.w(), 360);
  EXPECT_EQ(pic.h(), 640);
  // The exit code sits in the second byte of the wait status: exit 2 comes back as 0x0200, and
  // shifting by 8 gives 2.
  EXPECT_EQ(std::system(("'" + std::string(PAWSPA_DESKTOP_BIN) + "' --bogus > /dev/null 2>&1").c_str()) >> 8, 2);
  // A driver command the game does not know stops the program before it starts.
  const std::string bad = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '") + PAWSPA_DESKTOP_BIN +
                          "' --mute --user-dir '" + (dir / "user").string() + "' --command 'fly away' > '" +
                          (dir / "bad.txt").string() + "' 2>&1";
  // Code 1, not the 2 of an unknown option, so the two kinds of refusal can be told apart.
  EXPECT_EQ(std::system(bad.c_str()) >> 8, 1);
}

}  // namespace
}  // namespace desktop
