// Engine core costs: an empty frame with its fixed step, and many routines waiting at once.
#include <benchmark/benchmark.h>

#include "engine/core/world.h"

namespace {

struct Idle : engine::Component {
  void fixed_update(double) override { benchmark::DoNotOptimize(this); }
};

void BM_EmptyFixedStep(benchmark::State& state) {
  engine::World w;
  for (int i = 0; i < 50; ++i) w.create_object("o").add_component<Idle>();
  for (auto _ : state) w.frame(0.02);
}
BENCHMARK(BM_EmptyFixedStep);

engine::Routine wait_long() { co_await engine::wait_seconds(1e9); }

void BM_FrameWith10000WaitingRoutines(benchmark::State& state) {
  engine::World w;
  auto& host = w.create_object("host").add_component<Idle>();
  for (int i = 0; i < 10000; ++i) host.start_routine(wait_long());
  for (auto _ : state) w.frame(0.02);
  state.counters["routines"] = static_cast<double>(w.routines().count());
}
BENCHMARK(BM_FrameWith10000WaitingRoutines);

}  // namespace
