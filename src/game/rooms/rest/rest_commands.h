#pragma once
#include "engine/core/world.h"

namespace pawspa {

// The driver's commands for the rest room ("rest seat K massage|hair ROW", "rest instant K",
// "rest buy K", "rest speech K", "rest equip KEY POS"; "cheat rest-objects" is one of the massage room's cheat
// words) and the dump section "rest_room".
void register_rest_commands(engine::World& world);

}  // namespace pawspa
