#pragma once
// A world with the main scene's core, its seams held by the test: the saved tables (a new game's,
// in a temporary save folder, their writes remembered), reachability, and a network clock that
// follows the virtual device clock. Its data folder holds the shipped tables, sound lists and
// block popup, and plain designs of the other popups the core shows.
#include <algorithm>
#include <gtest/gtest.h>

#include <filesystem>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/boot/scene_setup.h"
#include "game/core/core_popups.h"
#include "engine/text/datetime_format.h"
#include "engine/ui/input.h"
#include "engine/ui/popup.h"
#include "game/core/boot_layer.h"
#include "game/core/game_manager.h"
#include "game/boot/main_scene_core.h"
#include "game/core/sound_manager.h"
#include "game/core/time_manager.h"
#include "game/save/json_manager.h"
#include "game/tables/table_world.h"
#include "game/tables/saved_tables.h"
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
      fs::copy(fs::path(PAWSPA_SOURCE_DATA_DIR) / "00_Json", data.path() / "00_Json", fs::copy_options::recursive);
      fs::copy(fs::path(PAWSPA_SOURCE_DATA_DIR) / "settings.json", data.path() / "settings.json");
      for (const char* name : {"UI-Popup_Attendance", "UI-Popup_GameExit", "UI-Popup_NeedInternet"})
        data.write(std::string("designs/popups/") + name + ".json", "{\"name\": \"" + std::string(name) + "\"}");
    }
    world.reset();
    engine::WorldOptions o;
    o.data_dir = data.path();
    o.user_dir = save_dir.path();
    o.log_to_file = false;
    auto c = std::make_unique<engine::VirtualDeviceClock>(local_start, 0);
    clock = c.get();
    o.device_clock = std::move(c);
    reach = std::make_shared<platform::FakeReachability>();
    analytics = std::make_shared<platform::RecordingAnalytics>();
    auto made = make_table_world(
        std::move(o),
        [this](engine::World& w) {
          w.provide<platform::Reachability>(reach);
          net = std::make_shared<platform::VirtualTimeServer>([&w] { return w.device_clock().utc_now(); });
          w.provide<platform::TimeServer>(net);
          w.provide<platform::Analytics>(analytics);
          register_scenes(w);
        },
        0);
    world = std::move(made.world);
    writer = made.writer;
  }

  SavedTables& tables() { return *JsonManager::instance(*world)->tables(); }
  Data_User& user() { return tables().user_data.UserData; }
  // The count of report `position`, of the first achievement row of `type` and of the daily
  // quests of `type`, which count only once accepted (accept_daily).
  int report(int position) { return tables().report.List_Report.at(static_cast<std::size_t>(position)).Report_Check_num; }
  int achievement(int type) {
    for (const auto& r : tables().achievement_quest.List_Achievement_Quest)
      if (r.Achievement_Quest_Type == type) return r.Achievement_Quest_Count;
    return -1;
  }
  void accept_daily(int type) {
    for (auto& r : tables().daily_quest.List_Daily_Quest)
      if (r.Daily_Quest_Type == type) r.Daily_Quest_Accept = 1;
  }
  int daily(int type) {
    for (const auto& r : tables().daily_quest.List_Daily_Quest)
      if (r.Daily_Quest_Type == type) return r.Daily_Quest_Count;
    return -1;
  }
  // Writes of a save file since the last clear_calls() ("JsonData_14_Tutorial").
  int writes(const std::string& file) { return static_cast<int>(std::count(writer->names.begin(), writer->names.end(), file)); }
  // Whole game-wide saves since the last clear_calls(), each its files in the save's order.
  int game_saves() { return game_saves_in(writer->names); }
  // The writes of the given files since the last clear_calls(), in the order made.
  std::vector<std::string> written(const std::vector<std::string>& files) {
    std::vector<std::string> out;
    for (const auto& name : writer->names)
      if (std::find(files.begin(), files.end(), name) != files.end()) out.push_back(name);
    return out;
  }

  // The saved game: a login time and the opening tutorial done or not.
  void saved_game(const std::string& login_time, bool tutorial_done) {
    user().UserData_Login_Time = login_time;
    if (tutorial_done)
      for (int i = 0; i < kTutorialListCount; ++i) boot_layer(*world).set_Tutorial_Get(static_cast<TutorialList>(i), 1);
  }

  // Builds the main scene as its scene builder does and runs until start-up is over.
  void start_main() {
    world->scenes().load_now("Main");
    run(1.0);
  }

  void run(double seconds) { world->run_for(seconds, kFrame); }

  GameManager& gm() { return *GameManager::instance(*world); }
  TimeManager& tm() { return *TimeManager::instance(*world); }
  // Requests made of the SDK bridge since the last clear_calls() ("SdkManager.ShowAd(1,867)").
  int asked(const std::string& line) {
    auto* sdk = SdkManager::instance(*world);
    if (!sdk) return 0;
    return static_cast<int>(std::count(sdk->requests.begin(), sdk->requests.end(), line.substr(line.find('.') + 1)));
  }
  // Clears the save writes and the SDK bridge's requests.
  void clear_calls() {
    writer->names.clear();
    writer->contents.clear();
    if (auto* sdk = SdkManager::instance(*world)) sdk->requests.clear();
  }

  // The tutorial: the chapter on the dialogue box while its canvas shows (0 while hidden), and the
  // spotlight step run last.
  int tutorial_shown() { return testsupport::tutorial_shown(*world); }
  std::string tutorial_step() { return testsupport::tutorial_step(*world); }
  void hide_tutorial() { testsupport::hide_tutorial(*world); }

  engine::PopupLayer& popup() { return engine::popups(*world); }
  void press_key(const char* key) { engine::input(*world).key_down(key); }

  testsupport::TempDir data, save_dir;
  std::unique_ptr<engine::World> world;
  engine::VirtualDeviceClock* clock = nullptr;
  std::shared_ptr<RecordingWriter> writer;
  std::shared_ptr<platform::FakeReachability> reach;
  std::shared_ptr<platform::VirtualTimeServer> net;
  std::shared_ptr<platform::RecordingAnalytics> analytics;
};

}  // namespace pawspa::testing
