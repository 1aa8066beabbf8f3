#pragma once
// Driver commands that act on the UI and input: taps, presses, typing, keys, swipes, popups;
// and the dump of the visible popups.
#include <nlohmann/json.hpp>

#include "engine/core/world.h"

namespace app {

void register_ui_commands(engine::World& world);

// The visible popups in showing order, each with its labels, images, buttons, toggles and input
// fields (active ones, paths relative to the popup).
nlohmann::ordered_json dump_popups(engine::World& world);

}  // namespace app
