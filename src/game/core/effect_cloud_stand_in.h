#pragma once
// Stand-in for the game manager's cloud puff (GameManager.Effect_Cloud, built with guest
// spawning): records the call and the target's name. Guest spawning replaces this file.
#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

inline void Effect_Cloud(engine::World& world, engine::GameObject& target) {
  trace_call(world, "GameManager.Effect_Cloud(" + target.name() + ")");
}

}  // namespace pawspa
