/*
 * Returns the world's device port; if none was provided it installs a StandInDevice, which later
 * calls then find.
 */
#include "game/core/device_port.h"

#include <memory>

#include "engine/world.h"

namespace pawspa {

DevicePort& device(engine::World& world) {
  if (auto* d = world.service<DevicePort>()) return *d;
  auto made = std::make_shared<StandInDevice>();
  world.provide<DevicePort>(made);
  return *made;
}

}  // namespace pawspa
