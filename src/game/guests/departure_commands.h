#pragma once
#include "engine/core/world.h"

namespace pawspa {

// The driver's command "slot K WIG COUNT" and the dump sections "drops" (every payment drop),
// "departures" (each departing guest's walks and report counts) and "salestand_slots".
void register_departure_commands(engine::World& world);

}  // namespace pawspa
