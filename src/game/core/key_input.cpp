/*
 * Returns the world's key source, installing the press-driven one when none has been provided yet.
 */
#include "game/core/key_input.h"

#include <memory>

#include "engine/world.h"

namespace pawspa {

KeyInput& key_input(engine::World& world) {
  if (auto* k = world.service<KeyInput>()) return *k;
  auto made = std::make_shared<StandInKeys>();
  world.provide<KeyInput>(made);
  return *made;
}

}  // namespace pawspa
