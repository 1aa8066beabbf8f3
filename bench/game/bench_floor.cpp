// The floor: a tap with all 200 apple copies lying in one batch (the walk, the sum and 200
// flights started), and one sweep step with the pointer held over a lying apple. Goals: the tap
// under 1 ms (max_us, the slowest one), the sweep step under 20 us.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>

#include "engine/ui/input.h"
#include "engine/ui/popup.h"
#include "engine/ui/render.h"
#include "engine/tween/tween.h"
#include "game/core/item_manager.h"
#include "game/core/object_pools.h"
#include "game/core/pickup_drop.h"
#include "main_scene_world.h"

namespace {

double thread_cpu_us() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

void drop_all(engine::World& w) {
  for (int i = 0; i < 200; ++i)
    pawspa::Drop_Massage_Apple(w, {{0, 0, 0}, {0, 0, 0}}, 10400, 3, 40, 0);
}

void BM_FloorTapWithEveryAppleLying(benchmark::State& state) {
  auto w = benchsupport::main_scene_world();
  w->frame(0.02);
  auto& items = *pawspa::ItemManager::instance(*w);
  double max_us = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::TweenManager::of(*w).kill_all();
    for (auto* o : pawspa::Pooling_Item::instance(*w)->List_Item_Apple) o->set_active(false);
    drop_all(*w);
    items.Massage_Apple_Value[3] = 0;
    state.ResumeTiming();
    const double begun = thread_cpu_us();
    items.GetItem_Apple(10400, 3, "Massage");
    max_us = std::max(max_us, thread_cpu_us() - begun);
  }
  state.counters["flights"] = 200;
  // The slowest tap of the run in the main thread's CPU time (a busy machine's pre-emptions left
  // out): the goal holds for every tap, not only on average.
  state.counters["max_us"] = max_us;
}
BENCHMARK(BM_FloorTapWithEveryAppleLying)->Unit(benchmark::kMicrosecond);

void BM_FloorSweepStep(benchmark::State& state) {
  auto w = benchsupport::main_scene_world();
  w->frame(0.02);
  auto& items = *pawspa::ItemManager::instance(*w);
  // One apple lying under the held pointer, whose sweep is refused while a popup shows, so each
  // step does the whole look-up.
  auto* apple = pawspa::Drop_Massage_Apple(*w, {{0, 0, 0}, {0, 0, 0}}, 10400, 3, 40, 0);
  engine::TweenManager::of(*w).kill_all();
  engine::popups(*w).show("UI-Popup_NeedInternet");
  auto* cam = engine::Camera::main_camera(*w);
  auto& in = engine::input(*w);
  in.pointer_down(cam->world_to_screen({apple->object().position().x, apple->object().position().y}));
  in.process();
  for (auto _ : state) items.Sweep();
  state.counters["lying"] = 1;
}
BENCHMARK(BM_FloorSweepStep)->Unit(benchmark::kMicrosecond);

}  // namespace
