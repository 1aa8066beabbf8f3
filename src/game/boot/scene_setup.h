#pragma once
// Registers the game's scenes with the world: "Title" (0), "Loading" (1), "Main" (2), and the
// start-up road's script commands and dump section.
#include "engine/core/world.h"

namespace pawspa {

void register_scenes(engine::World& world);
// "boot" dump section (load counter, login state, the road's preferences, visible popups) and
// the command "boot_press POPUP/BUTTON".
void register_boot_commands(engine::World& world);

}  // namespace pawspa
