// One fixed step of the main scene on the shipped tables with all six massage tables serving,
// one of them in a tap reaction and one with its staff speech showing (argument 1), and the same
// scene with no table serving (argument 0). Goal (release build): at most 1% of the 0.02 s step
// (200 us); measured 117 us serving against 107 us for the same scene not serving (release
// build, a loaded machine).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "app_world.h"
#include "engine/core/object.h"
#include "game/core/boot_layer.h"
#include "game/core/game_manager.h"
#include "game/rooms/massage/data_massage_table.h"
#include "game/rooms/massage/massage_table_guest.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/save/json_manager.h"
#include "game/tables/saved_tables.h"

namespace {

void BM_MassageTablesServingStep(benchmark::State& state) {
  const auto user = std::filesystem::temp_directory_path() / ("pawspa-bench-massage-" + std::to_string(::getpid()));
  std::filesystem::remove_all(user);
  auto w = app::make_world(benchsupport::boot_options(user));
  if (!benchsupport::run_to_main(*w)) {
    state.SkipWithError("the start did not reach the main scene");
    return;
  }
  w->run_for(1.0, 0.02);
  auto& boot = pawspa::boot_layer(*w);
  for (int i = 0; i < pawspa::kTutorialListCount; ++i) boot.set_Tutorial_Get(static_cast<pawspa::TutorialList>(i), 1);
  auto& gm = *pawspa::GameManager::instance(*w);
  gm.isGameInitialize = true;
  auto& tables = *pawspa::JsonManager::instance(*w)->tables();
  auto& skill = tables.skill_massage.List_Skill_Massage.at(0);
  skill.Skill_massage_get = 1;
  skill.Skill_massage_time = 1e9;  // services that outlast the run
  auto& room = *pawspa::MassageManager::instance(*w);
  const bool serving = state.range(0) == 1;
  for (int k = 0; k < pawspa::MassageManager::kTables && serving; ++k) {
    room.MassageTable_Buy(k);
    auto& s = tables.staff_massage.List_Massage_Staff.at(static_cast<std::size_t>(k));
    s.Staff_Massage_type = k * 3;
    s.Staff_Massage_get = 1;
    if (!pawspa::massage_table_guest::Claim(room, k, 0).empty() || !pawspa::massage_table_guest::Serve(room, k, k).empty()) {
      state.SkipWithError("a table did not take its guest");
      return;
    }
  }
  pawspa::Data_MassageTable& reacting = *room.table(0);
  pawspa::Data_MassageTable& speaking = *room.table(1);
  for (auto _ : state) {
    gm.changeTime = 0;  // keep the heartbeat out
    if (serving && !reacting.isReaction) reacting.Work_Reaction();
    if (serving && !speaking.Speech_Box->active_self()) speaking.Speech();
    w->frame(0.02);
  }
  state.SetLabel(serving ? "six tables serving" : "the same scene, no table serving");
  state.counters["objects"] = static_cast<double>(w->object_count());
  w.reset();
  std::filesystem::remove_all(user);
}
BENCHMARK(BM_MassageTablesServingStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
