#pragma once
// A world with the main scene's core and stand-ins, its seams held by the test: the saved tables
// in memory, reachability, and a network clock that follows the virtual device clock. Its data
// folder holds the shipped sound lists and block popup, and plain designs of the other popups
// the core shows.
#include <algorithm>
#include <gtest/gtest.h>

#include <filesystem>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/boot/scene_setup.h"
#include "game/core/call_trace.h"
#include "game/core/core_popups.h"
#include "engine/text/datetime_format.h"
#include "engine/ui/input.h"
#include "engine/ui/popup.h"
#include "game/core/game_manager.h"
#include "game/boot/main_scene_core.h"
#include "game/core/sound_manager.h"
#include "game/core/stand_in_boot_layer.h"
#include "game/core/time_manager.h"
#include "game/services/sdk_manager.h"
#include "platform/fake/recording_analytics.h"
#include "platform/fake/fake_device.h"
#include "platform/fake/virtual_time_server.h"
#include "support/temp_dir.h"
#include "support/tutorial_probe.h"

namespace pawspa::testing {

inline engine::DateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return engine::DateTime::from_civil_or_min({y, mo, d, h, mi, s, 0});
}

class CoreFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override { make_world(at(2024, 3, 5, 10, 0, 0)); }

  void make_world(engine::DateTime local_start) {
    namespace fs = std::filesystem;
    if (!fs::exists(data.path() / "Sound")) {
      fs::copy(fs::path(PAWSPA_SOURCE_DATA_DIR) / "Sound", data.path() / "Sound", fs::copy_options::recursive);
      fs::copy(fs::path(PAWSPA_SOURCE_DATA_DIR) / "designs", data.path() / "designs", fs::copy_options::recursive);
      for (const char* name : {"UI-Popup_Attendance", "UI-Popup_GameExit", "UI-Popup_NeedInternet"})
        data.write(std::string("designs/popups/") + name + ".json", "{\"name\": \"" + std::string(name) + "\"}");
    }
    world.reset();
    engine::WorldOptions o;
    o.data_dir = data.path();
    o.log_to_file = false;
    auto c = std::make_unique<engine::VirtualDeviceClock>(local_start, 0);
    clock = c.get();
    o.device_clock = std::move(c);
    world = std::make_unique<engine::World>(std::move(o));
    boot = std::make_shared<StandInBootLayer>(*world);
    world->provide<BootLayer>(boot);
    reach = std::make_shared<platform::FakeReachability>();
    world->provide<platform::Reachability>(reach);
    net = std::make_shared<platform::VirtualTimeServer>([w = world.get()] { return w->device_clock().utc_now(); });
    world->provide<platform::TimeServer>(net);
    analytics = std::make_shared<platform::RecordingAnalytics>();
    world->provide<platform::Analytics>(analytics);
    register_scenes(*world);
  }

  // The saved game: a login time and the opening tutorial done or not.
  void saved_game(const std::string& login_time, bool tutorial_done) {
    boot->login_time = login_time;
    if (tutorial_done) boot->complete_all_tutorials();
  }

  // Builds the main scene as its scene builder does and runs until start-up is over.
  void start_main() {
    world->scenes().load_now("Main");
    run(1.0);
  }

  void run(double seconds) { world->run_for(seconds, kFrame); }

  GameManager& gm() { return *GameManager::instance(*world); }
  TimeManager& tm() { return *TimeManager::instance(*world); }
  CallTrace& trace() { return CallTrace::of(*world); }
  int calls(const std::string& line) { return trace().count(line); }
  // Requests made of the SDK bridge since the last clear_calls() ("SdkManager.ShowAd(1,867)").
  int asked(const std::string& line) {
    auto* sdk = SdkManager::instance(*world);
    if (!sdk) return 0;
    return static_cast<int>(std::count(sdk->requests.begin(), sdk->requests.end(), line.substr(line.find('.') + 1)));
  }
  // Clears the call trace and the SDK bridge's requests.
  void clear_calls() {
    trace().clear();
    if (auto* sdk = SdkManager::instance(*world)) sdk->requests.clear();
  }
  // The trace lines of the given names, in the order made.
  std::vector<std::string> only(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const auto& l : trace().lines())
      for (const auto& n : names)
        if (l == n) out.push_back(l);
    return out;
  }

  // The tutorial: the chapter on the dialogue box while its canvas shows (0 while hidden), and the
  // spotlight step run last.
  int tutorial_shown() { return testsupport::tutorial_shown(*world); }
  std::string tutorial_step() { return testsupport::tutorial_step(*world); }
  void hide_tutorial() { testsupport::hide_tutorial(*world); }

  engine::PopupLayer& popup() { return engine::popups(*world); }
  void press_key(const char* key) { engine::input(*world).key_down(key); }

  testsupport::TempDir data;
  std::unique_ptr<engine::World> world;
  engine::VirtualDeviceClock* clock = nullptr;
  std::shared_ptr<StandInBootLayer> boot;
  std::shared_ptr<platform::FakeReachability> reach;
  std::shared_ptr<platform::VirtualTimeServer> net;
  std::shared_ptr<platform::RecordingAnalytics> analytics;
};

}  // namespace pawspa::testing
