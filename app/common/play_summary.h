#pragma once
// The driver's summary for a person: a few lines saying what a run reached (scene, game time and
// frames), the balances when the main scene runs, and where the game is saved. Plain text, well
// under 2 KB, for `pawspa-headless --summary` (and so for scripts/play without a display).
#include <string>

#include "engine/core/world.h"

namespace app {

std::string play_summary(engine::World& world);

}  // namespace app
