#pragma once
// The spa on its shipped tables: a world on the shipped data folder with a temporary private
// folder, started through the boot road into the main scene (a new game, so the opening tutorial
// is due). Tests reach the live tables, read the save files back and step the clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "game/boot/scene_setup.h"
#include "game/core/game_manager.h"
#include "game/save/json_manager.h"
#include "game/save/save_file.h"
#include "game/tables/saved_tables.h"
#include "game/text/json_text_data.h"
#include "support/offline_services.h"
#include "support/temp_dir.h"

namespace pawspa::testing {

class SpaFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override { start(engine::DateTime::from_civil_or_min({2024, 6, 15, 15, 4, 5})); }

  // Starts (again, after quitting the running world) on the same private folder.
  void start(engine::DateTime local) {
    if (world) world->quit();
    world.reset();
    engine::WorldOptions o;
    o.data_dir = data_dir;
    o.user_dir = user.path();
    o.log_to_file = false;
    o.seed = seed;
    auto c = std::make_unique<engine::VirtualDeviceClock>(local, 9 * 60);  // outside the consent zone
    clock = c.get();
    o.device_clock = std::move(c);
    world = std::make_unique<engine::World>(std::move(o));
    testsupport::provide_offline_services(*world);
    register_scenes(*world);
    before_title(*world);
    world->scenes().load_now("Title");
    ASSERT_TRUE(world->run_until([&] { return world->scenes().active_scene() == "Main"; }, 5000, kFrame));
    run(1.0);  // the start-up sequence
  }

  // What a fixture adds to each new world before the title scene (the developer tools, say).
  virtual void before_title(engine::World&) {}

  void run(double seconds) { world->run_for(seconds, kFrame); }
  SavedTables& tables() { return *JsonManager::instance(*world)->tables(); }
  GameManager& gm() { return *GameManager::instance(*world); }

  // Lets the save writer finish what it was given.
  void settle() {
    tables().env.writer->flush();
    world->frame(kFrame);
  }
  std::filesystem::path save_file(const std::string& resource) const { return user.path() / "Save" / (resource + ".json"); }
  // The saved rows of a table as written to disk (null when the file does not open).
  nlohmann::json saved(const std::string& resource) {
    settle();
    auto r = read_save_file(save_file(resource), world->settings().get_string(JsonManager::kSaveKeySetting),
                            SaveShape::array);
    return r.status == SaveReadStatus::ok ? r.json : nlohmann::json();
  }

  std::filesystem::path data_dir = PAWSPA_SOURCE_DATA_DIR;
  std::uint64_t seed = 1;
  testsupport::TempDir user;
  std::unique_ptr<engine::World> world;
  engine::VirtualDeviceClock* clock = nullptr;
};

}  // namespace pawspa::testing
