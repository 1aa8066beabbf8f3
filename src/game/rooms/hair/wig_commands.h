#pragma once
#include "engine/core/world.h"

namespace pawspa {

// The dump section "wigs" (every wig row's craft state, the running-craft count and the parallel
// limit) and the command "wig-craft ID COUNT" (a craft at the formulas' time, apples and wool).
void register_wig_commands(engine::World& world);

}  // namespace pawspa
