#pragma once
// The headless driver's view of the floor: the commands "drop", "drag", "collect_all" and
// "litter", and the dump section "floor" (the shown pick-ups, the running sums, the litter count,
// the shown piles and the litter timer).
#include <nlohmann/json.hpp>

#include "engine/core/world.h"

namespace pawspa {

void register_floor_script(engine::World& world);

// Where an object of the rooms is on the screen, as the main camera draws it: [x, y] in pixels
// from the lower left (null without a camera). A tap there reaches the object.
nlohmann::ordered_json screen_of(engine::World& w, const engine::GameObject& o);

}  // namespace pawspa
