#pragma once
#include "engine/core/world.h"

namespace pawspa {

// The dump section "salestand" (the stand window, the wig detail and craft windows) and the
// commands "salestand open|field|site|slot K|wig ID" and "wig learn|craft COUNT|upgrade|cut".
void register_salestand_commands(engine::World& world);

}  // namespace pawspa
