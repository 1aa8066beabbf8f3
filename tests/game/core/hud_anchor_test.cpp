// The HUD icon anchor stays over its icon's centre whatever moves: the screen, the camera, the
// icon or its parents, the canvas's scaler, and the anchor itself or its parent. The anchor
// works its place out again only when one of these changed, so each change is tried alone.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/world.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/core/hud_space.h"

namespace pawspa::testing {
namespace {

// One scene with two separate branches: the icon hangs under the bar and the canvas, the anchor
// under a plain parent, so the icon's screen place has to be turned into world space before the
// anchor can use it. The raw pointers lead to objects the world owns and stay good while w lives.
struct Hud {
  engine::World w{engine::WorldOptions{.log_to_file = false}};
  engine::Camera* cam = nullptr;
  engine::Canvas* canvas = nullptr;
  engine::RectTransform* bar = nullptr;
  engine::RectTransform* icon = nullptr;
  engine::GameObject* anchors = nullptr;
  engine::GameObject* anchor = nullptr;

  Hud() {
    engine::render_model(w).set_screen_size(540, 960);
    cam = &w.create_object("Main Camera").add_component<engine::Camera>();
    auto& root = w.create_object("Canvas_HUD");
    canvas = &root.add_component<engine::Canvas>();
    auto& bar_obj = w.create_object("Goods_Apple", &root);
    bar = &bar_obj.add_component<engine::RectTransform>();
    bar->anchor_min = bar->anchor_max = {0, 1};
    bar->size = {300, 100};
    bar_obj.transform().local_position = {200, -80, 0};
    auto& icon_obj = w.create_object("Icon", &bar_obj);
    icon = &icon_obj.add_component<engine::RectTransform>();
    icon->anchor_min = icon->anchor_max = {0, 0.5};
    icon->size = {80, 80};
    icon_obj.transform().local_position = {40, 0, 0};
    anchors = &w.create_object("HUD_Anchors");
    anchor = &w.create_object("UI_Apple_Icon", anchors);
    // A depth other than zero lets the tests see that the anchor keeps its own z while its x and y
    // are rewritten.
    anchor->transform().local_position.z = 3;
    anchor->add_component<HudIconAnchor>().icon = icon;
  }

  // Where the anchor belongs now, worked out afresh.
  engine::Vec2 expected() const {
    // Reads the icon's rectangle and the camera directly, so it shares nothing with what the
    // anchor remembers between frames. It goes through cam, the first camera, and so holds only
    // while that one is the main camera.
    const engine::Rect r = icon->screen_rect();
    return cam->screen_to_world({r.x + r.width / 2, r.y + r.height / 2});
  }
};

TEST(HudIconAnchor, FollowsEveryChangeOfWhatItsPlaceComesFrom) {
  struct Case {
    const char* what;
    std::function<void(Hud&)> change;
  };
  const Case cases[] = {
      {"nothing", [](Hud&) {}},
      {"the screen", [](Hud& h) { engine::render_model(h.w).set_screen_size(1080, 2400); }},
      {"the camera's place", [](Hud& h) { h.cam->object().transform().local_position.x = 12.5; }},
      {"the camera's size", [](Hud& h) { h.cam->orthographic_size = 7; }},
      {"the icon's place",
       [](Hud& h) {
         h.icon->set_anchored_position({60, 10});
       }},
      {"the icon's size and pivot",
       [](Hud& h) {
         // The centre lies half the size away from a corner pivot: 60 across and 20 along y before
         // scaling. Following the transform's position alone would miss that.
         h.icon->size = {120, 40};
         h.icon->pivot = {0, 1};
       }},
      {"the icon's scale",
       [](Hud& h) {
         h.icon->object().transform().local_scale = {2, 2, 1};
       }},
      {"a parent's place",
       [](Hud& h) {
         h.bar->set_anchored_position({250, -120});
       }},
      {"a parent's anchors",
       [](Hud& h) {
         h.bar->anchor_min = h.bar->anchor_max = {1, 1};
       }},
      {"a parent's scale",
       [](Hud& h) {
         h.bar->object().transform().local_scale = {0.5, 0.5, 1};
       }},
      {"the scaler",
       [](Hud& h) {
         h.canvas->reference_resolution = {720, 1280};
       }},
      {"the scaler's match", [](Hud& h) { h.canvas->match = 1; }},
      {"the scaler switched off", [](Hud& h) { h.canvas->scale_with_screen = false; }},
      {"the anchor moved by hand", [](Hud& h) { h.anchor->transform().local_position.x = -40; }},
      {"the anchor's parent",
       [](Hud& h) {
         // The anchor's local place must take up the parent's shift: for a world point w, local x
         // is w.x - 3 and local y is w.y + 2.
         h.anchors->transform().local_position = {3, -2, 0};
       }},
      {"the anchor's parent's scale",
       [](Hud& h) {
         // Unequal scales show a mix-up of axes: local x has to be half the world distance from
         // the parent, local y a quarter.
         h.anchors->transform().local_scale = {2, 4, 1};
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh scene for each case keeps one change from hiding or helping the next.
    Hud h;
    h.w.frame(1.0 / 60);
    // The second frame passes with nothing changed, so the anchor is settled and the change below
    // is the sole reason to work its place out again. One frame must then be enough.
    h.w.frame(1.0 / 60);
    c.change(h);
    h.w.frame(1.0 / 60);
    const engine::Vec2 want = h.expected();
    const engine::Vec3 at = h.anchor->position();
    EXPECT_NEAR(at.x, want.x, 1e-9);
    EXPECT_NEAR(at.y, want.y, 1e-9);
    // No case alters the parent's z scale or z place, so this comes to 3 * 1 + 0 = 3 throughout.
    EXPECT_NEAR(at.z, 3 * h.anchors->transform().local_scale.z + h.anchors->transform().local_position.z, 1e-9);
  }
}

// A second camera switched on as the main one: the anchor follows it.
TEST(HudIconAnchor, FollowsTheMainCameraWhenItChanges) {
  Hud h;
  h.w.frame(1.0 / 60);
  const engine::Vec3 before = h.anchor->position();
  h.cam->object().set_active(false);
  auto& other = h.w.create_object("Other Camera");
  other.transform().local_position = {-20, 5, 0};
  other.add_component<engine::Camera>().orthographic_size = 9;
  h.w.frame(1.0 / 60);
  const engine::Rect r = h.icon->screen_rect();
  // Worked out here because expected() would still use the first camera, which is now inactive.
  const engine::Vec2 want =
      other.get_component<engine::Camera>()->screen_to_world({r.x + r.width / 2, r.y + r.height / 2});
  EXPECT_NEAR(h.anchor->position().x, want.x, 1e-9);
  EXPECT_NEAR(h.anchor->position().y, want.y, 1e-9);
  // Guards against a pass in which both cameras happen to give the same place and the anchor has
  // not moved at all.
  EXPECT_NE(h.anchor->position().x, before.x);
}

}  // namespace
}  // namespace pawspa::testing
