#pragma once
// The main scene's core objects: the game manager with its scene objects, the clock manager, the
// sound manager, the quest draw, the report counter and the store's timers, and (until their
// subsystems are built) the stand-ins of the managers the start-up and the loop call. The "Main" scene's builder calls this.
#include "engine/core/world.h"

namespace pawspa {

void build_main_scene_core(engine::World& world);
// The stand-in managers alone; each line goes when its real manager lands.
// After the scene's design is built: the game manager's toast objects, the item manager's HUD
// icon anchors, and a currency manager when the design brought none.
void bind_main_scene_design(engine::World& world);
void build_main_scene_stand_ins(engine::World& world);

}  // namespace pawspa
