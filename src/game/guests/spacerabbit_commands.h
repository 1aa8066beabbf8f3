#pragma once
// Driver command "quiz" and dump section "quiz" for the space rabbit's picture quiz.
#include "engine/core/world.h"

namespace pawspa {

void register_spacerabbit_commands(engine::World& world);

}  // namespace pawspa
