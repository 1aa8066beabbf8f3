// Start-up of an existing player: from the title scene to the main scene on the virtual clock
// (the designed waits cost frames, not wall time). The save files come from one first start.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "common/game_setup.h"

namespace {

app::LaunchOptions boot_options(const std::filesystem::path& user) {
  app::LaunchOptions o;
  o.user_dir = user;
  o.virtual_clock = true;
  o.clock_start = engine::DateTime::from_civil_or_min({2025, 1, 1, 9, 0, 0, 0});
  o.utc_offset_minutes = 9 * 60;
  o.settings_overrides = {"network_reachability=online"};
  return o;
}

bool run_to_main(engine::World& w) {
  w.scenes().load_now("Title");
  return w.run_until([&] { return w.scenes().active_scene() == "Main"; }, 10000, 1.0 / 60.0);
}

void BM_ExistingPlayerStartToMainScene(benchmark::State& state) {
  const auto user = std::filesystem::temp_directory_path() / ("pawspa-bench-boot-" + std::to_string(::getpid()));
  std::filesystem::remove_all(user);
  {
    auto first = app::make_world(boot_options(user));
    if (!run_to_main(*first)) {
      state.SkipWithError("the first start did not reach the main scene");
      return;
    }
  }
  std::int64_t frames = 0;
  for (auto _ : state) {
    auto w = app::make_world(boot_options(user));
    if (!run_to_main(*w)) {
      state.SkipWithError("the start did not reach the main scene");
      break;
    }
    frames = w->frame_count();
  }
  state.counters["frames"] = static_cast<double>(frames);
  std::filesystem::remove_all(user);
}
BENCHMARK(BM_ExistingPlayerStartToMainScene)->Unit(benchmark::kMillisecond);

}  // namespace
