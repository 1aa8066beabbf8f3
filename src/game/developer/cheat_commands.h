#pragma once
// The driver's developer menu: `cheat open|page N|money|special|business|back`,
// `cheat field NAME TEXT`, `cheat press HANDLER`, the test panels' `dev-panel open|key NAME`,
// and the dump sections "cheat" and "frame_check".
#include "engine/core/world.h"

namespace pawspa {

void register_cheat_commands(engine::World& world);

}  // namespace pawspa
