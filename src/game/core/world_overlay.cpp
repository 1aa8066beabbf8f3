/*
 * Turns the target's world position plus an offset into the widget's local position on its canvas,
 * and registers the component with its design fields.
 */
#include "game/core/world_overlay.h"

#include "engine/ui/design.h"
#include "engine/ui/render.h"
#include "game/core/hud_space.h"

namespace pawspa {

void WorldOverlay::Follow() {
  if (!target) return;
  const engine::Camera* camera = engine::Camera::main_camera(world());
  if (!camera) return;
  const engine::Vec3 p = target->position();
  // Depth comes from the target alone; offset.z plays no part.
  object().transform().local_position =
      world_to_canvas_local(object(), {p.x + offset.x, p.y + offset.y, p.z}, *camera);
}

void register_world_overlay(engine::ComponentFactory& factory) {
  factory.add<WorldOverlay>("WorldOverlay", [](WorldOverlay& o, engine::FieldReader& r) {
    r.ref("target", o.target);
    r.read_optional("offset", o.offset);
  });
}

}  // namespace pawspa
