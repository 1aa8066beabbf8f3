#pragma once
// The popups the game manager and the clock show, through whichever popup layer holds them: the
// engine's named popups built from designs, or the start-up popups built in code (the
// no-internet popup of the main scene is one of them).
#include <string_view>

#include "engine/world.h"

namespace pawspa {

// Shows the named popup; false when neither layer has it.
bool show_core_popup(engine::World& world, std::string_view name);
bool is_core_popup_visible(engine::World& world, std::string_view name);
// Whether any popup of either layer is visible.
bool any_popup_visible(engine::World& world);

}  // namespace pawspa
