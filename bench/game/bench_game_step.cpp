// One fixed step of the main scene with every manager present, on a new game's saved tables,
// once plain and once carrying the minute heartbeat's day check or game-wide save, and an hour of
// play. Goals (release build): the ordinary fixed step costs at most 1% of the 0.02 s step
// (200 us), also once the rooms and guests are in; an hour of play after the tutorial runs at
// least 20,000 times faster than real time (under 0.18 s). Keep the hour of play here as the
// content grows. Release build, loaded machine: the fixed step 14 us,
// the hour of play 1.6 s (23.9 s while the main camera was searched for at every call).
#include <benchmark/benchmark.h>

#include <memory>

#include "game/core/game_manager.h"
#include "main_scene_world.h"

namespace {

std::unique_ptr<engine::World> main_scene() {
  auto w = benchsupport::main_scene_world();
  w->run_until([&] { return pawspa::GameManager::instance(*w)->isGameInitialize; }, 1000, 0.02);
  return w;
}

void BM_MainSceneFixedStep(benchmark::State& state) {
  auto w = main_scene();
  auto& gm = *pawspa::GameManager::instance(*w);
  for (auto _ : state) {
    gm.changeTime = 0;  // keep the heartbeat out
    w->frame(0.02);
  }
  state.counters["objects"] = static_cast<double>(w->object_count());
}
BENCHMARK(BM_MainSceneFixedStep)->Unit(benchmark::kMicrosecond);

void BM_MainSceneHeartbeatStep(benchmark::State& state) {
  auto w = main_scene();
  auto& gm = *pawspa::GameManager::instance(*w);
  const bool save = state.range(0) == 1;
  for (auto _ : state) {
    gm.changeTime = pawspa::GameManager::kHeartbeatSeconds;
    gm.saveTime = save ? pawspa::GameManager::kDayChecksPerSave : 0;
    w->frame(0.02);
  }
  state.SetLabel(save ? "game-wide save" : "day check");
}
BENCHMARK(BM_MainSceneHeartbeatStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// An hour of play in 60 Hz frames, as the headless driver runs it (start-up not counted).
void BM_MainSceneHourOfPlay(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto w = main_scene();
    state.ResumeTiming();
    w->run_for(3600.0, 1.0 / 60.0);
    state.PauseTiming();
    w.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MainSceneHourOfPlay)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
