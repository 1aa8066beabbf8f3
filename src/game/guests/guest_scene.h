#pragma once
// The main scene's guests: the pool, built from the design "designs/scenes/Main_Guests" (the
// ordinary guest's template with its body, marker, angry mark, light and tap area, the eight
// special guests' templates and the two panels), and the waiting line. Without the design the
// pool is empty (logged) and no guest comes; the line is there either way. The walking paths come
// from "designs/scenes/Main_Paths" (tools/gen_paths.py writes it).
#include "engine/core/world.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

inline constexpr const char* kGuestsDesign = "designs/scenes/Main_Guests";

void build_guest_scene(engine::World& world);
// The guests' design components: the pool, the guest record, the special guests, Data_Path.
void register_guest_components(engine::ComponentFactory& factory);

}  // namespace pawspa
