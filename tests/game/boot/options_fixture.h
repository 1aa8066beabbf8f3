#pragma once
// The spa on its shipped tables (a new game in the main scene) with a fake device and browser, and
// helpers to open the options screen's popups and to reach the cloud copy's keeper.
#include "engine/ui/popup.h"
#include "game/boot/backend_cloud_save.h"
#include "game/boot/boot_popups.h"
#include "game/boot/ui_option.h"
#include "game/boot/ui_popup_clouddata.h"
#include "game/boot/ui_popup_storename.h"
#include "game/core/resources_manager.h"
#include "game/progression/spa_fixture.h"
#include "platform/fake/fake_device.h"
#include "platform/fake/recording_web_browser.h"
#include "platform/fake_game_backend.h"

namespace pawspa::testing {

class OptionsFixture : public SpaFixture {
 protected:
  void SetUp() override {
    SpaFixture::SetUp();
    device = std::make_shared<platform::FakeDeviceInfo>();
    world->provide<platform::DeviceInfo>(device);
    browser = std::make_shared<platform::RecordingWebBrowser>();
    world->provide<platform::WebBrowser>(browser);
    backend().requests.clear();
  }

  platform::FakeGameBackend& backend() {
    return *dynamic_cast<platform::FakeGameBackend*>(world->service<platform::GameBackend>());
  }
  BackendCloudSave& cloud() { return *BackendCloudSave::instance(*world); }
  engine::PopupLayer& popups() { return engine::popups(*world); }
  template <class W>
  W& open(const char* popup) {
    EXPECT_TRUE(show_popup(*world, popup));
    world->frame(kFrame);
    return *popups().find(popup)->window<W>();
  }
  // The last toast's text.
  std::string toast() { return gm().last_system_message(); }
  void set_honor(double honor) {
    tables().user_data.UserData.UserData_Honor = honor;
    ResourcesManager::instance(*world)->Value_Honor = honor;
  }

  std::shared_ptr<platform::FakeDeviceInfo> device;
  std::shared_ptr<platform::RecordingWebBrowser> browser;
};

}  // namespace pawspa::testing
