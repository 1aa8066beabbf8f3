/*
 * Checks the display side of the engine: rich text, canvas layout, widget values, sprite sets,
 * cameras, draw order, animators and scroll views. Layout tests build a small object tree and
 * compare the computed screen rects with ones worked out by hand, in pixels from the bottom left.
 * Animator tests set a bool or trigger, or play a state, then advance time by frames or directly
 * and read the current state. Sprite sets and some controllers are looked up by path, while other
 * controllers are parsed from JSON written in the test.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string_view>

#include "engine/ui/animator.h"
#include "engine/ui/design.h"
#include "engine/ui/popup.h"
#include "engine/ui/render.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/ui.h"
#include "ui_fixture.h"

namespace {

using engine::RichRun;

TEST(RichText, ParsesIconsAndColours) {
  struct Case {
    const char* text;
    std::string plain;
    std::vector<std::string> runs;  // "t:text", "s:name", "i:N", colour as "@#rrggbb" suffix
  };
  const Case cases[] = {
      {"plain", "plain", {"t:plain"}},
      {R"(<sprite name="Icon_Apple"> 120)", " 120", {"s:Icon_Apple", "t: 120"}},
      {"<sprite=2>x", "x", {"i:2", "t:x"}},
      {"a<color=#ff0000>red</color>b", "aredb", {"t:a", "t:red@#ff0000", "t:b"}},
      {"<b>bold</b>", "<b>bold</b>", {"t:<b>bold</b>"}},   // other tags stay text
      {"<sprite=x>", "<sprite=x>", {"t:<sprite=x>"}},       // malformed icon stays text
      {"5 < 6", "5 < 6", {"t:5 < 6"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> got;
    // Each run is flattened to a short string so a whole parse compares as one list. The order of
    // the checks matters: text first, then a sprite index of 0 or more means an icon given by
    // number, and otherwise it is one given by name.
    for (const auto& r : engine::parse_rich_text(c.text)) {
      std::string s = r.kind == RichRun::Kind::text ? "t:" + r.text
                      : r.sprite_index >= 0         ? "i:" + std::to_string(r.sprite_index)
                                                    : "s:" + r.sprite_name;
      if (r.colored) s += "@" + engine::to_hex(r.color);
      got.push_back(s);
    }
    EXPECT_EQ(got, c.runs);
    // Icons add nothing to the plain text and colour tags vanish around their words, while tags
    // the parser does not know are kept as written.
    EXPECT_EQ(engine::strip_rich_text(c.text), c.plain);
  }
  EXPECT_EQ(engine::strip_rich_text("a<color=#ff0000>red</color>b"), "aredb");
  EXPECT_EQ(engine::strip_rich_text(R"(<sprite name="Icon_Apple"> 120)"), " 120");
}

TEST(Ui, RectTransformsScaleWithTheCanvas) {
  auto w = ui_test::make_world();
  engine::render_model(*w).set_screen_size(540, 960);  // half the reference resolution
  auto& root = w->create_object("Canvas");
  root.add_component<engine::Canvas>();
  auto& bar = w->create_object("Bar", &root);
  auto& rt = bar.add_component<engine::RectTransform>();
  rt.anchor_min = {0, 1};
  rt.anchor_max = {1, 1};  // stretched along the top
  rt.pivot = {0.5, 1};
  rt.size = {-40, 100};
  bar.transform().local_position = {0, -20, 0};
  // The scale is 540 / 1080 = 0.5. In canvas units the width is 1080 - 40 = 1040, centred from x
  // 20, and the top edge is 1920 - 20 = 1900 with the bottom at 1800. Halved, that is x 10, y 900,
  // 520 x 50.
  EXPECT_EQ(rt.screen_rect(), (engine::Rect{10, 900, 520, 50}));
  auto& icon = w->create_object("Icon", &bar);
  auto& irt = icon.add_component<engine::RectTransform>();
  irt.size = {100, 100};
  icon.transform().local_scale = {2, 2, 1};
  // 100 units x local scale 2 x canvas scale 0.5 = 100 pixels, centred on the bar's middle at
  // (270, 925).
  EXPECT_EQ(irt.screen_rect(), (engine::Rect{220, 875, 100, 100}));
  // Not under a canvas: no screen rect.
  auto& loose = w->create_object("Loose").add_component<engine::RectTransform>();
  EXPECT_EQ(loose.screen_rect(), engine::Rect{});
}

TEST(Ui, ScreenRectsFollowTheScreenAndTheScaler) {
  auto w = ui_test::make_world();
  auto& rm = engine::render_model(*w);
  rm.set_screen_size(540, 960);
  // A canvas under a plain object is a root canvas.
  auto& holder = w->create_object("Holder");
  auto& canvas = w->create_object("Canvas", &holder).add_component<engine::Canvas>();
  auto& icon = w->create_object("Icon", &canvas.object());
  auto& rt = icon.add_component<engine::RectTransform>();
  rt.size = {100, 100};
  EXPECT_TRUE(canvas.is_root());
  // 100 units at scale 0.5 make 50 pixels around the screen's centre (270, 480). No frame is run
  // in this test, so each rect must reflect the latest screen size and scaler at the moment it is
  // asked for.
  EXPECT_EQ(rt.screen_rect(), (engine::Rect{245, 455, 50, 50}));
  rm.set_screen_size(1080, 1920);
  EXPECT_EQ(rt.screen_rect(), (engine::Rect{490, 910, 100, 100}));
  canvas.reference_resolution = {540, 960};
  // 1080 / 540 = 2, so the icon grows to 200 pixels around (540, 960).
  EXPECT_EQ(canvas.scale_factor(), 2);
  EXPECT_EQ(rt.screen_rect(), (engine::Rect{440, 860, 200, 200}));
  // A canvas inside a widget is laid out as a widget and scales with the root canvas.
  auto& inner_object = w->create_object("Inner", &icon);
  auto& inner = inner_object.add_component<engine::Canvas>();
  auto& inner_rt = inner_object.add_component<engine::RectTransform>();
  inner_rt.size = {50, 50};
  EXPECT_FALSE(inner.is_root());
  // The nested canvas reports the root's factor, and its own reference resolution plays no part:
  // 50 units x 2 = 100 pixels.
  EXPECT_EQ(inner.scale_factor(), 2);
  EXPECT_EQ(inner_rt.screen_rect(), (engine::Rect{490, 910, 100, 100}));
  canvas.scale_with_screen = false;
  EXPECT_EQ(inner.scale_factor(), 1);
  // With scaling off at the root one unit is one pixel, so 50 units around (540, 960) start at 515
  // and 935.
  EXPECT_EQ(inner_rt.screen_rect(), (engine::Rect{515, 935, 50, 50}));
}

TEST(Ui, CanvasesDrawBySortingOrderThenPopupOrder) {
  auto w = ui_test::make_world();
  auto& hud = w->create_object("HUD").add_component<engine::Canvas>();
  hud.sorting_order = 10;  // the same order as the test popup
  w->create_object("HUD_Item", &hud.object()).add_component<engine::Image>();
  auto& back = w->create_object("Back").add_component<engine::Canvas>();
  back.sorting_order = -5;
  auto& layer = engine::popups(*w);
  layer.show("UI-Popup_Test");
  auto* kept = layer.show("UI-Popup_Kept");
  // HUD and both popups now tie at 10. The tie puts HUD first and then the popups in the order
  // they were shown, while Back comes first of all with -5 although it was created after HUD.
  kept->object().get_component<engine::Canvas>()->sorting_order = 10;
  std::vector<std::string> order;
  for (const auto& c : engine::collect_canvases(*w)) order.push_back(c.canvas->object().name());
  EXPECT_EQ(order, (std::vector<std::string>{"Back", "HUD", "UI-Popup_Test", "UI-Popup_Kept"}));
  // Widgets of a canvas in tree order, each with its screen rect.
  const auto groups = engine::collect_canvases(*w);
  // Index 2 is UI-Popup_Test in the order checked above. The size is asserted before the widgets
  // are indexed.
  const auto& popup = groups[2];
  ASSERT_GE(popup.widgets.size(), 3u);
  EXPECT_EQ(popup.widgets[0].object->name(), "Overlay");
  EXPECT_EQ(popup.widgets[0].screen, (engine::Rect{0, 0, 1080, 1920}));
  EXPECT_EQ(popup.widgets[1].object->name(), "Panel");
}

TEST(Ui, WidgetsKeepTheirValuesInRange) {
  auto w = ui_test::make_world();
  auto& o = w->create_object("W");
  auto& img = o.add_component<engine::Image>();
  img.set_fill_amount(1.5);
  EXPECT_EQ(img.fill_amount(), 1);
  img.set_fill_amount(-1);
  EXPECT_EQ(img.fill_amount(), 0);
  img.set_alpha(0.25);
  EXPECT_EQ(img.alpha(), 0.25);
  auto& slider = o.add_component<engine::Slider>();
  // The range and rounding are set before any value: 3.6 rounds to 4 and 9 is held to 5. Setting 5
  // again then changes nothing, so the listener hears two values.
  slider.min_value = 1;
  slider.max_value = 5;
  slider.whole_numbers = true;
  std::vector<double> values;
  slider.on_value_changed.add([&](double v) { values.push_back(v); });
  slider.set_value(3.6);
  slider.set_value(9);
  slider.set_value(5);  // unchanged: no call
  EXPECT_EQ(values, (std::vector<double>{4, 5}));
  auto& field = o.add_component<engine::InputField>();
  field.character_limit = 3;
  std::string ended;
  field.on_end_edit.add([&](const std::string& t) { ended = t; });
  // The limit counts characters and not bytes: "nék" is three characters but four bytes in UTF-8.
  // type also ends the edit, which is why the callback already has the text.
  EXPECT_TRUE(field.type("néko!"));
  EXPECT_EQ(ended, "nék");
  auto& toggle = o.add_component<engine::Toggle>();
  auto& check = w->create_object("Check", &o);
  toggle.graphic = &check;
  // Starts from a known off state, so the toggle below must switch on and turn its graphic on with
  // it.
  toggle.set_is_on(false, false);
  EXPECT_TRUE(toggle.toggle());
  EXPECT_TRUE(toggle.is_on());
  EXPECT_TRUE(check.active_self());
  toggle.interactable = false;
  // A toggle that is not interactable refuses the change and reports it by returning false.
  EXPECT_FALSE(toggle.toggle());
}

// A sheet entry's border (left, bottom, right, top pixels) slices it; one that is not four
// numbers leaves the picture whole, and a negative side counts as none.
TEST(Ui, SpriteSetBordersAreReadOnlyWhenTheyAreFourNumbers) {
  auto w = ui_test::make_world();
  const engine::SpriteSet* set = engine::render_model(*w).sprite_set("Sprites/Sliced");
  ASSERT_NE(set, nullptr);
  struct Case {
    const char* name;
    // Sides in the order left, bottom, right, top. An empty initialiser in the table gives four
    // zeros, meaning no border.
    std::array<double, 4> border;
  };
  const Case cases[] = {
      {"Panel", {28, 20, 28, 36}}, {"Short", {}}, {"Words", {}}, {"Below", {0, 8, 8, 8}}, {"Whole", {}}};
  for (const auto& c : cases) {
    const engine::SpriteInfo* e = set->find(c.name);
    ASSERT_NE(e, nullptr) << c.name;
    EXPECT_EQ(e->border, c.border) << c.name;
    // One side above zero is enough to slice: Below keeps three sides of 8 after its negative left
    // side becomes 0, so it is still sliced.
    const bool whole = c.border == std::array<double, 4>();
    EXPECT_EQ(e->sliced(), !whole) << c.name;
  }
}

TEST(Ui, NativeSizeAndSpriteSets) {
  auto w = ui_test::make_world();
  auto& canvas = w->create_object("C");
  canvas.add_component<engine::Canvas>();
  auto& o = w->create_object("Icon", &canvas);
  o.add_component<engine::RectTransform>();
  auto& img = o.add_component<engine::Image>();
  img.sprite_set = "Sprites/Icons";
  img.sprite = "Icon_Apple";
  // Writes the sprite's pixel size, 64 x 48, into the RectTransform on the same object. A sprite
  // the set lacks makes the call return false.
  EXPECT_TRUE(img.set_native_size());
  EXPECT_EQ(o.get_component<engine::RectTransform>()->size, (engine::Vec2{64, 48}));
  img.sprite = "Nope";
  EXPECT_FALSE(img.set_native_size());
  EXPECT_EQ(engine::render_model(*w).sprite_set("Sprites/Missing"), nullptr);
  ASSERT_NE(engine::render_model(*w).sprite_set("sprites/icons"), nullptr);  // any case
  EXPECT_EQ(engine::render_model(*w).sprite_set("Sprites/Icons")->size(), 2u);
}

TEST(Render, CameraConvertsAndSpritesSortByLayer) {
  auto w = ui_test::make_world();
  auto& cam = w->create_object("Cam").add_component<engine::Camera>();
  cam.orthographic_size = 9.6;
  cam.object().transform().local_position = {10.8, 0, -10};
  // The camera sits at x 10.8 and shows 10.8 x 19.2 units, so the middle of the screen is (10.8,
  // 0) and the bottom left pixel lies 5.4 left of that and 9.6 below. One unit up is 100 pixels,
  // hence 1060 further down.
  EXPECT_EQ(cam.screen_to_world({540, 960}), (engine::Vec2{10.8, 0}));
  EXPECT_EQ(cam.screen_to_world({0, 0}), (engine::Vec2{10.8 - 5.4, -9.6}));
  EXPECT_EQ(cam.world_to_screen({10.8, 1}), (engine::Vec2{540, 1060}));
  auto add = [&](const char* name, const char* layer, int order) {
    auto& s = w->create_object(name).add_component<engine::SpriteRenderer>();
    s.sprite = name;
    s.sorting_layer = layer;
    s.sorting_order = order;
  };
  add("ui", "UI", 0);
  add("guest", "Room_Main", 3);
  add("floor", "Room_Main", -1);
  add("waiting", "Room_Waiting", 50);
  std::vector<std::string> order;
  for (const auto& d : engine::collect_sprites(*w)) order.push_back(d.renderer->sprite);
  // The layer outranks the order: "waiting" has order 50 but is drawn first because its layer lies
  // behind Room_Main. Within Room_Main, -1 comes before 3.
  EXPECT_EQ(order, (std::vector<std::string>{"waiting", "floor", "guest", "ui"}));
  // Sizes from the sprite set: 64 x 48 pixels at 100 a unit, doubled by the scale.
  auto& apple = w->create_object("Apple");
  apple.transform().local_position = {10.8, 0, 0};
  apple.transform().local_scale = {2, 2, 1};
  auto& ar = apple.add_component<engine::SpriteRenderer>();
  ar.sprite = "Icon_Apple";
  ar.sprite_set = "Sprites/Icons";
  // Kept in a named variable because `d` refers to an element inside it; a reference into a
  // temporary list would dangle.
  const auto draws = engine::collect_sprites(*w);
  const auto& d = draws.front();  // "Default" layer: first
  ASSERT_EQ(d.renderer, &ar);
  ASSERT_NE(d.info, nullptr);
  // 64 pixels / 100 x 2 = 1.28 units, and 48 / 100 x 2 = 0.96. On screen the width is 128 pixels,
  // centred on 540, so the left edge is at 476.
  EXPECT_NEAR(d.world_rect.width, 1.28, 1e-9);
  EXPECT_NEAR(d.world_rect.height, 0.96, 1e-9);
  EXPECT_NEAR(d.screen_rect.x, 540 - 64, 1e-6);
  EXPECT_NEAR(d.screen_rect.width, 128, 1e-6);
}

// The main camera is kept between searches; each way a camera comes or goes must be seen.
TEST(Render, MainCameraSeesCamerasComeAndGo) {
  auto w = ui_test::make_world();
  // Searches anew at each call, so each expectation below tests whether the step just before it
  // was noticed.
  auto main = [&] { return engine::Camera::main_camera(*w); };
  EXPECT_EQ(main(), nullptr);
  auto& holder = w->create_object("Holder");
  auto& a = w->create_object("A", &holder).add_component<engine::Camera>();
  EXPECT_EQ(main(), &a);
  a.set_enabled(false);
  EXPECT_EQ(main(), nullptr);
  a.set_enabled(true);
  EXPECT_EQ(main(), &a);
  holder.set_active(false);  // a parent switched off
  EXPECT_EQ(main(), nullptr);
  holder.set_active(true);
  EXPECT_EQ(main(), &a);

  auto& b = w->create_object("B").add_component<engine::Camera>();
  b.main = false;
  EXPECT_EQ(main(), &a);
  a.object().set_active(false);
  // A camera not marked as main still serves when no active one is marked.
  EXPECT_EQ(main(), &b);
  a.object().set_active(true);
  EXPECT_EQ(main(), &a);
  a.main = false;  // two active cameras, neither main: the first in the tree
  EXPECT_EQ(main(), &a);
  b.main = true;
  EXPECT_EQ(main(), &b);
  // Moves Holder, and camera A with it, behind B. Neither camera changes by this, yet the first in
  // the tree is now B once its mark is taken away.
  holder.set_sibling_index(1);
  b.main = false;
  EXPECT_EQ(main(), &b);

  b.object().destroy();  // gone at once, removed at the end of the frame
  // Asked before the frame that removes B, and again after it: both the destroy call and the later
  // removal must leave A as the answer.
  EXPECT_EQ(main(), &a);
  w->frame(0.02);
  EXPECT_EQ(main(), &a);
  a.object().destroy();
  EXPECT_EQ(main(), nullptr);
  w->frame(0.02);
  EXPECT_EQ(main(), nullptr);

  // A camera added while a design is being built counts before its awake runs.
  w->begin_awake_batch();
  auto& c = w->create_object("C").add_component<engine::Camera>();
  EXPECT_EQ(main(), &c);
  w->end_awake_batch();
  EXPECT_EQ(main(), &c);
  auto& inactive = w->create_object("Off");
  inactive.set_active(false);
  inactive.add_component<engine::Camera>();  // on an inactive object: not a candidate
  c.set_enabled(false);
  // With C disabled the camera on the inactive object is the one left in the world, and it must
  // not be picked.
  EXPECT_EQ(main(), nullptr);
}

TEST(Animator, TriggersBoolsEventsAndClipEnd) {
  auto w = ui_test::make_world();
  auto& a = w->create_object("Cat").add_component<engine::Animator>();
  ASSERT_TRUE(a.set_controller("Anim/Tap"));
  std::vector<std::string> heard;
  // Events are stored as "state:event" and clip ends as "end:state", in one list, so their order
  // relative to each other is checked too.
  a.add_event_listener([&](std::string_view e, std::string_view s) { heard.push_back(std::string(s) + ":" + std::string(e)); });
  a.add_end_listener([&](std::string_view s) { heard.push_back("end:" + std::string(s)); });
  w->frame(0.1);
  EXPECT_EQ(a.current_state(), "Idle");
  a.set_trigger("Action");
  w->frame(0.1);
  EXPECT_EQ(a.current_state(), "Action");
  // Taking the transition uses the trigger up; if it stayed set, it could fire the same transition
  // again.
  EXPECT_FALSE(a.trigger_set("Action"));
  w->run_for(0.5, 0.1);
  EXPECT_EQ(heard, (std::vector<std::string>{"Action:SFX_Hit", "end:Action"}));
  EXPECT_EQ(a.current_state(), "Idle");
  a.set_bool("Working", true);
  w->frame(0.1);
  EXPECT_EQ(a.current_state(), "Work");
  a.set_bool("Working", false);
  w->frame(0.1);
  EXPECT_EQ(a.current_state(), "Idle");
  // A missing controller leaves the animator without one.
  EXPECT_FALSE(a.set_controller("Anim/Missing"));
  EXPECT_FALSE(a.has_controller());
  a.set_trigger("Action");
  w->frame(0.1);
  EXPECT_EQ(a.current_state(), "");
}

TEST(Animator, AStatesFramesShareItsLengthAndItsClipIsNamed) {
  auto w = ui_test::make_world();
  auto& a = w->create_object("Cat").add_component<engine::Animator>();
  std::string error;
  // parse gives null on failure, which leaves the animator without a controller; the assertion
  // below then prints the parser's message.
  a.set_controller(engine::AnimatorController::parse(
      R"({"states": {"Walk": {"length": 0.9, "clip": "Cat_Walk", "frames": ["W0", "W1", "W2"]}, "Rest": {}}})", "Anim/Cat",
      &error));
  ASSERT_TRUE(a.has_controller()) << error;
  a.play("Walk");
  // Three frames share 0.9 seconds, 0.3 each. The steps add up to 0.1 (W0), 0.45 (W1), 0.8 (W2)
  // and 1.05, which wraps to 0.15 and shows W0 again.
  const std::pair<double, const char*> at[] = {{0.1, "W0"}, {0.35, "W1"}, {0.35, "W2"}, {0.25, "W0"}};  // it loops
  for (const auto& [dt, frame] : at) {
    a.advance(dt);
    EXPECT_EQ(a.current_frame(), frame) << a.state_time();
  }
  EXPECT_EQ(a.current_clip(), "Cat_Walk");
  a.play("Rest");
  EXPECT_EQ(a.current_clip(), "Rest");  // a state without a clip name shows its own name
  EXPECT_EQ(a.current_frame(), "");
}

// Once no transition is taken, each change of what they read is enough for the next frame to
// take one, and nothing else makes one happen.
TEST(Animator, EachChangeOfWhatATransitionReadsIsSeenByTheNextFrame) {
  // Transitions without "from" apply in whatever state the animator is. The long states outlast
  // the 1.6 seconds each case runs, so their clips do not end in the middle of a check, while Hit
  // ends after 0.3 and moves on to Rest. "Tired" is left out of "bools" on purpose, for the case
  // that sets an undeclared bool.
  const char* controller = R"({"default": "Idle", "bools": {"Working": false},
    "states": {"Idle": {"length": 100}, "Work": {"length": 100}, "Hit": {"length": 0.3, "loop": false},
               "Rest": {"length": 100}, "Done": {"length": 5, "loop": false}},
    "transitions": [{"from": "Idle", "to": "Work", "bool": "Working", "value": true},
                    {"from": "Work", "to": "Idle", "bool": "Working", "value": false},
                    {"to": "Hit", "trigger": "Hit"},
                    {"from": "Hit", "to": "Rest", "on_end": true},
                    {"to": "Done", "bool": "Tired", "value": true}]})";
  std::string error;
  const auto parsed = engine::AnimatorController::parse(controller, "Anim/Cat", &error);
  ASSERT_NE(parsed, nullptr) << error;
  struct Case {
    const char* change;
    // Takes the animator as an argument because each case runs on a new one. The last case also
    // uses `parsed` by reference, so `parsed` must outlive the table.
    std::function<void(engine::Animator&)> act;
    const char* after_a_frame;
    const char* after_a_second;
  };
  const Case cases[] = {
      {"nothing", [](engine::Animator&) {}, "Idle", "Idle"},
      {"a bool", [](engine::Animator& a) { a.set_bool("Working", true); }, "Work", "Work"},
      {"a bool set and set back",
       [](engine::Animator& a) {
         a.set_bool("Working", true);
         a.set_bool("Working", false);
       },
       "Idle", "Idle"},
      {"a trigger, then the clip's end", [](engine::Animator& a) { a.set_trigger("Hit"); }, "Hit", "Rest"},
      {"a trigger set and reset",
       [](engine::Animator& a) {
         a.set_trigger("Hit");
         a.reset_trigger("Hit");
       },
       "Idle", "Idle"},
      {"a bool the controller lacks (never entered again)", [](engine::Animator& a) { a.set_bool("Tired", true); },
       "Done", "Done"},
      {"a state played", [](engine::Animator& a) { a.play("Work"); }, "Idle", "Idle"},
      {"the controller set again",
       [&](engine::Animator& a) {
         // Rest has no transition that would leave it here, so being in Idle a frame later shows
         // that setting a controller starts again from its default state.
         a.play("Rest");
         a.set_controller(parsed);
       },
       "Idle", "Idle"},
  };
  for (const auto& c : cases) {
    auto w = ui_test::make_world();
    auto& a = w->create_object("Cat").add_component<engine::Animator>();
    a.set_controller(parsed);
    // The change has to come after quiet frames: an animator that has stopped looking for
    // transitions must be woken by it.
    w->run_for(0.5, 0.1);  // settled: no transition is taken
    ASSERT_EQ(a.current_state(), "Idle");
    c.act(a);
    w->frame(0.1);
    EXPECT_EQ(a.current_state(), c.after_a_frame) << c.change;
    const double at = a.state_time();
    w->run_for(1.0, 0.1);
    EXPECT_EQ(a.current_state(), c.after_a_second) << c.change;
    // One side is a string_view, so this compares the characters; two plain pointers would compare
    // addresses. Cases that change state in between are left out, because their state time starts
    // again.
    if (std::string_view(c.after_a_frame) == c.after_a_second) {
      // Done can be reached from any state while Tired stays true. Entering it again each frame
      // would keep setting the time back, so growth over the second shows it was entered once.
      EXPECT_GT(a.state_time(), at) << c.change;  // not entered again
    }
  }
}

TEST(Animator, MalformedControllersAreRejected) {
  // In turn: not an object, no states, a negative length, a transition to an unknown state, a
  // transition without a condition, an unknown default, frames that are not a list, a frame that
  // is not a string, and a clip that is not a string.
  const char* cases[] = {
      "[]",
      R"({"states": {}})",
      R"({"states": {"A": {"length": -1}}})",
      R"({"states": {"A": {}}, "transitions": [{"to": "B", "trigger": "x"}]})",
      R"({"states": {"A": {}}, "transitions": [{"to": "A"}]})",
      R"({"states": {"A": {}}, "default": "Z"})",
      R"({"states": {"A": {"frames": "Cat_0"}}})",
      R"({"states": {"A": {"frames": ["Cat_0", 1]}}})",
      R"({"states": {"A": {"clip": 3}}})",
  };
  for (const char* c : cases) {
    // Declared inside the loop so that a message left from the case before cannot satisfy the
    // check.
    std::string error;
    EXPECT_EQ(engine::AnimatorController::parse(c, "Anim/X", &error), nullptr) << c;
    EXPECT_NE(error.find("Anim/X"), std::string::npos) << c;
  }
}

}  // namespace

namespace {

TEST(Ui, ScrollViewsMoveTheirContentAndMasksClipHits) {
  auto w = ui_test::make_world();
  auto& canvas = w->create_object("C");
  canvas.add_component<engine::Canvas>();
  auto& view = w->create_object("View", &canvas);
  auto& vrt = view.add_component<engine::RectTransform>();
  vrt.size = {400, 400};  // centred: x 340..740, y 760..1160
  view.add_component<engine::RectMask>();
  auto& scroll = view.add_component<engine::ScrollView>();
  auto& content = w->create_object("Content", &view);
  auto& crt = content.add_component<engine::RectTransform>();
  crt.anchor_min = crt.anchor_max = {0, 1};
  crt.pivot = {0, 1};
  crt.size = {400, 1000};
  scroll.content = &content;
  auto& row = w->create_object("Row", &content);
  auto& rrt = row.add_component<engine::RectTransform>();
  rrt.anchor_min = rrt.anchor_max = {0, 1};
  rrt.pivot = {0, 1};
  rrt.size = {400, 100};
  row.transform().local_position = {0, -500, 0};  // below the viewport at first
  auto& img = row.add_component<engine::Image>();
  // The view's top is at 1160, so the row's top is at 660 and its bottom at 560. screen_rect gives
  // the full place of a widget even where a mask hides it.
  EXPECT_EQ(rrt.screen_rect(), (engine::Rect{340, 560, 400, 100}));
  // The point is the row's centre, but the view's mask covers y 760..1160, so the row cannot be
  // hit there.
  EXPECT_EQ(engine::ui_hit(*w, {540, 610}), nullptr);  // outside the mask
  // The range is content less viewport, 1000 - 400 = 600, and half of it is 300. The row moves up
  // to y 860..960, inside the mask, so its new centre at 910 is hit.
  scroll.set_normalized_position({0, 0.5});          // half way down: content up by 300
  EXPECT_EQ(content.transform().local_position.y, 300);
  EXPECT_EQ(engine::ui_hit(*w, {540, 910}), &img);
  scroll.set_normalized_position({0, 7});  // clamped
  // Position 1 is the end of the list; the stored value itself is held to the range, not just the
  // content's place.
  EXPECT_EQ(scroll.normalized_position, (engine::Vec2{0, 1}));
}

}  // namespace
