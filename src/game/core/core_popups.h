#pragma once
// The popups the game manager and the clock show, by name, on the engine's named-popup layer.
#include <string_view>

#include "engine/core/world.h"

namespace pawspa {

// Shows the named popup; false when there is no design of that name (the caller goes on).
bool show_core_popup(engine::World& world, std::string_view name);
bool is_core_popup_visible(engine::World& world, std::string_view name);
bool any_popup_visible(engine::World& world);

}  // namespace pawspa
