#include "game/core/hud_space.h"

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

void HudIconAnchor::Follow() {
  auto* cam = engine::Camera::main_camera(world());
  if (!cam || !icon || !icon->object().active_in_hierarchy()) return;
  const engine::Rect r = icon->screen_rect();
  const engine::Vec2 w = cam->screen_to_world({r.x + r.width / 2, r.y + r.height / 2});
  object().set_position({w.x, w.y, object().position().z});
}

void HudWorldFollower::Follow() {
  if (!target) return;
  object().transform().local_position = world_to_canvas_local(object(), target->position());
}

}  // namespace pawspa
