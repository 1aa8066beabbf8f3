#include "common/game_setup.h"

#include <cstdlib>

#include "common/progression_commands.h"
#include "game/boot/scene_setup.h"
#include "game/text/text_commands.h"
#include "game/core/core_script.h"
#include "game/rooms/massage_rest/massage_commands.h"
#include "game/services/ads_commands.h"
#include "platform/embedded/stand_in_channel_activity.h"
#include "platform/fake/held_rewarded_ad_presenter.h"
#include "platform/fake/virtual_time_server.h"
#include "platform/desktop/desktop_device_info.h"
#include "platform/desktop/desktop_reachability.h"
#include "platform/desktop/desktop_web_browser.h"
#include "platform/desktop/log_analytics.h"
#include "platform/desktop/sntp_client.h"
#include "platform/embedded/embedded_game_backend.h"

namespace app {

namespace fs = std::filesystem;

fs::path default_data_dir() {
  if (const char* env = std::getenv("PAWSPA_DATA_DIR"); env && *env) return env;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (fs::path p = exe.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
      if (fs::exists(p / "data" / "settings.json", ec)) return p / "data";
  }
  if (fs::exists(PAWSPA_SOURCE_DATA_DIR, ec)) return PAWSPA_SOURCE_DATA_DIR;
  return "data";
}

std::unique_ptr<engine::World> make_world(const LaunchOptions& o) {
  engine::WorldOptions wo;
  wo.data_dir = o.data_dir.empty() ? default_data_dir() : o.data_dir;
  wo.user_dir = o.user_dir.empty() ? engine::default_user_folder() : o.user_dir;
  wo.seed = o.seed;
  wo.verbose = o.verbose;
  if (o.virtual_clock) wo.device_clock = std::make_unique<engine::VirtualDeviceClock>(o.clock_start, o.utc_offset_minutes);
  auto world = std::make_unique<engine::World>(std::move(wo));
  if (!o.settings_file.empty()) world->settings().merge_file(o.settings_file, &world->log());
  for (const auto& kv : o.settings_overrides) world->settings().set_from_text(kv);
  world->provide<platform::DeviceInfo>(std::make_shared<platform::DesktopDeviceInfo>(*world));
  world->provide<platform::Reachability>(std::make_shared<platform::DesktopReachability>(world->settings()));
  // Under a virtual clock the network time follows the virtual clock (the script's "clock net"
  // shifts it or takes it off line).
  if (!o.virtual_clock) {
    world->provide<platform::TimeServer>(std::make_shared<platform::SntpClient>());
  } else {
    auto* w = world.get();
    world->provide<platform::TimeServer>(
        std::make_shared<platform::VirtualTimeServer>([w] { return w->device_clock().utc_now(); }));
  }
  register_core_commands(*world);
  world->provide<platform::GameBackend>(std::make_shared<platform::EmbeddedGameBackend>(*world));
  world->provide<platform::Analytics>(std::make_shared<platform::LogAnalytics>(world->log()));
  // Under a virtual clock (the headless driver, tests) pages are only logged, never opened.
  if (o.virtual_clock)
    world->provide<platform::WebBrowser>(std::make_shared<platform::LogWebBrowser>(world->log()));
  else
    world->provide<platform::WebBrowser>(std::make_shared<platform::DesktopWebBrowser>(world->log()));
  // The channel SDK as this build plays it; its ads wait on screen for the driver's "ad" command
  // (the desktop program shows its own ad panel instead).
  world->provide<platform::ChannelActivity>(std::make_shared<platform::StandInChannelActivity>(*world));
  world->provide<platform::RewardedAdPresenter>(std::make_shared<platform::HeldRewardedAdPresenter>());
  pawspa::register_scenes(*world);
  pawspa::register_boot_commands(*world);
  pawspa::register_text_commands(*world);
  pawspa::register_core_script(*world);
  pawspa::register_ads_commands(*world);
  pawspa::register_massage_commands(*world);
  register_progression_commands(*world);
  return world;
}

}  // namespace app
