// One fixed step of the main scene with every manager present (the core and the stand-ins of the
// managers still to come), once plain and once carrying the minute heartbeat's day check or
// game-wide save. Goal: a step costs at most a third of the 0.02 s step.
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

}  // namespace
