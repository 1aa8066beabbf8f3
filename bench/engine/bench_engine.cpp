// Engine core costs. Goals (release build): 5,000 idle components at depth 8 cost a frame at most
// 10 us; 1,000 components at depth 4 with an update each cost at most twice 1,000 plain virtual
// calls; 10,000 routines waiting on long timers cost a frame at most 5 us.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/world.h"

namespace {

struct Idle : engine::Component {
  void fixed_update(double) override { benchmark::DoNotOptimize(this); }
};

// Overrides no phase: once started, no pass visits it.
struct Inert : engine::Component {};

struct Updating : engine::Component {
  void update(double dt) override {
    sum += dt;
    benchmark::DoNotOptimize(sum);
  }
  double sum = 0;
};

// `count` components, each on its own leaf object `depth` levels down (the root is level 1).
template <class T>
void build_deep(engine::World& w, int count, int depth) {
  constexpr int kLeavesPerChain = 50;
  for (int made = 0; made < count;) {
    engine::GameObject* at = &w.create_object("chain");
    for (int level = 2; level < depth; ++level) at = &w.create_object("level", at);
    for (int i = 0; i < kLeavesPerChain && made < count; ++i, ++made)
      w.create_object("leaf", at).add_component<T>();
  }
}

void BM_EmptyFixedStep(benchmark::State& state) {
  engine::World w;
  for (int i = 0; i < 50; ++i) w.create_object("o").add_component<Idle>();
  for (auto _ : state) w.frame(0.02);
}
BENCHMARK(BM_EmptyFixedStep);

void BM_IdleComponentsAtDepth8(benchmark::State& state) {
  engine::World w({.log_to_file = false});
  build_deep<Inert>(w, 5000, 8);
  w.frame(0.02);  // every component starts
  for (auto _ : state) w.frame(0.02);
  state.counters["components"] = 5000;
}
BENCHMARK(BM_IdleComponentsAtDepth8)->Unit(benchmark::kMicrosecond);

void BM_UpdateComponentsAtDepth4(benchmark::State& state) {
  engine::World w({.log_to_file = false});
  build_deep<Updating>(w, 1000, 4);
  w.frame(0.01);
  for (auto _ : state) w.frame(0.01);  // shorter than the fixed step: the update pass alone
}
BENCHMARK(BM_UpdateComponentsAtDepth4)->Unit(benchmark::kMicrosecond);

// The yardstick of the one above: 1,000 virtual calls through base pointers. A second kind
// exists (and is called once) so that the compiler cannot guess the target and inline it.
struct PlainBase {
  virtual ~PlainBase() = default;
  virtual void update(double dt) = 0;
};
struct PlainA : PlainBase {
  void update(double dt) override {
    sum += dt;
    benchmark::DoNotOptimize(sum);
  }
  double sum = 0;
};
struct PlainB : PlainBase {
  void update(double dt) override {
    sum -= dt;
    benchmark::DoNotOptimize(sum);
  }
  double sum = 0;
};

void BM_ThousandPlainVirtualCalls(benchmark::State& state) {
  std::vector<std::unique_ptr<PlainBase>> items;
  for (int i = 0; i < 1000; ++i) items.push_back(std::make_unique<PlainA>());
  std::unique_ptr<PlainBase> other = std::make_unique<PlainB>();
  other->update(0.01);
  std::vector<PlainBase*> list;
  for (auto& i : items) list.push_back(i.get());
  benchmark::DoNotOptimize(list.data());
  for (auto _ : state) {
    for (PlainBase* p : list) p->update(0.01);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ThousandPlainVirtualCalls)->Unit(benchmark::kMicrosecond);

engine::Routine wait_long() { co_await engine::wait_seconds(1e9); }

void BM_FrameWith10000WaitingRoutines(benchmark::State& state) {
  engine::World w;
  auto& host = w.create_object("host").add_component<Idle>();
  for (int i = 0; i < 10000; ++i) host.start_routine(wait_long());
  for (auto _ : state) w.frame(0.02);
  state.counters["routines"] = static_cast<double>(w.routines().count());
}
BENCHMARK(BM_FrameWith10000WaitingRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
