#include "game/core/hud_space.h"

#include <bit>

#include "engine/ui/render.h"

namespace pawspa {

namespace {

double canvas_scale(const engine::GameObject& o) {
  auto* rt = o.get_component<engine::RectTransform>();
  auto* canvas = rt ? rt->canvas() : nullptr;
  return canvas ? canvas->scale_factor() : 1.0;
}

}  // namespace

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
  return {(screen.x - (r.x + r.width / 2)) / s, (screen.y - (r.y + r.height / 2)) / s, 0};
}

double world_units_in_canvas(const engine::GameObject& ui_object, double units) {
  auto* cam = engine::Camera::main_camera(ui_object.world());
  const double upp = cam ? cam->units_per_pixel() : 0;
  return upp > 0 ? units / upp / canvas_scale(ui_object) : units;
}

void HudIconAnchor::read_inputs(const engine::Camera& cam, std::vector<std::uint64_t>& out) const {
  out.clear();
  auto put = [&out](double d) { out.push_back(std::bit_cast<std::uint64_t>(d)); };
  auto put_ptr = [&out](const void* p) { out.push_back(reinterpret_cast<std::uintptr_t>(p)); };
  auto put_v2 = [&put](engine::Vec2 v) {
    put(v.x);
    put(v.y);
  };
  auto put_v3 = [&put](const engine::Vec3& v) {
    put(v.x);
    put(v.y);
    put(v.z);
  };
  // Each object up to its root: where it is, its size, and its rect and canvas when it has them.
  auto put_chain = [&](const engine::GameObject* o, bool ui) {
    for (; o; o = o->parent()) {
      put_ptr(o);
      put_v3(o->transform().local_position);
      put_v3(o->transform().local_scale);
      if (!ui) continue;
      const auto* rt = o->get_component<engine::RectTransform>();
      put_ptr(rt);
      if (rt) {
        put_v2(rt->anchor_min);
        put_v2(rt->anchor_max);
        put_v2(rt->pivot);
        put_v2(rt->size);
      }
      const auto* canvas = o->get_component<engine::Canvas>();
      put_ptr(canvas);
      if (canvas) {
        put_v2(canvas->reference_resolution);
        put(canvas->match);
        put(canvas->scale_with_screen ? 1 : 0);
      }
    }
  };
  const auto& rm = engine::render_model(world());
  put(rm.screen_width());
  put(rm.screen_height());
  put_ptr(&cam);
  put(cam.orthographic_size);
  put_chain(&cam.object(), false);
  put_chain(&icon->object(), true);
  put_chain(&object(), false);
}

void HudIconAnchor::Follow() {
  auto* cam = engine::Camera::main_camera(world());
  if (!cam || !icon || !icon->object().active_in_hierarchy()) return;
  read_inputs(*cam, now_);
  if (now_ == seen_) return;
  const engine::Rect r = icon->screen_rect();
  const engine::Vec2 w = cam->screen_to_world({r.x + r.width / 2, r.y + r.height / 2});
  object().set_position({w.x, w.y, object().position().z});
  read_inputs(*cam, seen_);
}

void HudWorldFollower::Follow() {
  if (!target) return;
  object().transform().local_position = world_to_canvas_local(object(), target->position());
}

}  // namespace pawspa
