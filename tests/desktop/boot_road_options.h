#pragma once
// Window options for tests that play the real boot road offscreen: a 540 x 960 window, no
// sound, a fresh user folder, and a virtual clock east of the consent zone (the road runs
// without waiting for a consent).
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "desktop/desktop_fixture.h"
#include "desktop/desktop_options.h"

namespace desktop {

inline DesktopOptions boot_road_options(const std::string& tag) {
  DesktopOptions o = test::offscreen_options(tag, 540, 960);
  o.launch.virtual_clock = true;
  o.launch.clock_start = engine::DateTime::from_civil_or_min({2025, 1, 1, 9, 0, 0, 0});
  o.launch.utc_offset_minutes = 9 * 60;
  return o;
}

}  // namespace desktop
