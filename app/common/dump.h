#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/world.h"

namespace app {

// The driver's JSON dump: scene, time and frames, then every registered section.
nlohmann::ordered_json make_dump(engine::World& world);

}  // namespace app
