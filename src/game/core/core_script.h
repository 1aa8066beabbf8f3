#pragma once
// The headless driver's view of the main loop and the clock: dump sections ("game_manager",
// "time_manager", "sound", "server_time") and the command "tutorial-done".
#include "engine/core/world.h"

namespace pawspa {

void register_core_script(engine::World& world);

}  // namespace pawspa
