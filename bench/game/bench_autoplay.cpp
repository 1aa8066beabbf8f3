// An hour of auto-play on a new spa, seed 1 from "6/3/2024 9:00:00 AM": the start-up, the
// tutorial, the player's looks at the dump sections and its inputs, the record written.
// Goal: under 10 s of wall time. Measured when it was written: 36 s (release build, the hour of
// the first record, the machine's 15 cores shared with other builds): over the goal; the player's
// looks (sixteen dump sections every half second) are most of it.
// Since the progress counts are read from the game's rows and objects and the sections the looks
// read no longer copy what they hold as they grow (the same record, byte for byte), three runs:
// 6.3, 6.0 and 6.3 s wall, 3.8 s CPU each, with the machine's load at 44 (before, at a load of 16:
// 37.6, 34.2 and 42.5 s wall, 29 to 34 s CPU). About a third of what is left is the game's frames,
// the rest the looks: the tutorial's hole and control, the guest pool and the rooms.
// Once the player pressed promote, claimed the quest lines and bought the salon in its first hour
// (more guests, more inputs): 8.9 s wall, 6.0 s CPU, with the machine's load at 61.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app_world.h"
#include "common/autoplay/run.h"

namespace {

void BM_AutoplayHour(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("pawspa-bench-autoplay-" + std::to_string(::getpid()));
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(dir);
    fs::create_directories(dir / "user");
    autoplay::RunOptions o;
    o.launch = benchsupport::boot_options(dir / "user");
    o.launch.settings_overrides.clear();
    o.launch.utc_offset_minutes = 0;
    o.launch.clock_start = engine::DateTime::from_civil_or_min({2024, 6, 3, 9, 0, 0, 0});
    std::string error;
    o.plan_text = "play 1h";
    o.plan = autoplay::parse_plan(o.plan_text, error);
    o.prefix = (dir / "hour").string();
    state.ResumeTiming();
    benchmark::DoNotOptimize(autoplay::run(o));
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_AutoplayHour)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
