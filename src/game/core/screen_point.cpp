/*
 * Builds the JSON fragments that describe where things appear on screen and in what drawing order,
 * with null standing for whatever can't be determined.
 */
#include "game/core/screen_point.h"

#include <cmath>

#include "engine/ui/render.h"

namespace pawspa {

nlohmann::ordered_json screen_point(engine::World& w, const engine::Vec3& at) {
  const auto* cam = engine::Camera::main_camera(w);
  if (!cam) return nullptr;
  const auto p = cam->world_to_screen({at.x, at.y});
  // Rounds to the nearest pixel, halves away from zero: 10.5 becomes 11.
  return {std::lround(p.x), std::lround(p.y)};
}

nlohmann::ordered_json sorting_of(const engine::SpriteRenderer* sprite) {
  if (!sprite) return nullptr;
  return {sprite->sorting_layer, sprite->sorting_order};
}

nlohmann::ordered_json serving_figure(engine::World& w, const engine::GameObject* figure,
                                      const engine::SpriteRenderer* furniture, const char* over_key) {
  // A hidden figure's result has neither `pose` nor `over_key`, so readers must expect them to be
  // absent.
  if (!figure || !figure->active_in_hierarchy())
    return {{"shown", false}, {"name", nullptr}, {"screen", nullptr}, {"sorting", nullptr}};
  const auto* sprite = figure->get_component<engine::SpriteRenderer>();
  // The comparison is strict: equal sort keys, or a missing sprite or furniture, give false.
  return {{"shown", true},
          {"name", figure->name()},
          {"screen", screen_point(w, figure->position())},
          {"sorting", sorting_of(sprite)},
          {"pose", "serving"},
          {over_key, sprite && furniture && furniture->sort_key() < sprite->sort_key()}};
}

}  // namespace pawspa
