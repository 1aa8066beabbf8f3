#pragma once
#include "engine/core/world.h"

namespace pawspa {

// The driver's commands of the options screen and the cloud copy ("options", "cloud_popup",
// "backend fail update|read") and the dump sections "options" (switches, spa name, last mail link)
// and "cloud".
void register_option_commands(engine::World& world);

}  // namespace pawspa
