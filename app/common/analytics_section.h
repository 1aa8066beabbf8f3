#pragma once
// The dump section `ads` with the analytics events sent (`analytics`: group and name, oldest
// first), which only the executables' analytics port records.
#include "engine/core/world.h"

namespace app {

// Call after the game's own registration of `ads`, which this one replaces.
void register_ads_section(engine::World& world);

}  // namespace app
