#pragma once
// The headless driver's view of the floor: the commands "drop", "drag", "collect_all" and
// "litter", and the dump section "floor" (the shown pick-ups, the running sums, the litter count,
// the shown piles and the litter timer).
#include "engine/core/world.h"

namespace pawspa {

void register_floor_script(engine::World& world);

}  // namespace pawspa
