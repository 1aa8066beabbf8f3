#pragma once
#include "engine/core/world.h"

namespace pawspa {

// The dump section "facility": the shop's tab, tiles and window arrow, and the open detail
// panel's category, selection, slots and arrow.
void register_facility_commands(engine::World& world);

}  // namespace pawspa
