#pragma once
#include "engine/core/world.h"

namespace pawspa {

// The driver's commands for gift codes and the leaderboard ("code TEXT", "rank open|tab N") and
// the dump sections "gift_codes" and "ranking".
void register_online_commands(engine::World& world);

}  // namespace pawspa
