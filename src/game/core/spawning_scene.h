#pragma once
// The main scene's promote, boost and night objects: built from the design
// "designs/scenes/Main_Spawning" (the promote panel with its bar, badge and hint, the boost offer
// button with its fill, label and apple, the night overlay and background) and bound to the game
// manager. Without the design the scene plays on and those looks are simply absent.
#include "engine/core/world.h"

namespace pawspa {

inline constexpr const char* kSpawningDesign = "designs/scenes/Main_Spawning";

// After the game manager exists; false (logged) when the design could not be built.
bool build_spawning_scene(engine::World& world);

}  // namespace pawspa
