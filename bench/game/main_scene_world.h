#pragma once
// A world with the main scene built on a new game's saved tables (tutorial done, an hour away),
// for the game's benchmarks. The tables are serialised and enciphered as in the game, but their
// writes are answered at once and go nowhere, so no step waits on the disk. Its first frame has
// not run.
#include <memory>

#include "engine/core/world.h"
#include "game/boot/scene_setup.h"
#include "game/core/boot_layer.h"
#include "game/save/json_manager.h"
#include "game/save/save_writer.h"
#include "game/tables/saved_tables.h"
#include "platform/fake/fake_device.h"
#include "platform/fake/virtual_time_server.h"

namespace benchsupport {

class DroppingSaveWriter final : public pawspa::SaveWriter {
 public:
  void write(std::filesystem::path, std::string, Done done, pawspa::BackupRule) override {
    if (done) done(pawspa::SaveWriteResult{.ok = true});
  }
  void flush() override {}
  void when_written(std::function<void()> done) override { done(); }
};

inline std::unique_ptr<engine::World> main_scene_world() {
  engine::WorldOptions o;
  o.data_dir = PAWSPA_SOURCE_DATA_DIR;
  o.log_to_file = false;
  o.device_clock =
      std::make_unique<engine::VirtualDeviceClock>(engine::DateTime::from_civil_or_min({2024, 3, 5, 10}), 0);
  auto w = std::make_unique<engine::World>(std::move(o));
  w->provide<platform::Reachability>(std::make_shared<platform::FakeReachability>());
  auto* raw = w.get();
  w->provide<platform::TimeServer>(
      std::make_shared<platform::VirtualTimeServer>([raw] { return raw->device_clock().utc_now(); }));
  w->provide<pawspa::SaveWriter>(std::make_shared<DroppingSaveWriter>());
  pawspa::register_scenes(*w);
  auto* tables = w->create_object("JsonManager").add_component<pawspa::JsonManager>().tables();
  tables->load_all_new_game();
  tables->user_data.UserData.UserData_Login_Time = "3/5/2024 9:00:00 AM";
  auto& boot = pawspa::boot_layer(*w);
  for (int i = 0; i < pawspa::kTutorialListCount; ++i) boot.set_Tutorial_Get(static_cast<pawspa::TutorialList>(i), 1);
  w->scenes().load_now("Main");
  return w;
}

}  // namespace benchsupport
