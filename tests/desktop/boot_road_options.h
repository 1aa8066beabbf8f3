#pragma once
// Window options for tests that play the real boot road offscreen: a 540 x 960 window, no
// sound, a fresh user folder, and a virtual clock east of the consent zone (the road runs
// without waiting for a consent).
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "desktop/desktop_options.h"

namespace desktop {

inline DesktopOptions boot_road_options(const std::string& tag) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  DesktopOptions o;
  o.width = 540;
  o.height = 960;
  o.mute = true;
  o.launch.user_dir = std::filesystem::temp_directory_path() / ("pawspa-" + tag + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(o.launch.user_dir);
  o.launch.virtual_clock = true;
  o.launch.clock_start = engine::DateTime::from_civil_or_min({2025, 1, 1, 9, 0, 0, 0});
  o.launch.utc_offset_minutes = 9 * 60;
  return o;
}

}  // namespace desktop
