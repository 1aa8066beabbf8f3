#pragma once
// The main scene's core objects: the game manager with its scene objects, the clock manager, the
// sound manager, the quest draw, the report counter, the hiring service, the staff timers, the
// store's timers, wig crafting and the business staff. The "Main" scene's builder calls this.
#include "engine/core/world.h"

namespace pawspa {

void build_main_scene_core(engine::World& world);
// After the scene's design is built: the game manager's toast objects, the item manager's HUD
// icon anchors, and a currency manager when the design brought none.
void bind_main_scene_design(engine::World& world);

}  // namespace pawspa
