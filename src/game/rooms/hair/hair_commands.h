#pragma once
#include "engine/core/world.h"

namespace pawspa {

// The dump section "hair": the salon and the stand, the build countdown, the chairs, the cut
// reservation line and the speech flag.
void register_hair_commands(engine::World& world);

}  // namespace pawspa
