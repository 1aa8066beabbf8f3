#pragma once
// Wiring shared by the executables: what a world needs to run the game.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/world.h"

namespace app {

struct LaunchOptions {
  std::filesystem::path data_dir;
  std::filesystem::path user_dir;
  std::filesystem::path settings_file;
  std::vector<std::string> settings_overrides;  // "key=value"
  std::uint64_t seed = 1;
  bool virtual_clock = false;
  engine::DateTime clock_start;  // local device time at start (virtual clock)
  int utc_offset_minutes = 0;
  bool verbose = false;
  // A world that reads the data folder only: no user folder, no log file (--help).
  bool no_files = false;
};

// The shipped data folder: $PAWSPA_DATA_DIR, else data/ beside the executable's project, else ./data.
std::filesystem::path default_data_dir();

// Why the game cannot start with these options, before any file is touched: a data folder that
// is missing, a user folder that cannot be used (not a folder, or one the game must not take:
// the root, a system folder, the home folder itself), a save-file key that is not a text of 16
// bytes. Empty when it can start. (A bad key would set every saved table aside.)
std::string launch_problem(const LaunchOptions& options);

// Makes a world with settings, clock and services chosen, the game's scenes registered and the
// program's flavour installed.
std::unique_ptr<engine::World> make_world(const LaunchOptions& options);

// What the program's flavour adds to a new world: the ordinary flavour only refuses the
// developer commands, the developer flavour installs the developer tools (app/flavour/; each
// program links exactly one of the two).
void install_flavour(engine::World& world);
// Whether the program is the developer flavour.
bool developer_flavour();

// Registers the script commands and dump sections that every driver knows.
void register_core_commands(engine::World& world);

}  // namespace app
