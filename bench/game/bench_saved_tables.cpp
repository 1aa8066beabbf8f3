// Saved tables: the main-thread cost of saving the largest table and all 26 tables in the
// order of the game-wide save (serialise, encipher, hand to the writer), the same with the
// disk writes done in place, and opening all 26 tables from their files. And a game-wide save and
// a hire's saves to the disk through the background writer and its save journal, against the
// yardstick of the same 26 files written with one fsync each plus one folder fsync (what the
// game-wide save cost before the journal). Goals: the game-wide save until durable at most 1.1
// times the yardstick on every run of 12 interleaved ones (--benchmark_repetitions=12
// --benchmark_enable_random_interleaving=true); a hire's saves at most 1.2 times their time
// before the journal. Measured on a loaded machine (release build, medians): the game-wide
// save 195-202 ms before, 94-99 ms with the journal (the yardstick 195-198 ms); a hire's saves
// 45-50 ms before, 28 ms with the journal and its pending record. Until durable, the files replaced after it
// (load 37-83, 4 runs of 12): the game-wide save 6-72 ms, the yardstick 58-756 ms, at most 0.42
// times it in any run, the files 50-92 ms after it (files_ms); the main thread's part of the
// game-wide save (the rows made into text at the frame's end) 0.16-0.27 ms of its CPU time. The folder is under the temporary folder
// ($TMPDIR): point it at a durable disk, not a memory file system. And building and serialising
// the whole-game cloud copy from every row (goal: under 10 ms, it runs inside one frame; measured
// 1.1 ms for the 49 kB copy of a new game, release build).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/storage/cipher.h"
#include "engine/storage/resources.h"
#include "game/save/json_manager.h"
#include "game/save/pending_record.h"
#include "game/tables/save_cloud_fill.h"
#include "game/save/save_writer.h"
#include "game/tables/saved_tables.h"

namespace {

namespace fs = std::filesystem;
using namespace pawspa;

struct Game {
  explicit Game(bool background) : shipped(PAWSPA_SOURCE_DATA_DIR) {
    folder = fs::temp_directory_path() / ("pawspa-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    manager.SavePath = folder.string();
    writer = background ? make_background_save_writer(nullptr, {}, folder) : make_direct_save_writer();
    TableEnv env;
    env.manager = &manager;
    env.save_key = "BenchSaveKeyAbcd";
    env.read_resource = [this](const std::string& p) { return shipped.load_text(p); };
    env.writer = writer.get();
    tables = std::make_unique<SavedTables>(std::move(env));
    tables->load_all_new_game();
    writer->flush();
  }
  ~Game() {
    writer->flush();
    tables.reset();
    writer.reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  SavedTable* largest() {
    SavedTable* best = nullptr;
    std::size_t size = 0;
    for (SavedTable* t : tables->all()) {
      const std::size_t n = t->save_content().dump().size();
      if (n > size) {
        size = n;
        best = t;
      }
    }
    return best;
  }
  engine::Resources shipped;
  fs::path folder;
  JsonManager manager;
  std::unique_ptr<SaveWriter> writer;
  std::unique_ptr<SavedTables> tables;
};

void BM_SaveLargestTable_MainThread(benchmark::State& state) {
  Game game(true);
  SavedTable* table = game.largest();
  state.SetLabel(std::string(table->info().resource_name));
  for (auto _ : state) {
    table->save_step();
    game.writer->seal();  // the frame's end: the rows become text here, the writer seals them
  }
  game.writer->flush();
}
BENCHMARK(BM_SaveLargestTable_MainThread)->Unit(benchmark::kMicrosecond);

void BM_SaveAll26_MainThread(benchmark::State& state) {
  Game game(true);
  for (auto _ : state) {
    game.tables->save_all();
    game.writer->seal();
  }
  game.writer->flush();
}
BENCHMARK(BM_SaveAll26_MainThread)->Unit(benchmark::kMillisecond);

void BM_SaveAll26_WithDiskWrites(benchmark::State& state) {
  Game game(false);
  for (auto _ : state) game.tables->save_all();
}
BENCHMARK(BM_SaveAll26_WithDiskWrites)->Unit(benchmark::kMillisecond);

// Until the save is durable, as the pause waits for it: every table on the disk in the journal.
// The files are replaced after that on the writer's thread; each save starts from a writer that
// has done that for the one before (the game-wide save comes minutes apart), and `files_ms` is
// how long that took, on average.
void BM_SaveAll26_Durable(benchmark::State& state) {
  Game game(true);
  double files_ms = 0;
  for (auto _ : state) {
    game.tables->save_all();
    game.writer->wait_durable();
    state.PauseTiming();
    const auto begun = std::chrono::steady_clock::now();
    game.writer->flush();
    files_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count();
    state.ResumeTiming();
  }
  state.counters["files_ms"] = benchmark::Counter(files_ms, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SaveAll26_Durable)->Unit(benchmark::kMillisecond)->UseRealTime();

// A hire's saves as they reach the disk: the player's record with the paid candidate when the
// result window takes the churu, then at the pick the staff member, the slot, the collection
// book and the hire's achievement count, the candidate's record going; each part on disk before
// the next begins.
void BM_HireSave_Durable(benchmark::State& state) {
  Game game(true);
  SavedTables& t = *game.tables;
  PendingRecord candidate(t.env, "Hire");
  const nlohmann::ordered_json record = {{"staff_class", "Massage"},
                                         {"inven_num", 1},
                                         {"slot", 1},
                                         {"candidate", to_ordered_json(t.staff_massage.List_Massage_Staff[1])}};
  for (auto _ : state) {
    t.user_data.Save_Json_UserData();
    candidate.write(record);
    game.writer->flush();
    t.staff_massage.Save_Json_Staff_Massage();
    t.staff_massage_inven.Save_Json_Massage_Inven();
    t.dictionary_staff_massage.Save_Json_Dictionary_Staff_Massage();
    t.achievement_quest.Save_Json_Achievement_Quest();
    candidate.remove();
    game.writer->flush();
  }
}
BENCHMARK(BM_HireSave_Durable)->Unit(benchmark::kMillisecond)->UseRealTime();

void sync_fd(int fd) {
  if (::fsync(fd) != 0) std::abort();
}

void BM_Write26FilesOneFsyncEach(benchmark::State& state) {
  Game game(true);
  std::vector<std::string> texts;
  for (SavedTable* t : game.tables->all()) texts.push_back(engine::seal_text("BenchSaveKeyAbcd", t->save_content().dump()));
  const fs::path folder = game.folder / "yardstick";
  fs::create_directories(folder);
  for (auto _ : state) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const fs::path p = folder / ("file" + std::to_string(i));
      const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      if (fd < 0 || ::write(fd, texts[i].data(), texts[i].size()) != static_cast<ssize_t>(texts[i].size())) std::abort();
      sync_fd(fd);
      ::close(fd);
    }
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    sync_fd(dir);
    ::close(dir);
  }
}
BENCHMARK(BM_Write26FilesOneFsyncEach)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenAll26(benchmark::State& state) {
  Game game(false);
  for (auto _ : state) {
    game.manager.loadCount = 0;
    game.tables->load_all_existing();
    if (game.manager.loadCount != 26) state.SkipWithError("a table did not load");
  }
}
BENCHMARK(BM_OpenAll26)->Unit(benchmark::kMillisecond);

void BM_BuildAndSerialiseCloudCopy(benchmark::State& state) {
  Game game(false);
  std::size_t bytes = 0;
  for (auto _ : state) {
    SaveCloudData copy;
    Fill_CloudData(copy, *game.tables);
    copy.Cloud_Date = "2025-01-01 09:00:00";
    const std::string text = copy.ToJson().dump();
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BuildAndSerialiseCloudCopy)->Unit(benchmark::kMillisecond);

}  // namespace
