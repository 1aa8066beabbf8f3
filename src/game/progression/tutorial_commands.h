#pragma once
// The driver's tutorial commands ("tutorial next|skip|skip-all", "tutorial show ID",
// "tutorial step NAME") and the tutorial's part of the dump (chapter and line, canvases, gates,
// hole, hand, done flags, "TutorialFinish"); the executables add the funnel events they saw.
#include <nlohmann/json.hpp>

#include "engine/core/world.h"

namespace pawspa {

void register_tutorial_commands(engine::World& world);
nlohmann::ordered_json tutorial_section(engine::World& world);

}  // namespace pawspa
