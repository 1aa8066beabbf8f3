#pragma once
// Where the world shows on the device screen, for the driver's dumps.
#include <nlohmann/json.hpp>

#include "engine/core/world.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace pawspa {

// [x, y] of a world point in whole screen pixels from the lower left; null without a main camera.
nlohmann::ordered_json screen_point(engine::World& w, const engine::Vec3& at);

// [layer, order] of a sprite renderer; null for none.
nlohmann::ordered_json sorting_of(const engine::SpriteRenderer* sprite);

// A member of staff at its place of work, when `figure` shows: `shown`, its `name`, `screen`
// point, `sorting`, `pose` "serving" and, under `over_key`, whether it draws over `furniture`.
nlohmann::ordered_json serving_figure(engine::World& w, const engine::GameObject* figure,
                                      const engine::SpriteRenderer* furniture, const char* over_key);

}  // namespace pawspa
