#pragma once
// The driver's attendance board: `attendance claim|view|press` (show it in claim or view mode,
// press its claim button) and the dump section "attendance" (the rows, today, the closers).
#include "engine/core/world.h"

namespace pawspa {

void register_attendance_commands(engine::World& world);

}  // namespace pawspa
