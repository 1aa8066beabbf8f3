#pragma once
// A game world on a fresh user folder with the test doubles of the backend, analytics and the
// network state, started from the title scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "game/boot/boot_popups.h"
#include "game/save/json_manager.h"
#include "game/boot/loading_scene.h"
#include "game/tables/saved_tables.h"
#include "game/boot/scene_setup.h"
#include "game/save/table_steps.h"
#include "platform/fake/recording_analytics.h"
#include "platform/fake/recording_web_browser.h"
#include "platform/fake_game_backend.h"
#include "platform/reachability.h"

namespace pawspa::testing {

class SwitchReachability final : public platform::Reachability {
 public:
  platform::NetworkReachability internet_reachability() override {
    return online ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                  : platform::NetworkReachability::NotReachable;
  }
  bool online = true;
};

struct BootOptions {
  int utc_offset_minutes = 9 * 60;  // outside the consent zone unless a test asks
  bool online = true;
  std::map<std::string, nlohmann::json> settings;
};

class BootFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    folder = std::filesystem::temp_directory_path() / ("pawspa_boot_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
  }
  void TearDown() override {
    world.reset();
    std::filesystem::remove_all(folder);
  }

  // Starts a new run of the game on the same user folder (a later start of the app).
  engine::World& start(const BootOptions& o = {}) {
    world.reset();
    engine::WorldOptions wo;
    wo.data_dir = PAWSPA_SOURCE_DATA_DIR;
    wo.user_dir = folder;
    wo.log_to_file = false;
    wo.device_clock = std::make_unique<engine::VirtualDeviceClock>(
        engine::DateTime::from_civil_or_min({2025, 1, 1, 9, 0, 0, 0}), o.utc_offset_minutes);
    world = std::make_unique<engine::World>(std::move(wo));
    for (const auto& [k, v] : o.settings) world->settings().set(k, v);
    backend = std::make_shared<platform::FakeGameBackend>(world->main_queue());
    analytics = std::make_shared<platform::RecordingAnalytics>();
    reach = std::make_shared<SwitchReachability>();
    reach->online = o.online;
    world->provide<platform::GameBackend>(backend);
    world->provide<platform::Analytics>(analytics);
    world->provide<platform::Reachability>(reach);
    browser = std::make_shared<platform::RecordingWebBrowser>();
    world->provide<platform::WebBrowser>(browser);
    register_scenes(*world);
    world->scenes().load_now("Title");
    return *world;
  }

  // Runs frames until the scene is active, then lets the queued save files reach the disk.
  bool run_until_scene(const std::string& scene, int max_frames = 2000) {
    const bool reached = world->run_until([&] { return world->scenes().active_scene() == scene; }, max_frames, kFrame);
    flush_saves();
    return reached;
  }
  bool run_until_popup(const std::string& popup, int max_frames = 2000) {
    return world->run_until([&] { return popup_visible(*world, popup); }, max_frames, kFrame);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world->frame(kFrame);
  }
  bool press(const std::string& path) { return press_popup_button(*world, path); }
  JsonManager* tables() const { return JsonManager::instance(*world); }
  // Waits for the save files handed to the background writer.
  void flush_saves() const {
    if (tables() && tables()->tables() && tables()->tables()->env.writer) tables()->tables()->env.writer->flush();
  }

  std::filesystem::path save_file(const std::string& table) const {
    return folder / "Save" / (find_saved_table(table)->file_base + ".json");
  }

  std::filesystem::path folder;
  std::unique_ptr<engine::World> world;
  std::shared_ptr<platform::FakeGameBackend> backend;
  std::shared_ptr<platform::RecordingAnalytics> analytics;
  std::shared_ptr<SwitchReachability> reach;
  std::shared_ptr<platform::RecordingWebBrowser> browser;
};

}  // namespace pawspa::testing
