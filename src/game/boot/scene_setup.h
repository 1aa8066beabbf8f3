#pragma once
// Registers the game's scenes with the world: "Title" (0), "Loading" (1), "Main" (2).
#include "engine/world.h"

namespace pawspa {

void register_scenes(engine::World& world);

}  // namespace pawspa
