// Widgets in the window (SDL's offscreen video driver): the mouse wheel and drags scroll a list,
// masks clip what they hide, input fields take typed and composed text, and animated sprites,
// particle emitters and lights show on screen.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "desktop/desktop_app.h"
#include "desktop/desktop_fixture.h"
#include "desktop/screenshot.h"
#include "engine/ui/animator.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

const auto diff = test::pixel_diff;

// Both anchors are set to the same point, so the rect does not stretch with its parent and `size`
// is its full width and height. The defaults centre it on the parent. It adds a new RectTransform,
// so call it once per object.
engine::RectTransform& rect_of(engine::GameObject& o, engine::Vec2 size, engine::Vec2 anchor = {0.5, 0.5},
                               engine::Vec2 pivot = {0.5, 0.5}) {
  auto& rt = o.add_component<engine::RectTransform>();
  rt.anchor_min = rt.anchor_max = anchor;
  rt.pivot = pivot;
  rt.size = size;
  return rt;
}

// Shared ground for the widget tests: a real app on the offscreen driver, with one canvas on top
// that the tests fill. Input goes in as SDL events in reference coordinates and results are read
// from the engine objects or from screenshot pixels, so the whole path from window to widget is
// exercised.
class Widgets : public ::testing::Test {
 protected:
  void SetUp() override {
    // 540 x 960 has the shape of the 720 x 1280 reference at three quarters of its size, so one
    // reference unit is 0.75 window pixels.
    DesktopOptions o = test::offscreen_options("widgets", 540, 960);
    o.launch.data_dir = PAWSPA_TEST_DATA_DIR "/desktop";
    app_ = std::make_unique<DesktopApp>(o);
    ASSERT_TRUE(app_->ok()) << app_->error();
    auto& w = app_->world();
    canvas_ = &w.create_object("Widgets");
    canvas_->keep_across_scenes();  // the boot road may change scenes meanwhile
    auto& c = canvas_->add_component<engine::Canvas>();
    c.sorting_order = 500;
    // The helpers below assume this resolution: window_at scales from it and tap flips y with its
    // height of 1280.
    c.reference_resolution = {720, 1280};
    rect_of(*canvas_, {720, 1280});
  }

  // A list of 40 rows of 100 units in a 400 x 400 masked view in the middle of the screen
  // (screen y 440..840); each row is a button, row 4 (just below the view) holds a nested canvas.
  void make_list() {
    auto& w = app_->world();
    auto& view = w.create_object("View", canvas_);
    rect_of(view, {400, 400});
    view.add_component<engine::Image>().color = {0.9, 0.9, 0.9, 1};
    view.add_component<engine::RectMask>();
    scroll_ = &view.add_component<engine::ScrollView>();
    auto& content = w.create_object("Content", &view);
    // Anchor and pivot are both the top-left corner, so a local y of 0 means scrolled to the top.
    // 4000 units of content in a 400-unit view leave 3600 units to scroll.
    rect_of(content, {400, 4000}, {0, 1}, {0, 1});
    scroll_->content = &content;
    for (int i = 0; i < 40; ++i) {
      auto& row = w.create_object("Row" + std::to_string(i), &content);
      rect_of(row, {400, 96}, {0, 1}, {0, 1});
      // Engine y points up, so rows go down by negative offsets: row 4 starts at -400, exactly the
      // view's lower edge. Rows are 96 high on a step of 100, which leaves a gap of 4.
      row.transform().local_position = {0, -100.0 * i, 0};
      // Rows alternate red (even) and blue (odd), both far from the background, so the pixel
      // checks can tell a row from bare ground.
      row.add_component<engine::Image>().color = i % 2 ? engine::Color{0.1, 0.2, 0.9, 1} : engine::Color{0.9, 0.1, 0.1, 1};
      // `i` is captured by value, so each button reports its own row number.
      row.add_component<engine::Button>().on_click.add([this, i] { clicked_.push_back(i); });
      if (i == 4) {
        auto& nested = w.create_object("Badge", &row);
        rect_of(nested, {80, 80});
        // With its own sorting the badge is not simply drawn as part of the row's canvas; this is
        // the case where a mask on an ancestor could fail to clip it.
        nested.add_component<engine::Canvas>().override_sorting = true;
        nested.add_component<engine::Image>().color = {0.1, 0.8, 0.1, 1};
      }
    }
    app_->step(1.0 / 60);
  }

  // A window pixel for a reference point (720 x 1280, y down).
  SDL_Point window_at(double x, double y) const {
    // The casts drop the fraction, so a point can be off by just under one window pixel, about
    // 1.33 reference units. Tests comparing distances need at least that much tolerance.
    const ScreenFit& fit = app_->window().fit();
    return {static_cast<int>(fit.offset_x + x * fit.scale), static_cast<int>(fit.offset_y + y * fit.scale)};
  }
  // Hands an event to the window as SDL would, then runs a frame.
  void send(const SDL_Event& e) {
    // SDL_PushEvent takes a non-const pointer, hence the copy. Each event gets a frame of its own,
    // so a press and its release never fall into the same frame.
    SDL_Event copy = e;
    SDL_PushEvent(&copy);
    app_->pump_events();
    app_->step(1.0 / 60);
  }
  void mouse(Uint32 type, double x, double y) { send(mouse_event(type, window_at(x, y))); }
  void wheel(double notches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // The pointer is put at the screen's centre, inside the list's view, so that the list is what
    // the wheel acts on.
    e.wheel.mouseX = window_at(360, 640).x;
    e.wheel.mouseY = window_at(360, 640).y;
    // SDL carries whole notches in `y` and the fractional amount in `preciseY`. Both are filled so
    // they agree; a fraction passed in would survive only in `preciseY`.
    e.wheel.y = static_cast<Sint32>(notches);
    e.wheel.preciseY = static_cast<float>(notches);
    send(e);
  }
  void text_event(Uint32 type, const char* text) {
    SDL_Event e{};
    e.type = type;
    // Typed and composed text sit in different members of the event union, so the type picks the
    // buffer. Any type other than SDL_TEXTINPUT is written as a composition. SDL_strlcpy cuts text
    // that does not fit the fixed array.
    if (type == SDL_TEXTINPUT) SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    else SDL_strlcpy(e.edit.text, text, sizeof e.edit.text);
    send(e);
  }
  // Sends key down and key up as two events, so a key takes two frames. Only the key symbol is
  // filled in; scancode and modifiers stay zero.
  void key(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    send(e);
    e.type = SDL_KEYUP;
    send(e);
  }
  // Zero at the top of the list, growing as the content moves up.
  double content_offset() const { return scroll_->content->transform().local_position.y; }

  SurfacePtr shoot(const std::string& name) { return test::shoot(*app_, name); }
  // A press and release in the middle of a UI object.
  void tap(const engine::GameObject& o) {
    const engine::Rect r = o.get_component<engine::RectTransform>()->screen_rect();
    // screen_rect has y pointing up while window_at takes y down, so the centre is flipped. A
    // field 80 high anchored 300 above the middle spans 900 to 980, and its centre at 940 becomes
    // y 340.
    const double x = r.x + r.width / 2, y = 1280 - (r.y + r.height / 2);
    mouse(SDL_MOUSEBUTTONDOWN, x, y);
    mouse(SDL_MOUSEBUTTONUP, x, y);
  }
  // Reads a pixel at a reference point. The row stride comes from the pitch, which may be wider
  // than the picture, and the division by 4 requires 32-bit pixels. Points outside the picture
  // read its nearest edge pixel.
  Uint32 at(const SurfacePtr& s, double x, double y) const {
    const SDL_Point p = window_at(x, y);
    return static_cast<const Uint32*>(s->pixels)[std::clamp(p.y, 0, s->h - 1) * (s->pitch / 4) + std::clamp(p.x, 0, s->w - 1)];
  }

  std::unique_ptr<DesktopApp> app_;
  engine::GameObject* canvas_ = nullptr;
  // Null until make_list runs; content_offset and the scrolling tests need that call first.
  engine::ScrollView* scroll_ = nullptr;
  std::vector<int> clicked_;
};

TEST_F(Widgets, TheWheelScrollsTheListWithinItsContentAndTheMaskHidesTheRest) {
  make_list();
  const SurfacePtr before = shoot("list-top.png");
  ASSERT_TRUE(before);
  // Row 4 and its nested canvas lie just below the view (reference y 840..936): not drawn.
  const Uint32 ground = at(before, 100, 900);
  // The badge is 80 x 80 in the middle of row 4, covering x 320 to 400 and y 848 to 928, so this
  // point would hit it if it were drawn.
  EXPECT_LT(diff(at(before, 360, 890), ground), 20) << "row 4's badge shows through the mask";
  EXPECT_LT(diff(at(before, 200, 900), ground), 20) << "row 4 shows through the mask";
  EXPECT_GT(diff(at(before, 200, 480), ground), 60) << "row 0 is drawn in the view";

  struct Step {
    double notches, offset;  // the content's offset after the notches
  };
  // Steps build on one another at 60 units a notch, negative notches moving down the list. 60 plus
  // 3 x 60 gives 240; ten notches back would give -360 and stop at 0; a thousand down stop at
  // 3600; two back give 3480.
  const Step steps[] = {{-1, 60}, {-3, 240}, {10, 0}, {-1000, 3600}, {2, 3480}};
  for (const auto& s : steps) {
    wheel(s.notches);
    EXPECT_NEAR(content_offset(), s.offset, 1e-6) << s.notches << " notches";
  }
  const SurfacePtr after = shoot("list-scrolled.png");
  ASSERT_TRUE(after);
  EXPECT_LT(diff(at(after, 200, 900), ground), 20) << "a row below the view shows through the mask";
  // Turning the wheel over the rows' buttons must not count as a click.
  EXPECT_TRUE(clicked_.empty());
}

TEST_F(Widgets, ADragThatStartsOnARowsButtonScrollsAndDoesNotClickIt) {
  make_list();
  struct Case {
    double drag;   // reference units upward (the content follows the pointer)
    double offset;
    bool clicks;
  };
  // Dragging up 150 scrolls by 150 and cancels the click. Dragging down 400 from the top has
  // nowhere to scroll, yet still cancels it. A move of 6 units, 4.5 window pixels, is small enough
  // to remain a click and does not scroll.
  const Case cases[] = {{0, 0, true}, {150, 150, false}, {-400, 0, false}, {6, 0, true}};
  for (const auto& c : cases) {
    // A normalized y of 1 is the top of the list. Without this reset each case would start from
    // the offset the previous one left.
    scroll_->set_normalized_position({0, 1});
    clicked_.clear();
    const double y = 500;  // row 0 (or whichever row is under it)
    mouse(SDL_MOUSEBUTTONDOWN, 300, y);
    // The pointer moves in five equal parts, each with its own frame: a drag of 150 passes y 470,
    // 440, 410 and 380 before reaching 350, which lies above the view, so the drag must go on
    // outside it.
    for (int k = 1; k <= 5; ++k) mouse(SDL_MOUSEMOTION, 300, y - c.drag * k / 5);
    mouse(SDL_MOUSEBUTTONUP, 300, y - c.drag);
    EXPECT_NEAR(content_offset(), c.offset, 1.5) << "drag " << c.drag;  // window pixels round
    EXPECT_EQ(clicked_.size(), c.clicks ? 1u : 0u) << "drag " << c.drag;
  }
}

TEST_F(Widgets, TypedAndComposedTextReachesTheFieldWithinItsLimitAndType) {
  auto& w = app_->world();
  // Builds a field with a separate child label for its text, attached to the fixture's canvas. A
  // limit of 0 lets any length in, as the second case below relies on.
  auto make_field = [&](const std::string& name, double y, int limit, engine::ContentType type) {
    auto& o = w.create_object(name, canvas_);
    rect_of(o, {500, 80}).set_anchored_position({0, y});
    o.add_component<engine::Image>().color = {1, 1, 1, 1};
    auto& f = o.add_component<engine::InputField>();
    f.character_limit = limit;
    f.content_type = type;
    auto& text = w.create_object("Text", &o);
    rect_of(text, {480, 70});
    f.text_label = &text.add_component<engine::Label>();
    f.text_label->color = {0, 0, 0, 1};
    return &f;
  };
  struct Case {
    engine::ContentType type;
    int limit;
    std::vector<std::string> typed;  // text events; "~X" is a composition of X
    std::string value;
  };
  // The limit counts characters, not bytes, and compositions do not use it up: "Hi" and one Korean
  // syllable make 3 of 5, so only "ab" of "abcdef" fits. The integer field drops letters, the dot
  // and a minus that is not first; the alphanumeric one drops the space, the underscore and the
  // exclamation mark.
  const Case cases[] = {
      {engine::ContentType::standard, 5, {"Hi", "~\u3131", "~\uAC00", "~\uD55C", "\uD55C", "abcdef"}, "Hi\uD55Cab"},
      {engine::ContentType::standard, 0, {"Spa ", "\u732B", "\u0E41\u0E21\u0E27"}, "Spa \u732B\u0E41\u0E21\u0E27"},
      {engine::ContentType::integer_number, 6, {"-12a", "3-4.5"}, "-12345"},
      {engine::ContentType::alphanumeric, 0, {"Gift code_", "9!"}, "Giftcode9"},
  };
  int n = 0;
  for (const auto& c : cases) {
    // Fields are 80 high and 100 apart, so earlier ones stay on screen without covering the next
    // one to be tapped.
    engine::InputField* f = make_field("Field" + std::to_string(n), 300.0 - 100 * n, c.limit, c.type);
    ++n;
    std::vector<std::string> changes, ends;
    f->on_value_changed.add([&](const std::string& v) { changes.push_back(v); });
    f->on_end_edit.add([&](const std::string& v) { ends.push_back(v); });
    app_->step(1.0 / 60);
    tap(f->object());
    ASSERT_TRUE(f->editing());
    EXPECT_TRUE(SDL_IsTextInputActive());
    for (const auto& t : c.typed) {
      if (t.starts_with("~")) {
        text_event(SDL_TEXTEDITING, t.c_str() + 1);
        app_->paint();
        bool composing = false;
        // Only the label drawn with a caret belongs to the edited field. Its composition must
        // equal the sent text without the "~" marker.
        for (const auto& item : app_->last_frame())
          if (const auto* l = std::get_if<DrawLabel>(&item); l && l->caret) composing = l->composition == t.substr(1);
        EXPECT_TRUE(composing) << "the composition " << t << " is shown at the caret";
      } else {
        text_event(SDL_TEXTINPUT, t.c_str());
      }
    }
    EXPECT_EQ(f->text(), c.value);
    EXPECT_EQ(f->text_label->text(), c.value);
    EXPECT_FALSE(changes.empty());
    if (!changes.empty()) {
      EXPECT_EQ(changes.back(), c.value);
    }
    // Typing alone must not report an end of editing; the Return below must report it exactly
    // once.
    EXPECT_TRUE(ends.empty());
    key(SDLK_RETURN);
    EXPECT_FALSE(f->editing());
    EXPECT_EQ(ends, std::vector<std::string>{c.value});
    EXPECT_FALSE(SDL_IsTextInputActive());
  }

  // Escape gives the text back as it was; a press elsewhere ends the edit.
  engine::InputField* f = make_field("Name", -300, 10, engine::ContentType::standard);
  f->set_text("Pawspa", false);
  std::vector<std::string> ends;
  f->on_end_edit.add([&](const std::string& v) { ends.push_back(v); });
  app_->step(1.0 / 60);
  tap(f->object());
  // The caret is at the end after the tap, so Backspace takes the last letter: "Pawspa" becomes
  // "Pawsp", then "Pawsp!".
  key(SDLK_BACKSPACE);
  text_event(SDL_TEXTINPUT, "!");
  EXPECT_EQ(f->text(), "Pawsp!");
  key(SDLK_ESCAPE);
  EXPECT_EQ(f->text(), "Pawspa");
  // Cancelling also reports an end of editing, with the restored text.
  EXPECT_EQ(ends, std::vector<std::string>{"Pawspa"});
  tap(f->object());
  text_event(SDL_TEXTINPUT, "s");
  // The top-left corner is well away from the field. Unlike Escape, losing the edit this way keeps
  // what was typed.
  mouse(SDL_MOUSEBUTTONDOWN, 20, 20);
  mouse(SDL_MOUSEBUTTONUP, 20, 20);
  EXPECT_FALSE(f->editing());
  EXPECT_EQ(ends, (std::vector<std::string>{"Pawspa", "Pawspas"}));
}

// The world's things through a camera of 100 pixels a unit, centred on the origin.
class WorldThings : public Widgets {
 protected:
  void SetUp() override {
    Widgets::SetUp();
    auto& cam_object = app_->world().create_object("Camera");
    cam_object.keep_across_scenes();
    auto& cam = cam_object.add_component<engine::Camera>();
    // This is half the visible height: 12.8 units over 1280 reference pixels gives the 100 pixels
    // a unit.
    cam.orthographic_size = 6.4;
    cam.background = {0.2, 0.2, 0.25, 1};
    canvas_->set_active(false);
  }
  // The most any pixel of the reference rectangle changed between two pictures.
  int changed(const SurfacePtr& a, const SurfacePtr& b, double x, double y, double w, double h) const {
    int most = 0;
    // Samples every second reference unit, about 1.5 window pixels, which is fine enough for the
    // large shapes here. An empty rectangle gives 0.
    for (double yy = y; yy < y + h; yy += 2)
      for (double xx = x; xx < x + w; xx += 2) most = std::max(most, diff(at(a, xx, yy), at(b, xx, yy)));
    return most;
  }
};

TEST_F(WorldThings, AnimatedSpritesShowTheirClipTime) {
  auto& w = app_->world();
  struct Case {
    const char* controller;
    const char* name;
  };
  const Case cases[] = {
      // A clip without art: the named look plays (bobs and pulses).
      {R"({"states": {"Walk": {"length": 1.0, "loop": true}}})", "no-art"},
      // A clip with frames: each part of its length shows its own sprite.
      {R"({"states": {"Walk": {"length": 1.0, "loop": true, "frames": ["Guest_Cat_01", "Drop_Apple"]}}})", "frames"},
  };
  for (const auto& c : cases) {
    auto& o = w.create_object(std::string("Cat_") + c.name);
    o.keep_across_scenes();
    o.transform().local_scale = {2, 2, 1};
    o.add_component<engine::SpriteRenderer>().sprite = "Guest_Cat_01";
    auto& anim = o.add_component<engine::Animator>();
    std::string error;
    auto controller = engine::AnimatorController::parse(c.controller, c.name, &error);
    ASSERT_TRUE(controller) << error;
    anim.set_controller(controller);
    anim.play("Walk");
    // The clip time is moved by hand to 0.1 and then to 0.65. With two frames in a clip of 1 s,
    // the change falls at 0.5, so the pictures land on different frames.
    anim.advance(0.1);
    const SurfacePtr early = shoot(std::string("anim-") + c.name + "-early.png");
    anim.advance(0.55);
    const SurfacePtr late = shoot(std::string("anim-") + c.name + "-late.png");
    ASSERT_TRUE(early && late);
    // The rectangle reaches 100 pixels, one world unit, to each side of the screen's centre, where
    // the object stands.
    EXPECT_GT(changed(early, late, 260, 540, 200, 200), 60) << c.name;
    o.destroy();
    app_->step(1.0 / 60);
  }
}

TEST_F(WorldThings, EmittersAndLightsChangeThePixelsOfTheirArea) {
  auto& w = app_->world();
  struct Case {
    const char* name;
    // Returning the base Component lets one loop switch off an emitter or a light alike.
    std::function<engine::Component&(engine::GameObject&)> make;
  };
  const Case cases[] = {
      {"particles",
       [](engine::GameObject& o) -> engine::Component& {
         auto& p = o.add_component<engine::ParticleEmitter>();
         p.max_particles = 30;
         p.lifetime = 1;
         p.speed = 1.5;
         p.size = 0.2;
         p.color = {1, 0.9, 0.2, 1};
         return p;
       }},
      {"light",
       [](engine::GameObject& o) -> engine::Component& {
         auto& l = o.add_component<engine::Light2D>();
         l.intensity = 0.8;
         l.outer_radius = 1.5;
         l.color = {1, 0.8, 0.4, 1};
         return l;
       }},
  };
  for (const auto& c : cases) {
    auto& o = w.create_object(c.name);
    o.keep_across_scenes();
    engine::Component& thing = c.make(o);
    app_->step(0.3);
    const SurfacePtr on = shoot(std::string(c.name) + "-on.png");
    thing.set_enabled(false);
    // The cast gives null for the light, so only the emitter is also stopped.
    if (auto* p = dynamic_cast<engine::ParticleEmitter*>(&thing)) p->stop();
    app_->step(1.0 / 60);
    const SurfacePtr off = shoot(std::string(c.name) + "-off.png");
    ASSERT_TRUE(on && off);
    // The area reaches 1.5 units from the centre, matching the light's outer radius and the
    // distance a particle covers in its life (1.5 a second for 1 s).
    EXPECT_GT(changed(on, off, 210, 490, 300, 300), 60) << c.name;
    // Far outside the area nothing changes.
    EXPECT_LT(changed(on, off, 20, 20, 100, 100), 4) << c.name;
    // Both cases use the same spot, so the object must be gone before the next one is
    // photographed.
    o.destroy();
    app_->step(1.0 / 60);
  }
}

}  // namespace
}  // namespace desktop
