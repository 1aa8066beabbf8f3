#pragma once
// A world for the channel services: the shipped designs and texts (plus plain designs of the
// windows the ad rewards go to), a fake channel SDK that keeps every call, recording analytics and
// browser, and a virtual device clock. Helpers make the SDK bridge, the ad dispatcher, the
// minors' limiter and the first-run notice as the scenes do.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/ui/design.h"
#include "game/boot/boot_popups.h"
#include "game/boot/scene_setup.h"
#include "game/services/ad_manager.h"
#include "game/services/pay_health.h"
#include "game/services/sdk_manager.h"
#include "platform/fake/fake_channel_activity.h"
#include "platform/fake/recording_analytics.h"
#include "platform/fake/recording_web_browser.h"
#include "support/temp_dir.h"

namespace pawspa::testing {

class ServicesFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;
  // Windows the reward rows go to or hide, as plain popups.
  static constexpr const char* kPlainPopups[] = {"UI-Popup_Store", "UI-Popup_Special_Humanbird",
                                                 "UI-Popup_Confirm_Counter_Apple", "UI-Popup_AD_Boostmode",
                                                 "UI-Popup_Train_Adventure"};

  void SetUp() override {
    namespace fs = std::filesystem;
    for (const char* dir : {"designs", "00_JSON", "00_Json"})
      fs::copy(fs::path(PAWSPA_SOURCE_DATA_DIR) / dir, data.path() / dir, fs::copy_options::recursive);
    fs::copy(fs::path(PAWSPA_SOURCE_DATA_DIR) / "settings.json", data.path() / "settings.json");
    for (const char* name : kPlainPopups)
      data.write(std::string("designs/popups/") + name + ".json", "{\"name\": \"" + std::string(name) + "\"}");
    make_world(engine::DateTime::from_civil_or_min({2024, 6, 15, 14, 0, 0, 0}));
  }

  // A fresh world on the same folders (a new run of the app), its clock at `local_start`.
  void make_world(engine::DateTime local_start) {
    world.reset();
    engine::WorldOptions o;
    o.data_dir = data.path();
    o.user_dir = user.path();
    o.log_to_file = false;
    auto c = std::make_unique<engine::VirtualDeviceClock>(local_start, 0);
    clock = c.get();
    o.device_clock = std::move(c);
    world = std::make_unique<engine::World>(std::move(o));
    channel = std::make_shared<platform::FakeChannelActivity>();
    world->provide<platform::ChannelActivity>(channel);
    analytics = std::make_shared<platform::RecordingAnalytics>();
    world->provide<platform::Analytics>(analytics);
    browser = std::make_shared<platform::RecordingWebBrowser>();
    world->provide<platform::WebBrowser>(browser);
    register_scenes(*world);
  }

  SdkManager& sdk() {
    if (auto* s = SdkManager::instance(*world)) return *s;
    return world->create_object("SdkManager").add_component<SdkManager>();
  }
  ADManager& ads() {
    if (auto* a = ADManager::instance(*world)) return *a;
    return world->create_object("ADManager").add_component<ADManager>();
  }
  Pay_Health& limiter() { return *engine::designs(*world).instantiate("designs/objects/Pay_Health").get_component<Pay_Health>(); }
  health& notice() { return *engine::designs(*world).instantiate("designs/objects/health").get_component<health>(); }

  void open_gate() { world->prefs().set_int("TutorialFinish", 1); }
  void answer(const std::string& text) { channel->inject("AndroidCallBackGame", text); }
  static std::string reply(int result, int videoId = 1, const std::string& type = "RewardAd") {
    return "{\"videoType\":\"" + type + "\",\"videoId\":" + std::to_string(videoId) +
           ",\"itemDesc\":null,\"um_Str\":\"x\",\"result\":" + std::to_string(result) + "}";
  }
  void real_name(const std::string& uid, const std::string& age) {
    channel->inject("AndroidCallBackGameRealName", "{\"uid\":\"" + uid + "\",\"age\":\"" + age +
                                                       "\",\"realName\":true,\"resumeGame\":false,\"other\":false}");
  }
  int video_num() { return world->prefs().get_int("VideoNum", 0); }
  // How many reward rows of that placement the dispatcher has run (paid or dropped).
  int rows_of(ADType type) {
    const auto* a = ADManager::instance(*world);
    if (!a) return 0;
    return static_cast<int>(std::count_if(a->rows.begin(), a->rows.end(), [&](const auto& r) { return r.type == type; }));
  }
  void frames(int n, double seconds = kFrame) {
    for (int i = 0; i < n; ++i) world->frame(seconds);
  }

  testsupport::TempDir data, user;
  std::unique_ptr<engine::World> world;
  engine::VirtualDeviceClock* clock = nullptr;
  std::shared_ptr<platform::FakeChannelActivity> channel;
  std::shared_ptr<platform::RecordingAnalytics> analytics;
  std::shared_ptr<platform::RecordingWebBrowser> browser;
};

}  // namespace pawspa::testing
