// Start-up of an existing player: from the title scene to the main scene on the virtual clock
// (the designed waits cost frames, not wall time). The save files come from one first start.
// And the longest frame of a new game's start-up on a slow disk (a writer that sleeps 20 ms per
// file): goal at most one 60 Hz frame (16.7 ms), as the game waits for its files in a routine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <unistd.h>

#include "app_world.h"
#include "common/game_setup.h"

namespace {

using benchsupport::boot_options;
using benchsupport::run_to_main;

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

// A device clock that moves with the frames like the virtual one but does not tell the game it
// is driven by them, so the game waits for the disk as it does on a device.
class PacedClock final : public engine::DeviceClock {
 public:
  PacedClock(engine::DateTime local, int offset) : utc_(local.add_seconds(-offset * 60.0)), offset_(offset) {}
  engine::DateTime utc_now() const override { return utc_; }
  int utc_offset_minutes() const override { return offset_; }
  void on_frame(double s) override { utc_ = utc_.add_seconds(s); }

 private:
  engine::DateTime utc_;
  int offset_;
};

void BM_NewGameLongestFrameOnASlowDisk(benchmark::State& state) {
  const auto user = std::filesystem::temp_directory_path() / ("pawspa-bench-slow-" + std::to_string(::getpid()));
  double longest_ms = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(user);
    auto o = boot_options(user);
    o.settings_overrides.push_back("save_write_delay_ms=20");
    auto w = app::make_world(o);
    w->set_device_clock(std::make_unique<PacedClock>(o.clock_start, o.utc_offset_minutes));
    w->scenes().load_now("Title");
    const std::int64_t start = w->frame_count();
    while (w->scenes().active_scene() != "Main" && w->frame_count() - start < 5'000'000) {
      const auto t0 = std::chrono::steady_clock::now();
      w->frame(1.0 / 60.0);
      const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - t0;
      longest_ms = std::max(longest_ms, took.count());
    }
    if (w->scenes().active_scene() != "Main") state.SkipWithError("the start did not reach the main scene");
    frames = w->frame_count() - start;
  }
  state.counters["longest_frame_ms"] = longest_ms;
  state.counters["frames"] = static_cast<double>(frames);
  std::filesystem::remove_all(user);
}
BENCHMARK(BM_NewGameLongestFrameOnASlowDisk)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
