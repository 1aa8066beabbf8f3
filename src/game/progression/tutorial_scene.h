#pragma once
// The tutorial's scene objects: the manager with bare canvases (made with the main scene's core),
// then the drawn dialogue canvas, overlay and hand of the design, which replace the bare ones.
#include "engine/core/world.h"

namespace pawspa {

inline constexpr const char* kTutorialDesign = "designs/scenes/Main_Tutorial";

void build_tutorial_manager(engine::World& world);
void build_tutorial_scene(engine::World& world);

}  // namespace pawspa
