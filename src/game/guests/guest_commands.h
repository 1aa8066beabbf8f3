#pragma once
#include "engine/core/world.h"

namespace pawspa {

// The driver's guest commands ("guest-unlock", "guest-collect ID", "guest-line N", "line-next")
// and the dump section "guests" (kinds opened and collected, the pool, the waiting line).
void register_guest_commands(engine::World& world);

}  // namespace pawspa
