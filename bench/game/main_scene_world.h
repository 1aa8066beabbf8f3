#pragma once
// A world with the main scene built on the stand-in boot layer (tutorial done), for the game's
// benchmarks. Its first frame has not run.
#include <memory>

#include "engine/core/world.h"
#include "game/boot/scene_setup.h"
#include "game/core/stand_in_boot_layer.h"
#include "platform/fake/fake_device.h"
#include "platform/fake/virtual_time_server.h"

namespace benchsupport {

inline std::unique_ptr<engine::World> main_scene_world() {
  engine::WorldOptions o;
  o.data_dir = PAWSPA_SOURCE_DATA_DIR;
  o.log_to_file = false;
  o.device_clock = std::make_unique<engine::VirtualDeviceClock>(engine::DateTime::from_civil_or_min({2024, 3, 5, 10}), 0);
  auto w = std::make_unique<engine::World>(std::move(o));
  auto boot = std::make_shared<pawspa::StandInBootLayer>(*w);
  boot->complete_all_tutorials();
  boot->login_time = "3/5/2024 9:00:00 AM";
  w->provide<pawspa::BootLayer>(boot);
  w->provide<platform::Reachability>(std::make_shared<platform::FakeReachability>());
  auto* raw = w.get();
  w->provide<platform::TimeServer>(
      std::make_shared<platform::VirtualTimeServer>([raw] { return raw->device_clock().utc_now(); }));
  pawspa::register_scenes(*w);
  w->scenes().load_now("Main");
  return w;
}

}  // namespace benchsupport
