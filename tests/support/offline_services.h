#pragma once
// The services a world needs to run the boot road with no network: a fake game backend, recorded
// analytics, a reachable device and a network clock that follows the virtual device clock.
#include <memory>

#include "engine/core/world.h"
#include "platform/fake/fake_device.h"
#include "platform/fake/fake_local_notifications.h"
#include "platform/fake/recording_analytics.h"
#include "platform/fake/virtual_time_server.h"
#include "platform/fake_game_backend.h"

namespace testsupport {

inline void provide_offline_services(engine::World& world) {
  world.provide<platform::GameBackend>(std::make_shared<platform::FakeGameBackend>(world.main_queue()));
  world.provide<platform::Analytics>(std::make_shared<platform::RecordingAnalytics>());
  world.provide<platform::Reachability>(std::make_shared<platform::FakeReachability>());
  auto* w = &world;
  world.provide<platform::TimeServer>(
      std::make_shared<platform::VirtualTimeServer>([w] { return w->device_clock().utc_now(); }));
  world.provide<platform::LocalNotifications>(
      std::make_shared<platform::FakeLocalNotifications>([w] { return w->device_clock().local_now(); }));
}

}  // namespace testsupport
