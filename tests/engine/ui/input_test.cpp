/*
 * Checks collider point queries and how pointer, wheel and key input reaches world objects,
 * widgets and listeners. Each test builds a world of its own, places objects or widgets at known
 * spots and feeds input in screen pixels, with y growing upwards. After raw calls such as
 * pointer_down a frame is run before the results are read; after ui_test::tap they are read at
 * once. Handlers and listeners append to string lists, so the expectations cover the order of
 * calls as well as their number.
 */
#include <gtest/gtest.h>

#include "engine/ui/input.h"
#include "engine/ui/popup.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "ui_fixture.h"

namespace {

using engine::Vec2;

// Records the pointer events its object hears.
class Recorder final : public engine::Component, public engine::PointerHandler {
 public:
  // One list for all the handlers, so a test can compare the order across kinds of event. A
  // release is stored as one of two words, depending on whether the pointer was still over the
  // object.
  std::vector<std::string> events;
  void on_pointer_down(const engine::PointerEvent&) override { events.push_back("down"); }
  void on_pointer_up(const engine::PointerEvent& e) override { events.push_back(e.over ? "up-over" : "up-away"); }
  void on_pointer_click(const engine::PointerEvent&) override { events.push_back("click"); }
  void on_pointer_exit(const engine::PointerEvent&) override { events.push_back("exit"); }
};

// A camera at the origin showing 10.8 x 19.2 units on the 1080 x 1920 screen (100 pixels a unit).
engine::Camera& add_camera(engine::World& w) {
  auto& cam = w.create_object("Main Camera").add_component<engine::Camera>();
  cam.orthographic_size = 9.6;
  return cam;
}

// The box and sprite share one object, so the sprite's sorting decides which of two overlapping
// boxes is on top. The layer is the same for each box, which leaves `order` as the deciding value.
// A box spans half a unit either side of `at`.
engine::GameObject& add_box(engine::World& w, const char* name, Vec2 at, const char* tag, int order = 0) {
  auto& o = w.create_object(name);
  o.transform().local_position = {at.x, at.y, 0};
  o.set_tag(tag);
  o.add_component<engine::BoxCollider2D>().size = {1, 1};
  auto& s = o.add_component<engine::SpriteRenderer>();
  s.sprite = name;
  s.sorting_layer = "Room_Main";
  s.sorting_order = order;
  return o;
}

// Needs an active camera in the world: main_camera gives null without one, and the result is used
// unchecked. Call add_camera first.
Vec2 screen_of(engine::World& w, Vec2 world) { return engine::Camera::main_camera(w)->world_to_screen(world); }

TEST(Input, PointQueryWithTagsReturnsTheTopmostCollider) {
  auto w = ui_test::make_world();
  add_box(*w, "Apple", {0, 0}, "Drop_Apple", 5);
  add_box(*w, "Churu", {0.3, 0}, "Drop_Churu", 1);
  add_box(*w, "Far", {4, 4}, "Drop_Apple");
  // Order 9 would beat Apple's 5 at the same spot, so the untagged case at x 0.1 also fails if
  // inactive objects are counted.
  auto& off = add_box(*w, "Hidden", {0, 0}, "Drop_Wool", 9);
  off.set_active(false);
  struct Case {
    Vec2 point;
    const char* tag;
    const char* expect;  // "" for none
  };
  const Case cases[] = {
      {{0.1, 0}, "", "Apple"},            // both overlap: the higher order wins
      {{0.1, 0}, "Drop_Churu", "Churu"},  // the tag filters
      {{0.7, 0}, "", "Churu"},            // only Churu reaches x 0.7
      {{0.1, 0}, "Drop_Wool", ""},        // inactive colliders are not hit
      {{4.4, 4.4}, "Drop_Apple", "Far"},
      {{2, 2}, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " " + c.expect);
    auto* hit = engine::overlap_point(*w, c.point, c.tag);
    // A miss becomes an empty string, so hits and misses go through the same comparison and a null
    // hit is never followed.
    EXPECT_EQ(hit ? hit->object().name() : std::string(), c.expect);
  }
  // Apple covers x -0.5..0.5 and Churu -0.2..0.8, so both hold 0.1; Hidden is there too but
  // switched off.
  EXPECT_EQ(engine::overlap_point_all(*w, {0.1, 0}).size(), 2u);
  auto& circle = w->create_object("Round").add_component<engine::CircleCollider2D>();
  circle.radius = 1;
  circle.object().transform().local_position = {-3, 0, 0};
  // Offsets from the centre of (-0.7, 0.7) give a distance of about 0.99, inside radius 1. The
  // next point, at (-0.8, 0.8), is about 1.13 away: outside the circle though still inside its
  // bounding square.
  EXPECT_EQ(engine::overlap_point(*w, {-3.7, 0.7}), &circle);
  EXPECT_EQ(engine::overlap_point(*w, {-3.8, 0.8}), nullptr);
}

TEST(Input, PressOnARoomObjectIsIgnoredWhileAPopupIsVisible) {
  auto w = ui_test::make_world();
  add_camera(*w);
  auto& box = add_box(*w, "Table", {-4, 8}, "");  // a corner the test popup's panel does not cover
  auto& rec = box.add_component<Recorder>();
  // With 100 pixels a unit this is x 540 - 400 = 140 and y 960 + 800 = 1760.
  const Vec2 at = screen_of(*w, {-4, 8});
  ui_test::tap(*w, at);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"down", "up-over", "click"}));

  rec.events.clear();
  auto* popup = engine::popups(*w).show("UI-Popup_Test");
  ASSERT_NE(popup, nullptr);
  popup->object().find("Overlay")->set_active(false);  // nothing of the popup covers the table
  ui_test::tap(*w, at);
  // With the overlay off no widget takes the tap, so the silence comes from the popup being
  // visible and not from something lying over the table.
  EXPECT_TRUE(rec.events.empty());
  // A collider that opts out still hears taps.
  box.get_component<engine::BoxCollider2D>()->blocked_by_popups = false;
  ui_test::tap(*w, at);
  EXPECT_EQ(rec.events.size(), 3u);
}

TEST(Input, WidgetsAreHitAboveTheWorldAndButtonsClickOnReleaseOverThem) {
  auto w = ui_test::make_world();
  add_camera(*w);
  // At 100 pixels a unit, (0, -1.5) lands on pixel (540, 810), the button's centre. The tap below
  // would reach this box if widgets did not come first.
  auto& box = add_box(*w, "Under", {0, -1.5}, "");
  auto& under = box.add_component<Recorder>();
  auto* popup = engine::popups(*w).show("UI-Popup_Test");
  ASSERT_NE(popup, nullptr);
  auto* btn = popup->object().find("Panel/Btn_OK")->get_component<engine::Button>();
  std::vector<std::string> seen;
  btn->on_press.add([&] { seen.push_back("press"); });
  btn->on_release.add([&] { seen.push_back("release"); });
  btn->on_leave.add([&] { seen.push_back("leave"); });
  btn->on_click.add([&] { seen.push_back("click"); });
  const Vec2 c = btn->object().get_component<engine::RectTransform>()->screen_rect().center();
  EXPECT_EQ(c, (Vec2{540, 810}));  // the panel's centre 150 px below the screen's centre

  ui_test::tap(*w, c);
  EXPECT_EQ(seen, (std::vector<std::string>{"press", "release", "click"}));
  EXPECT_TRUE(under.events.empty());

  // Pressed, dragged off and released elsewhere: leave and release, no click.
  seen.clear();
  auto& in = engine::input(*w);
  in.pointer_down(c);
  // 400 pixels to the side is off the button. The leave is heard before the release, and the
  // release still reaches the button that was pressed.
  in.pointer_move({c.x + 400, c.y});
  in.pointer_up({c.x + 400, c.y});
  w->frame(1.0 / 60);
  EXPECT_EQ(seen, (std::vector<std::string>{"press", "leave", "release"}));

  // Not interactable: nothing.
  seen.clear();
  btn->interactable = false;
  ui_test::tap(*w, c);
  EXPECT_TRUE(seen.empty());
  // A click made from code is refused as well, and the return value tells the caller so.
  EXPECT_FALSE(btn->click());
}

// The larger part of the movement names the direction: (800, 900) to (500, 950) is 300 left and 50
// up, so "W". The last case moves 60 and 40 pixels, about 72 in all, and gives no swipe.
TEST(Input, SwipeDirections) {
  struct Case {
    Vec2 from, to;
    const char* expect;  // "" for no swipe
  };
  const Case cases[] = {
      {{500, 900}, {800, 900}, "E"}, {{800, 900}, {500, 950}, "W"}, {{500, 500}, {520, 900}, "N"},
      {{500, 900}, {450, 600}, "S"}, {{500, 900}, {560, 940}, ""},  // too short: a tap
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expect);
    // A new world for each case, so no pointer state or listener carries over from the swipe
    // before.
    auto w = ui_test::make_world();
    auto& in = engine::input(*w);
    std::vector<std::string> got;
    in.add_swipe_listener([&](std::string_view d) { got.emplace_back(d); });
    in.pointer_down(c.from);
    w->frame(1.0 / 60);
    EXPECT_TRUE(in.pointer_held());
    in.pointer_move(c.to);
    in.pointer_up(c.to);
    w->frame(1.0 / 60);
    EXPECT_FALSE(in.pointer_held());
    EXPECT_EQ(got.empty() ? std::string() : got.front(), c.expect);
    // Only the first entry is compared above, so this catches a gesture reported twice.
    EXPECT_LE(got.size(), 1u);
  }
}

TEST(Input, KeysAreSeenForOneFrame) {
  auto w = ui_test::make_world();
  auto& in = engine::input(*w);
  std::vector<std::string> keys;
  in.add_key_listener([&](std::string_view k) { keys.emplace_back(k); });
  in.key_down("C");
  w->frame(1.0 / 60);
  EXPECT_TRUE(in.key_went_down("C"));
  EXPECT_TRUE(in.key_held("C"));
  w->frame(1.0 / 60);
  // The key is still down here, but the press belongs to the frame before; key_held would stay
  // true until key_up.
  EXPECT_FALSE(in.key_went_down("C"));
  in.key_up("C");
  w->frame(1.0 / 60);
  EXPECT_FALSE(in.key_held("C"));
  // The listener hears the press once: neither the second frame of holding nor the release adds an
  // entry.
  EXPECT_EQ(keys, (std::vector<std::string>{"C"}));
  // Polled presses are kept until taken, once each.
  EXPECT_TRUE(in.consume_key_down("C"));
  EXPECT_FALSE(in.consume_key_down("C"));
  // Two presses with no key_up between them count as two. Both outlast two frames and are then
  // taken one at a time, so the third call finds none.
  in.key_down("Escape");
  in.key_down("Escape");
  w->frame(1.0 / 60);
  w->frame(1.0 / 60);
  EXPECT_TRUE(in.consume_key_down("Escape"));
  EXPECT_TRUE(in.consume_key_down("Escape"));
  EXPECT_FALSE(in.consume_key_down("Escape"));
}

}  // namespace

namespace {

// A 400 x 400 scroll view in the middle of the screen over a 400 x 2000 list; its first row
// (top of the view) records what it hears.
struct ListWorld {
  std::unique_ptr<engine::World> w = ui_test::make_world();
  engine::ScrollView* view = nullptr;
  Recorder* row = nullptr;
  engine::InputField* field = nullptr;
  ListWorld() {
    auto& canvas = w->create_object("C");
    canvas.add_component<engine::Canvas>().reference_resolution = {1080, 1920};
    auto& v = w->create_object("View", &canvas);
    v.add_component<engine::RectTransform>().size = {400, 400};  // x 340..740, y 760..1160
    v.add_component<engine::Image>();
    v.add_component<engine::RectMask>();
    view = &v.add_component<engine::ScrollView>();
    auto& content = w->create_object("Content", &v);
    auto& crt = content.add_component<engine::RectTransform>();
    // Anchored and pivoted at the view's top left, the content rests at y 0 with its top showing,
    // and a positive y is the distance scrolled down the list.
    crt.anchor_min = crt.anchor_max = crt.pivot = {0, 1};
    crt.size = {400, 2000};
    view->content = &content;
    auto& r = w->create_object("Row", &content);
    auto& rrt = r.add_component<engine::RectTransform>();
    rrt.anchor_min = rrt.anchor_max = rrt.pivot = {0, 1};
    rrt.size = {400, 100};
    r.add_component<engine::Image>();
    row = &r.add_component<Recorder>();
    auto& f = w->create_object("Field", &canvas);
    f.add_component<engine::RectTransform>().size = {400, 100};
    f.transform().local_position = {0, -500, 0};  // y 410..510
    f.add_component<engine::Image>();
    field = &f.add_component<engine::InputField>();
  }
};

TEST(Input, ADragBegunOnAListRowScrollsTheListAndTheRowHearsNoClick) {
  struct Case {
    double drag;  // pixels up
    std::vector<std::string> heard;
    double offset;
  };
  const std::vector<Case> cases = {{0, {"down", "up-over", "click"}, 0},
                                   {8, {"down", "up-over", "click"}, 0},  // under the drag threshold
                                   {60, {"down", "exit", "up-away"}, 60},
                                   {-60, {"down", "exit", "up-away"}, 0}};  // already at the top
  for (const auto& c : cases) {
    ListWorld lw;
    auto& in = engine::input(*lw.w);
    // The row fills y 1060..1160 at first, so the press starts at its middle.
    in.pointer_down({500, 1110});
    lw.w->frame(1.0 / 60);
    // The move comes in three steps: a drag of 60 passes 1130 and 1150 on its way to 1170.
    for (int k = 1; k <= 3; ++k) in.pointer_move({500, 1110 + c.drag * k / 3});
    in.pointer_up({500, 1110 + c.drag});
    lw.w->frame(1.0 / 60);
    EXPECT_EQ(lw.row->events, c.heard) << "drag " << c.drag;
    // The list follows the whole drag, 60 and not 60 less the threshold. Dragging down at the top
    // leaves it at 0, yet that still counts as a drag and costs the row its click.
    EXPECT_NEAR(lw.view->content->transform().local_position.y, c.offset, 1e-9) << "drag " << c.drag;
  }
}

TEST(Input, TheWheelScrollsTheViewUnderThePointerAndAPressElsewhereEndsAnEdit) {
  ListWorld lw;
  auto& in = engine::input(*lw.w);
  in.wheel({500, 900}, {0, -2});  // two notches towards the player: further down the list
  in.wheel({100, 100}, {0, -2});  // over no scroll view: nothing
  lw.w->frame(1.0 / 60);
  // Had the second wheel call counted too, the offset would be larger than two steps.
  EXPECT_NEAR(lw.view->content->transform().local_position.y, 2 * lw.view->wheel_step, 1e-9);

  std::vector<std::string> ends;
  lw.field->on_end_edit.add([&](const std::string& t) { ends.push_back(t); });
  ui_test::tap(*lw.w, {540, 460});
  ASSERT_TRUE(lw.field->editing());
  lw.field->insert_text("Spa");
  ui_test::tap(*lw.w, {540, 460});  // on the field again: still editing
  EXPECT_TRUE(lw.field->editing());
  // This point is outside both the field and the list. Ending the edit reports the text once, so
  // the tap on the field itself must not have added an entry.
  ui_test::tap(*lw.w, {100, 1800});
  EXPECT_FALSE(lw.field->editing());
  EXPECT_EQ(ends, std::vector<std::string>{"Spa"});
}

}  // namespace
