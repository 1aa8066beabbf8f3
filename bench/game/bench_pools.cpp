// The object pools: the first-frame fill of the main scene's 1,580 copies, and a hand-out that
// walks a full list of 250 to give nothing. Goals: the fill under 50 ms, a hand-out under 5 us.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/core/object_pools.h"
#include "main_scene_world.h"

namespace {

void BM_PoolFirstFrameFill(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto w = benchsupport::main_scene_world();
    auto& items = *pawspa::Pooling_Item::instance(*w);
    auto& texts = *pawspa::Pooling_UI_Item::instance(*w);
    auto& puffs = *pawspa::Pooling_PublicEffect::instance(*w);
    state.ResumeTiming();
    items.Fill();
    texts.Fill();
    puffs.Fill();
    state.PauseTiming();
    benchmark::DoNotOptimize(items.List_Item_Apple.size());
    w.reset();
    state.ResumeTiming();
  }
  state.counters["copies"] = 1580;
}
BENCHMARK(BM_PoolFirstFrameFill)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_PoolHandOutOverAFullList(benchmark::State& state) {
  auto w = benchsupport::main_scene_world();
  w->frame(0.02);
  auto& items = *pawspa::Pooling_Item::instance(*w);
  for (auto* o : items.List_Item_AppleOfflineSaleWig) o->set_active(true);
  for (auto _ : state) benchmark::DoNotOptimize(items.GetPooled_Item_AppleOfflineSaleWig());
  state.counters["copies"] = static_cast<double>(items.List_Item_AppleOfflineSaleWig.size());
}
BENCHMARK(BM_PoolHandOutOverAFullList)->Unit(benchmark::kMicrosecond);

}  // namespace
