#pragma once
// The driver's water park: `waterpark on` (the developer menu's switch), `waterpark spawn` and
// `waterpark release` (its two buttons), and the dump section "waterpark". Developer builds only.
#include "engine/core/world.h"

namespace pawspa {

void register_waterpark_commands(engine::World& world);

}  // namespace pawspa
