/*
 * Checks whether the game can start from a set of launch options, and builds the world that runs
 * it. launch_problem goes through the folders and the save key and returns the first reason
 * against starting. make_world picks its folders and adds the launch settings through the same
 * helpers, so both work from the same choices. It then provides the services and registers scenes,
 * commands and dump sections, in that order. make_world does not call launch_problem itself, so a
 * caller that wants the check runs it first.
 */
#include "common/game_setup.h"

#include <unistd.h>

#include <cstdlib>

#include "common/analytics_section.h"
#include "common/art_section.h"
#include "common/layout_section.h"
#include "common/notification_section.h"
#include "common/progression_commands.h"
#include "common/setting_catalogue.h"
#include "common/progress_section.h"
#include "common/timing_section.h"
#include "common/user_folder_check.h"
#include "game/boot/scene_setup.h"
#include "game/save/json_manager.h"
#include "game/text/text_commands.h"
#include "game/core/core_script.h"
#include "game/guests/spawning_script.h"
#include "game/collection/collection_commands.h"
#include "game/collection/report_book_commands.h"
#include "game/progression/attendance_commands.h"
#include "game/progression/quest_window_commands.h"
#include "game/guests/departure_commands.h"
#include "game/guests/guest_commands.h"
#include "game/rooms/hair/hair_commands.h"
#include "game/rooms/hair/business_commands.h"
#include "game/rooms/hair/wig_commands.h"
#include "game/rooms/hair/salestand_commands.h"
#include "game/rooms/massage/massage_commands.h"
#include "game/rooms/rest/rest_commands.h"
#include "game/services/ads_commands.h"
#include "game/services/online_commands.h"
#include "game/services/store_commands.h"
#include "game/staff/staff_commands.h"
#include "platform/embedded/stand_in_channel_activity.h"
#include "platform/fake/held_rewarded_ad_presenter.h"
#include "platform/fake/fake_local_notifications.h"
#include "platform/desktop/desktop_notifications.h"
#include "game/core/floor_script.h"
#include "game/hud/hud_script.h"
#include "platform/fake/virtual_time_server.h"
#include "platform/desktop/desktop_device_info.h"
#include "platform/desktop/desktop_reachability.h"
#include "platform/desktop/desktop_web_browser.h"
#include "platform/desktop/log_analytics.h"
#include "platform/desktop/sntp_client.h"
#include "platform/embedded/embedded_game_backend.h"
#include "platform/embedded/embedded_http_client.h"
#include "platform/desktop/curl_http_client.h"
#include "platform/cache_folder.h"
#include "platform/screen_capture.h"
#include "platform/share_sheet.h"
#include "platform/scripted_failure_backend.h"
#include "game/boot/option_commands.h"

namespace app {

namespace fs = std::filesystem;

// The environment variable wins and is returned as it stands, even when no such folder exists;
// launch_problem finds that out later. Otherwise the search climbs from the executable: for
// /p/build/bin/game it tries /p/build/bin/data, /p/build/data, then /p/data, and takes the first
// that holds a settings.json. The file system root itself is not tried.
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

namespace {

// The settings a launch adds over the data and user folders' settings files.
void merge_launch_settings(engine::Settings& settings, const LaunchOptions& o, engine::Log* log) {
  // The file goes in first and the single overrides after it, in the order given, so an override
  // has the last word over the file. launch_problem passes a null log because no world, and so no
  // log, exists yet.
  if (!o.settings_file.empty()) settings.merge_file(o.settings_file, log);
  for (const auto& kv : o.settings_overrides) settings.set_from_text(kv);
}

fs::path user_dir_of(const LaunchOptions& o) { return o.user_dir.empty() ? engine::default_user_folder() : o.user_dir; }

}  // namespace

std::string launch_problem(const LaunchOptions& o) {
  const fs::path data = o.data_dir.empty() ? default_data_dir() : o.data_dir;
  // Handing an error code to the file system calls turns their failures into a false answer
  // instead of an exception, so a folder that cannot be looked at ends as a returned reason.
  std::error_code ec;
  if (!fs::is_directory(data, ec)) return "the data folder " + data.string() + " does not exist";
  if (!fs::is_regular_file(data / "settings.json", ec))
    return "the data folder " + data.string() + " has no settings.json (is it the game's data folder?)";
  const fs::path user = user_dir_of(o);
  const char* home = std::getenv("HOME");
  // An unset or empty HOME is passed on as "no home folder" rather than as an empty path. This
  // runs before the folder is made or tested for writing, so a refused folder is left untouched.
  if (auto refusal = user_folder_refusal(user, home && *home ? std::optional<fs::path>(home) : std::nullopt);
      !refusal.empty())
    return refusal;
  // A folder that does not exist yet passes here, since it is made further down; only something
  // else standing under that name is refused.
  if (fs::exists(user, ec) && !fs::is_directory(user, ec))
    return "the user folder " + user.string() + " is not a folder";
  // A throwaway settings object, layered as data folder, user folder, then launch options, so the
  // save key is judged as the last of these layers leaves it. A user folder that is not there yet
  // simply adds nothing.
  engine::Settings settings;
  settings.merge_file(data / "settings.json");
  if (fs::is_directory(user, ec)) settings.merge_file(user / "settings.json");
  merge_launch_settings(settings, o, nullptr);
  const auto key = settings.values().find(pawspa::JsonManager::kSaveKeySetting);
  // The size counts bytes, not characters: sixteen characters of which one takes two bytes in
  // UTF-8 make 17 and are refused.
  if (key == settings.values().end() || !key->is_string() || key->get<std::string>().size() != 16)
    return std::string("the setting ") + pawspa::JsonManager::kSaveKeySetting +
           " must be a text of 16 bytes (without it no saved game can be opened)";
  // The folder is made only after the checks above have passed, so a launch refused by one of them
  // leaves no new folder behind.
  if (!fs::is_directory(user, ec) && !fs::create_directories(user, ec))
    return "the user folder " + user.string() + " cannot be made: " + ec.message();
  // Creating a file in a folder takes both write and search permission, so both are asked for.
  // This also covers a folder that existed before.
  if (::access(user.c_str(), W_OK | X_OK) != 0) return "the user folder " + user.string() + " cannot be written";
  return {};
}

std::unique_ptr<engine::World> make_world(const LaunchOptions& o) {
  engine::WorldOptions wo;
  wo.data_dir = o.data_dir.empty() ? default_data_dir() : o.data_dir;
  if (!o.no_files) wo.user_dir = user_dir_of(o);
  wo.log_to_file = !o.no_files;
  wo.seed = o.seed;
  wo.verbose = o.verbose;
  if (o.virtual_clock) wo.device_clock = std::make_unique<engine::VirtualDeviceClock>(o.clock_start, o.utc_offset_minutes);
  // The options are moved because they own the device clock through a unique pointer; wo must not
  // be used after this.
  auto world = std::make_unique<engine::World>(std::move(wo));
  // The ranges go in first, so the launch settings are merged into settings that already have
  // them. Both steps must stay ahead of the services below, since the choice of web client and the
  // curl options are read from these settings.
  install_setting_ranges(world->settings());
  merge_launch_settings(world->settings(), o, &world->log());
  world->provide<platform::DeviceInfo>(std::make_shared<platform::DesktopDeviceInfo>(*world));
  world->provide<platform::Reachability>(std::make_shared<platform::DesktopReachability>(world->settings()));
  // Under a virtual clock the network time follows the virtual clock (the script's "clock net"
  // shifts it or takes it off line).
  if (!o.virtual_clock) {
    world->provide<platform::TimeServer>(std::make_shared<platform::SntpClient>());
  } else {
    // The callback keeps the plain pointer, not the local unique pointer, which is gone once
    // make_world returns. The world stays at the same address when its ownership passes to the
    // caller.
    auto* w = world.get();
    world->provide<platform::TimeServer>(
        std::make_shared<platform::VirtualTimeServer>([w] { return w->device_clock().utc_now(); }));
  }
  register_core_commands(*world);
  // The embedded backend, whose per-player data requests the driver can make fail.
  world->provide<platform::GameBackend>(std::make_shared<platform::ScriptedFailureBackend>(
      std::make_shared<platform::EmbeddedGameBackend>(*world), world->main_queue()));
  // The web: the shipped offline services, or libcurl with the setting http_client "curl".
  if (world->settings().get_string("http_client", "embedded") == "curl")
    world->provide<platform::HttpClient>(std::make_shared<platform::CurlHttpClient>(
        world->main_queue(), world->log(), platform::CurlHttpOptions::from_settings(world->settings())));
  else
    world->provide<platform::HttpClient>(std::make_shared<platform::EmbeddedHttpClient>(*world));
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
  // Screen captures and the share sheet: plain pictures and a logged sheet unless a front end
  // brings its own; shared pictures go to the game's own cache folder.
  world->provide<platform::ScreenCapture>(std::make_shared<platform::PlainScreenCapture>());
  world->provide<platform::ShareSheet>(std::make_shared<platform::LogShareSheet>(world->log()));
  // The cache folder is worked out from the option as given, which is empty when the launch names
  // no user folder, and not from the result of user_dir_of.
  world->provide<platform::CacheFolder>(
      std::make_shared<platform::CacheFolder>(platform::CacheFolder{platform::default_cache_folder(o.user_dir)}));
  // Reminders: recorded and shown on the virtual clock (the driver, tests), else the desktop's
  // service; either is moved on every frame (the window program also while minimised).
  {
    auto* w = world.get();
    // The time is asked for at each call, so reminders follow the clock when a script moves it.
    auto local_now = [w] { return w->device_clock().local_now(); };
    if (o.virtual_clock)
      world->provide<platform::LocalNotifications>(std::make_shared<platform::FakeLocalNotifications>(local_now));
    else
      world->provide<platform::LocalNotifications>(std::make_shared<platform::DesktopNotifications>(world->log(), local_now));
    // The service is looked up on every frame instead of being captured, so the hook does nothing
    // when there is none.
    world->add_phase_hook(engine::FramePhase::end_of_frame, [w](double) {
      if (auto* n = w->service<platform::LocalNotifications>()) n->poll();
    });
  }
  // From here on scenes, commands and sections are registered. They come after the services, so a
  // registration that looks one up can find it.
  pawspa::register_scenes(*world);
  pawspa::register_boot_commands(*world);
  pawspa::register_text_commands(*world);
  pawspa::register_core_script(*world);
  pawspa::register_spawning_script(*world);
  pawspa::register_ads_commands(*world);
  register_ads_section(*world);
  pawspa::register_online_commands(*world);
  pawspa::register_staff_commands(*world);
  pawspa::register_floor_script(*world);
  pawspa::register_option_commands(*world);
  pawspa::register_massage_commands(*world);
  pawspa::register_guest_commands(*world);
  pawspa::register_departure_commands(*world);
  pawspa::register_hair_commands(*world);
  pawspa::register_wig_commands(*world);
  pawspa::register_salestand_commands(*world);
  pawspa::register_business_commands(*world);
  pawspa::register_rest_commands(*world);
  pawspa::register_collection_commands(*world);
  pawspa::register_report_book_commands(*world);
  pawspa::register_attendance_commands(*world);
  pawspa::register_quest_window_commands(*world);
  register_progression_commands(*world);
  pawspa::register_hud_script(*world);
  pawspa::register_store_commands(*world);
  register_notification_section(*world);
  register_timing_section(*world);
  register_progress_section(*world);
  register_layout_section(*world);
  register_art_section(*world);
  // Last, so the flavour meets a world whose services, commands and sections are already in place.
  install_flavour(*world);
  return world;
}

}  // namespace app
