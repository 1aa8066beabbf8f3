#include "game/core/screen_point.h"

#include <cmath>

#include "engine/ui/render.h"

namespace pawspa {

nlohmann::ordered_json screen_point(engine::World& w, const engine::Vec3& at) {
  const auto* cam = engine::Camera::main_camera(w);
  if (!cam) return nullptr;
  const auto p = cam->world_to_screen({at.x, at.y});
  return {std::lround(p.x), std::lround(p.y)};
}

nlohmann::ordered_json sorting_of(const engine::SpriteRenderer* sprite) {
  if (!sprite) return nullptr;
  return {sprite->sorting_layer, sprite->sorting_order};
}

}  // namespace pawspa
