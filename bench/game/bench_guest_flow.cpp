// Guests at scale, on the shipped tables after the tutorial, with all six massage tables bought
// and four massage staff hired:
// - one fixed step with the whole pool in play (50 guests: four served, two reserved, the rest
//   queuing or still walking in; each step also pays a departing guest's pick-ups, so payment,
//   walks out and the pick-ups' hops are in the measure). Goal: at most 1% of the 0.02 s step
//   (200 us).
// - an hour of play (guests arriving, served by taps every second, paying, leaving): the
//   headless driver's `--seconds 3600` on such a save. Goal: under one second of wall time.
// Release build. Measured on a loaded machine: the full pool's step 8.3 us (goal met; the plain
// main-scene step 14 us); the driver's `--seconds 3600` on such a save 3.1 s of wall time (goal
// not met, as the older BM_MainSceneHourOfPlay, 1.6 s against its 0.18 s). Both were ten times
// slower while `Camera::main_camera`, asked every frame by the HUD's icon anchors and followers,
// searched the whole tree (now the world keeps it). About half of what is left is the frame's
// start pass looking over every component not started yet, most of them on objects that are
// switched off (pooled guests and pick-ups, closed windows).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "app_world.h"
#include "game/core/boot_layer.h"
#include "game/core/game_manager.h"
#include "game/guests/pooling_guest.h"
#include "game/rooms/massage/data_massage_table.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/save/json_manager.h"
#include "game/tables/saved_tables.h"

namespace {

constexpr int kStaff = 4;

struct Spa {
  std::filesystem::path user;
  std::unique_ptr<engine::World> world;
  ~Spa() {
    world.reset();
    std::filesystem::remove_all(user);
  }
};

// The spa after the tutorial with every table bought, every skill learned and kStaff staff
// hired; false when the start did not reach the main scene.
bool open_spa(Spa& spa, const char* name, double skill_seconds) {
  spa.user = std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(::getpid()));
  std::filesystem::remove_all(spa.user);
  spa.world = app::make_world(benchsupport::boot_options(spa.user));
  auto& w = *spa.world;
  if (!benchsupport::run_to_main(w)) return false;
  w.run_for(1.0, 0.02);
  auto& boot = pawspa::boot_layer(w);
  for (int i = 0; i < pawspa::kTutorialListCount; ++i) boot.set_Tutorial_Get(static_cast<pawspa::TutorialList>(i), 1);
  pawspa::GameManager::instance(w)->isGameInitialize = true;
  auto& tables = *pawspa::JsonManager::instance(w)->tables();
  for (auto& skill : tables.skill_massage.List_Skill_Massage) {
    skill.Skill_massage_get = 1;
    skill.Skill_massage_time = skill_seconds;
  }
  auto& room = *pawspa::MassageManager::instance(w);
  for (int k = 0; k < pawspa::MassageManager::kTables; ++k) room.MassageTable_Buy(k);
  for (int k = 0; k < kStaff; ++k) {
    auto& s = tables.staff_massage.List_Massage_Staff.at(static_cast<std::size_t>(k));
    s.Staff_Massage_type = k * 3;
    s.Staff_Massage_get = 1;
    s.Staff_Massage_work = 0;
    s.Staff_Massage_tired = 0;
    s.Staff_Massage_hp = 1000000;
    s.Staff_Massage_speed = 1;
  }
  return true;
}

// Taps every seated guest waiting to order, as the player would.
void serve_seated(engine::World& w) {
  auto& gm = *pawspa::GameManager::instance(w);
  for (auto* g : pawspa::Pooling_Guest::instance(w)->List_Guest) {
    if (!g->object().active_self() || g->GS != pawspa::Guest_State::Massage_Prepared) continue;
    gm.Select_Scale(g->object());
    g->ReceiveService();
    gm.UnSelect_Scale(g->object());
  }
}

void BM_FullGuestPoolStep(benchmark::State& state) {
  Spa spa;
  if (!open_spa(spa, "pawspa-bench-pool-", 1e9)) {
    state.SkipWithError("the start did not reach the main scene");
    return;
  }
  auto& w = *spa.world;
  auto& gm = *pawspa::GameManager::instance(w);
  auto& pool = *pawspa::Pooling_Guest::instance(w);
  for (int i = 0; i < 40; ++i) gm.Spawn_Guest(0);
  w.run_for(20, 0.02);
  serve_seated(w);
  while (pool.GetPooled_Guest()) gm.Spawn_Guest(0);  // the last ten still walking in
  auto& room = *pawspa::MassageManager::instance(w);
  std::size_t turn = 0;
  for (auto _ : state) {
    gm.changeTime = 0;  // keep the heartbeat (and its arrivals) out
    // One table in turn ends its service: its guest pays and leaves, the next is seated.
    if (++turn % 50 == 0) {
      auto* table = room.table(static_cast<int>((turn / 50) % pawspa::MassageManager::kTables));
      if (table && table->isWorking) table->Complete_Massage();
    }
    w.frame(0.02);
  }
  int on = 0;
  for (auto* g : pool.List_Guest) on += g->object().active_self();
  state.counters["guests_on"] = on;
  state.counters["reserved"] = static_cast<double>(room.List_Massage_Waiting.size());
}
BENCHMARK(BM_FullGuestPoolStep)->Unit(benchmark::kMicrosecond);

// The hour of play with the arrivals, services and departures of a running spa.
void BM_HourOfPlayEveryTableBought(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto spa = std::make_unique<Spa>();
    if (!open_spa(*spa, "pawspa-bench-hour-", 60)) {
      state.SkipWithError("the start did not reach the main scene");
      return;
    }
    state.ResumeTiming();
    auto& w = *spa->world;
    for (int s = 0; s < 3600; ++s) {
      serve_seated(w);
      w.run_for(1.0, 1.0 / 60.0);
    }
    state.PauseTiming();
    spa.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HourOfPlayEveryTableBought)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
