#pragma once
// The driver's commands for hiring ("desk", "staff_set", "slot_set") and the dump section
// "staff". The hire windows' buttons take the driver's "press PATH" (a press-down and a release).
#include "engine/core/world.h"

namespace pawspa {

void register_staff_commands(engine::World& world);
// The staff window's, the detail windows' and the send-to-rest window's (staff_window_commands.cpp).
void register_staff_window_commands(engine::World& world);

}  // namespace pawspa
