#pragma once
// The driver's store commands and the dump section of the store window.
#include "engine/core/world.h"

namespace pawspa {

// `store open|tab N|buy apple K|buy wool K|close`; the dump section `store_window`.
void register_store_commands(engine::World& world);

}  // namespace pawspa
