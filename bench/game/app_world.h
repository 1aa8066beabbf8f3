#pragma once
// The game's own world as the executables make it, on a user folder, a virtual clock and an
// online network, for the benchmarks that need the shipped tables and the real start-up.
#include <filesystem>

#include "common/game_setup.h"

namespace benchsupport {

inline app::LaunchOptions boot_options(const std::filesystem::path& user) {
  app::LaunchOptions o;
  o.user_dir = user;
  o.virtual_clock = true;
  o.clock_start = engine::DateTime::from_civil_or_min({2025, 1, 1, 9, 0, 0, 0});
  o.utc_offset_minutes = 9 * 60;
  o.settings_overrides = {"network_reachability=online"};
  return o;
}

// From the title scene to the main scene in 60 Hz frames; false when it does not get there.
inline bool run_to_main(engine::World& w) {
  w.scenes().load_now("Title");
  return w.run_until([&] { return w.scenes().active_scene() == "Main"; }, 10000, 1.0 / 60.0);
}

}  // namespace benchsupport
