/*
 * Supplies the current time from the device clock or from a simulated network clock, whose Init
 * takes a reading that Now repeats until the next query.
 */
#include "game/core/clock_source.h"

#include <memory>

#include "engine/world.h"

namespace pawspa {

engine::DateTime DeviceClockSource::Now() const { return world_.device_clock().local_now(); }

void VirtualNetworkClock::Init() {
  ++queries_;
  if (!online_) {
    ++failures_;
    // A failed query also discards the earlier reading, so Now returns device time without the
    // offset.
    cached_ok_ = false;
    return;
  }
  cached_ = world_.device_clock().local_now().add_seconds(offset_);
  cached_ok_ = true;
}

engine::DateTime VirtualNetworkClock::Now() const {
  return cached_ok_ ? cached_ : world_.device_clock().local_now();
}

ClockSource& clock_source(engine::World& world) {
  if (auto* c = world.service<ClockSource>()) return *c;
  auto made = std::make_shared<DeviceClockSource>(world);
  world.provide<ClockSource>(made);
  return *made;
}

}  // namespace pawspa
