/*
 * Converts between world positions and HUD canvas positions, and keeps objects of one kind aligned
 * with objects of the other. World points go through the camera to screen pixels, then to an
 * offset from the parent rect's centre in canvas units; the anchor goes the opposite way, from the
 * icon's screen rect to a world point. The anchor first compares a stored snapshot of its inputs
 * and moves only when something differs, while the widget follower recomputes its place on each
 * call.
 */
#include "game/core/hud_space.h"

#include <bit>
#include <cstdint>
#include <type_traits>

#include "engine/ui/render.h"

namespace pawspa {

namespace {

// An object without a rect or canvas gets scale 1, so one canvas unit then equals one pixel and
// the divisions below stay defined.
double canvas_scale(const engine::GameObject& o) {
  auto* rt = o.get_component<engine::RectTransform>();
  auto* canvas = rt ? rt->canvas() : nullptr;
  return canvas ? canvas->scale_factor() : 1.0;
}

}  // namespace

// Without a main camera the present local position comes back, so a caller that assigns the result
// leaves the widget where it is.
engine::Vec3 world_to_canvas_local(const engine::GameObject& ui_object, const engine::Vec3& world_point) {
  auto* cam = engine::Camera::main_camera(ui_object.world());
  if (!cam) return ui_object.transform().local_position;
  return world_to_canvas_local(ui_object, world_point, *cam);
}

engine::Vec3 world_to_canvas_local(const engine::GameObject& ui_object, const engine::Vec3& world_point,
                                   const engine::Camera& cam) {
  const auto* parent_rt = ui_object.parent() ? ui_object.parent()->get_component<engine::RectTransform>() : nullptr;
  if (!parent_rt) return ui_object.transform().local_position;
  const engine::Vec2 screen = cam.world_to_screen({world_point.x, world_point.y});
  const engine::Rect r = parent_rt->screen_rect();
  const double s = canvas_scale(ui_object);
  // The offset is measured from the centre of the parent's rect. With a rect from x 100 of width
  // 400, a screen x of 500 and scale 2, the result is (500 - 300) / 2 = 100.
  return {(screen.x - (r.x + r.width / 2)) / s, (screen.y - (r.y + r.height / 2)) / s, 0};
}

double world_units_in_canvas(const engine::GameObject& ui_object, double units) {
  auto* cam = engine::Camera::main_camera(ui_object.world());
  const double upp = cam ? cam->units_per_pixel() : 0;
  // World units become pixels, then canvas units: 2 units at 0.01 units per pixel are 200 pixels,
  // or 100 canvas units at scale 2. Without a usable camera the number is returned unchanged.
  return upp > 0 ? units / upp / canvas_scale(ui_object) : units;
}

namespace {

// Exactly the same number, bit for bit (so 0 and -0 differ, and a NaN is the same as itself).
bool same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
bool same(const engine::Vec2& a, const engine::Vec2& b) { return same(a.x, b.x) && same(a.y, b.y); }
bool same(const engine::Vec3& a, const engine::Vec3& b) { return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z); }

}  // namespace

// Every comparison also stores the new value, so the pass runs to its end even after a difference
// is found; stopping early would leave old values in the snapshot.
bool HudIconAnchor::look(const engine::Camera& cam) {
  bool changed = false;
  auto keep = [&changed](auto& seen, const auto& now) {
    if constexpr (std::is_floating_point_v<std::decay_t<decltype(now)>> ||
                  std::is_same_v<std::decay_t<decltype(now)>, engine::Vec2> ||
                  std::is_same_v<std::decay_t<decltype(now)>, engine::Vec3>) {
      if (same(seen, now)) return;
    } else {
      if (seen == now) return;
    }
    seen = now;
    changed = true;
  };
  const auto& rm = engine::render_model(world());
  keep(seen_screen_w_, rm.screen_width());
  keep(seen_screen_h_, rm.screen_height());
  keep(seen_camera_, &cam);
  keep(seen_camera_size_, cam.orthographic_size);
  // Catches a move of the anchor made by other code; Follow stores its own move here, so that one
  // does not count.
  keep(placed_, object().transform().local_position);
  std::size_t at = 0;
  // Each object up to its root: where it is, its size, and for the icon's its rect and canvas.
  auto path = [&](const engine::GameObject* o, bool ui) {
    for (; o; o = o->parent(), ++at) {
      if (at == seen_.size()) {
        seen_.emplace_back();
        changed = true;
      }
      // Taken only after the vector has grown, since growth may move the elements.
      Seen& s = seen_[at];
      keep(s.object, o);
      keep(s.position, o->transform().local_position);
      keep(s.scale, o->transform().local_scale);
      if (!ui) continue;
      // The pointers are also fetched again after any earlier difference, because this entry may
      // now stand for another object.
      if (s.components != o->components().size() || changed) {
        s.components = o->components().size();
        s.rect = o->get_component<engine::RectTransform>();
        s.canvas = o->get_component<engine::Canvas>();
        changed = true;
      }
      if (s.rect) {
        keep(s.anchor_min, s.rect->anchor_min);
        keep(s.anchor_max, s.rect->anchor_max);
        keep(s.pivot, s.rect->pivot);
        keep(s.size, s.rect->size);
      }
      if (s.canvas) {
        keep(s.reference, s.canvas->reference_resolution);
        keep(s.match, s.canvas->match);
        keep(s.scale_with_screen, s.canvas->scale_with_screen);
      }
    }
    // Where one path ends: a path that got shorter or longer is a change.
    if (at == seen_.size()) {
      seen_.emplace_back();
      changed = true;
    }
    // The null entry separates the paths, so an object moving from the end of one to the start of
    // the next is noticed.
    keep(seen_[at].object, static_cast<const engine::GameObject*>(nullptr));
    ++at;
  };
  path(&cam.object(), false);
  path(&icon->object(), true);
  path(object().parent(), false);  // its own place is placed_
  if (seen_.size() != at) {
    seen_.resize(at);
    changed = true;
  }
  return changed || !followed_;
}

void HudIconAnchor::Follow() {
  auto* cam = engine::Camera::main_camera(world());
  // A hidden icon returns before the snapshot is touched, so changes made meanwhile are still
  // found once it shows again.
  if (!cam || !icon || !icon->object().active_in_hierarchy()) return;
  if (!look(*cam)) return;
  const engine::Rect r = icon->screen_rect();
  const engine::Vec2 w = cam->screen_to_world({r.x + r.width / 2, r.y + r.height / 2});
  // The anchor keeps its own depth; only x and y follow the icon.
  object().set_position({w.x, w.y, object().position().z});
  placed_ = object().transform().local_position;
  followed_ = true;
}

void HudWorldFollower::Follow() {
  if (!target) return;
  object().transform().local_position = world_to_canvas_local(object(), target->position());
}

}  // namespace pawspa
