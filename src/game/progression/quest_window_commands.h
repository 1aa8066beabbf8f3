#pragma once
// The driver's quest-window command and its dump section "quest_window".
#include "engine/core/world.h"

namespace pawspa {

void register_quest_window_commands(engine::World& world);

}  // namespace pawspa
