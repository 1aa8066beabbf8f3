// Quest counting: the main-thread cost of one collected apple's counts, the achievement count of
// code 1 and the daily count of code 2, each with its save (serialise, encipher, hand to the
// background writer). Goal: at most 0.3 ms for the pair.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/storage/resources.h"
#include "game/save/json_manager.h"
#include "game/save/save_writer.h"
#include "game/tables/saved_tables.h"

namespace {

namespace fs = std::filesystem;
using namespace pawspa;

void BM_CollectedAppleCounts(benchmark::State& state) {
  engine::Resources shipped(PAWSPA_SOURCE_DATA_DIR);
  const fs::path folder = fs::temp_directory_path() / ("pawspa-bench-quests-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  JsonManager manager;
  manager.SavePath = folder.string();
  auto writer = make_background_save_writer(nullptr);
  TableEnv env;
  env.manager = &manager;
  env.save_key = "BenchSaveKeyAbcd";
  env.read_resource = [&](const std::string& p) { return shipped.load_text(p); };
  env.writer = writer.get();
  auto tables = std::make_unique<SavedTables>(std::move(env));
  tables->load_all_new_game();
  for (auto& row : tables->daily_quest.List_Daily_Quest) row.Daily_Quest_Accept = 1;
  writer->flush();
  for (auto _ : state) {
    tables->achievement_quest.Count_Achievement(1, 12);
    tables->daily_quest.Count_DailyQuest(2, 12);
  }
  writer->flush();
  tables.reset();
  writer.reset();
  std::error_code ec;
  fs::remove_all(folder, ec);
}
BENCHMARK(BM_CollectedAppleCounts)->Unit(benchmark::kMicrosecond);

}  // namespace
