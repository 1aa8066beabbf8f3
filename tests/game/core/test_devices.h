#pragma once
// The devices of an in-process game world: a fake backend, analytics, a network that is up and
// a network clock that follows the virtual device clock; and the start from the title to play.
#include "engine/core/world.h"
#include "game/boot/scene_setup.h"
#include "game/core/game_manager.h"
#include "support/offline_services.h"

namespace pawspa::testing {

inline void provide_test_devices(engine::World& world) { testsupport::provide_offline_services(world); }

// Registers the scenes and plays from the title until the main scene's play has begun.
inline bool play_from_title(engine::World& world, double frame) {
  register_scenes(world);
  world.scenes().load_now("Title");
  return world.run_until([&] { return GameManager::instance(world) && GameManager::instance(world)->isGameInitialize; },
                         3000, frame);
}

}  // namespace pawspa::testing
