#include "game/core/world_overlay.h"

#include "engine/ui/design.h"
#include "engine/ui/render.h"
#include "game/core/hud_space.h"

namespace pawspa {

// The main camera is looked up once and again only when it is switched off: walking the scene
// for it at every frame of every overlay costs more than the rest of the room's step.
void WorldOverlay::Follow() {
  if (!target) return;
  if (!camera_ || !camera_->is_active_and_enabled()) camera_ = engine::Camera::main_camera(world());
  if (!camera_) return;
  const engine::Vec3 p = target->position();
  object().transform().local_position =
      world_to_canvas_local(object(), {p.x + offset.x, p.y + offset.y, p.z}, *camera_);
}

void register_world_overlay(engine::ComponentFactory& factory) {
  factory.add<WorldOverlay>("WorldOverlay", [](WorldOverlay& o, engine::FieldReader& r) {
    r.ref("target", o.target);
    r.read_optional("offset", o.offset);
  });
}

}  // namespace pawspa
