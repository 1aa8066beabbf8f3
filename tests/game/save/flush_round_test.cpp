// The background writer's flush rounds over the save journal: a batch marked for a round (the
// game-wide save) reaches the disk in one round of a few flush calls however many files it
// holds; writes between rounds make no flush call and never become a backup; flush() and
// when_written() come back only once everything is on the disk; a table's rows become text once
// per batch and the writer seals them; a kill right after a frame's batch stands keeps it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "engine/core/world.h"
#include "engine/storage/cipher.h"
#include "engine/storage/files.h"
#include "game/save/json_manager.h"
#include "game/save/save_file.h"
#include "game/save/save_journal.h"
#include "game/save/save_writer.h"
#include "game/tables/saved_tables.h"
#include "game/tables/table_world.h"
#include "support/temp_dir.h"

namespace pawspa {
namespace {

namespace fs = std::filesystem;

constexpr const char* kKey = "FlushRoundKey016";

class FlushRoundTest : public ::testing::Test {
 protected:
  std::unique_ptr<SaveWriter> writer() const { return make_background_save_writer(nullptr, {}, dir.path()); }
  fs::path file(int n) const { return dir.path() / ("table" + std::to_string(n) + ".json"); }
  // The text inside a sealed file, "" when it does not open.
  static std::string opened(const fs::path& p) {
    return engine::open_text(kKey, engine::read_file(p).value_or("")).text;
  }
  // Queues `text` for `path` and waits (for the signal of its result, not for a round) until it
  // is written.
  static void write_and_wait(SaveWriter& w, const fs::path& path, const std::string& text) {
    std::atomic<bool> done{false};
    w.write_rows(
        path, kKey, [text] { return text; },
        [&](const SaveWriteResult& r) {
          EXPECT_TRUE(r.ok) << r.error;
          done = true;
        });
    w.seal();
    while (!done) std::this_thread::yield();
  }

  // The game-wide save: every one of 26 files in one batch marked for a round, its text `text`
  // and the file's number; returns once every result is in.
  void save_every_file(SaveWriter& w, const std::string& text) const {
    std::atomic<int> results{0};
    for (int n = 0; n < 26; ++n)
      w.write_rows(
          file(n), kKey, [text, n] { return text + " " + std::to_string(n); },
          [&](const SaveWriteResult& r) {
            EXPECT_TRUE(r.ok) << r.error;
            ++results;
          });
    w.want_flush();
    w.seal();
    while (results < 26) std::this_thread::yield();
  }

  testsupport::TempDir dir;
};

TEST_F(FlushRoundTest, AGameWideSaveOfEveryFileIsOneRoundOfTwoFlushes) {
  auto w = writer();
  write_and_wait(*w, file(0), "first");  // the journal's first segment
  w->flush();
  const SaveWriterStats before = w->stats();
  save_every_file(*w, "saved");
  const SaveWriterStats after = w->stats();
  EXPECT_EQ(after.flush_rounds - before.flush_rounds, 1u);
  EXPECT_EQ(after.flushes - before.flushes, 2u) << "after the new texts, and after the renames";
  for (int n = 0; n < 26; ++n) EXPECT_EQ(opened(file(n)), "saved " + std::to_string(n));
  EXPECT_EQ(after.file_writes.at("table7.json"), 1u);
  w->flush();
  EXPECT_EQ(w->stats().flushes, after.flushes) << "nothing waits for a round";
}

TEST_F(FlushRoundTest, WritesBetweenRoundsAreNotFlushedAndNeverBecomeTheBackup) {
  auto w = writer();
  write_and_wait(*w, file(1), "one");
  w->flush();
  const std::uint64_t flushes = w->stats().flushes;
  write_and_wait(*w, file(1), "two");
  write_and_wait(*w, file(1), "three");
  EXPECT_EQ(w->stats().flushes, flushes) << "no flush call between rounds";
  EXPECT_EQ(opened(file(1)), "three") << "the file is replaced at once";
  EXPECT_EQ(opened(backup_path(file(1))), "one") << "the backup is the last file a round flushed";
  w->flush();
  EXPECT_EQ(w->stats().flushes, flushes + 1) << "one flush covers what waited";
  write_and_wait(*w, file(1), "four");
  EXPECT_EQ(opened(backup_path(file(1))), "one") << "the round flushed the journal, not the file";
  w.reset();  // the program's end flushes every file
  w = writer();
  write_and_wait(*w, file(1), "five");
  EXPECT_EQ(opened(backup_path(file(1))), "four") << "flushed, the file becomes the backup";
}

// Over files saved before, a game-wide save is one flush of the journal; the files follow
// unflushed and keep their backups until every file is flushed.
TEST_F(FlushRoundTest, AGameWideSaveOverSavedFilesIsOneFlushAndKeepsTheFlushedBackups) {
  auto w = writer();
  save_every_file(*w, "first");  // first writes: their backup copies and every file flushed
  for (const char* text : {"second", "third"}) {
    SCOPED_TRACE(text);
    const SaveWriterStats before = w->stats();
    save_every_file(*w, text);
    const SaveWriterStats after = w->stats();
    EXPECT_EQ(after.flush_rounds - before.flush_rounds, 1u);
    EXPECT_EQ(after.flushes - before.flushes, 1u) << "the journal alone";
    EXPECT_EQ(after.unflushed, 0u);
    for (int n = 0; n < 26; ++n) {
      EXPECT_EQ(opened(file(n)), std::string(text) + " " + std::to_string(n));
      EXPECT_EQ(opened(backup_path(file(n))), "first " + std::to_string(n)) << "never a file not yet flushed";
    }
  }
  w.reset();
  w = writer();
  save_every_file(*w, "fourth");
  for (int n = 0; n < 26; ++n) EXPECT_EQ(opened(backup_path(file(n))), "third " + std::to_string(n));
}

TEST_F(FlushRoundTest, FlushAndWhenWrittenReturnOnlyOnceOnTheDisk) {
  auto w = writer();
  write_and_wait(*w, file(2), "one");
  w->flush();
  const SaveWriterStats before = w->stats();
  write_and_wait(*w, file(2), "two");
  w->flush();
  EXPECT_EQ(w->stats().flush_rounds, before.flush_rounds + 1);
  // Without a poster the call comes on the writer's thread, which holds its lock: it only says so.
  std::atomic<bool> heard{false};
  w->write_rows(
      file(3), kKey, [] { return "three"; }, nullptr);
  w->when_written([&] { heard = true; });
  while (!heard) std::this_thread::yield();
  EXPECT_EQ(w->stats().flush_rounds, before.flush_rounds + 2) << "told once its round is done";
  EXPECT_EQ(w->stats().unflushed, 0u);
}

TEST_F(FlushRoundTest, RowsBecomeTextOncePerBatchAndTheWriterSealsThem) {
  auto w = writer();
  int made = 0;
  for (int k = 0; k < 5; ++k)
    w->write_rows(
        file(4), kKey,
        [&made] {
          ++made;
          return std::string(R"([{"index":1}])");
        },
        nullptr);
  EXPECT_EQ(made, 0) << "nothing is made before the batch closes";
  w->seal();
  EXPECT_EQ(made, 1);
  w->flush();
  EXPECT_EQ(opened(file(4)), R"([{"index":1}])");
  EXPECT_EQ(w->stats().file_writes.at("table4.json"), 1u);

  SaveWriteResult failed;
  failed.ok = true;
  w->write_rows(
      file(5), "short", [] { return "[]"; }, [&](const SaveWriteResult& r) { failed = r; });
  w->flush();
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.error, "cannot encipher");
  EXPECT_FALSE(fs::exists(file(5)));
}

// A saved game is made; a child loads it, changes the player's record in one frame, says so and
// waits to be killed. Its disk is slow, so the file may not be replaced yet when the kill comes:
// the frame ended once the batch stood, and the next start keeps the change.
TEST_F(FlushRoundTest, AKillRightAfterAFrameThatChangedATableKeepsTheChange) {
  const fs::path user = dir.path() / "user";
  const fs::path signal = dir.path() / "frame-done";
  auto settings = nlohmann::json::parse(
      engine::read_file(fs::path(PAWSPA_SOURCE_DATA_DIR) / "settings.json").value_or("{}"), nullptr, false);
  const std::string key = settings.value("save_file_key", "");
  {
    TableWorld made = make_table_world(table_world_options(user), {}, 1.0 / 60.0, TableWorldWriter::the_games);
    made.world->frame(1.0 / 60.0);
  }
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto world = std::make_unique<engine::World>(table_world_options(user));
    engine::MainQueue* queue = &world->main_queue();
    std::shared_ptr<SaveWriter> slow =
        make_background_save_writer([queue](std::function<void()> fn) { queue->post(std::move(fn)); },
                                    std::chrono::milliseconds(3000), user / "Save");
    world->provide<SaveWriter>(slow);
    install_saved_tables(*world);
    auto& manager = world->create_object("JsonManager").add_component<JsonManager>();
    world->frame(1.0 / 60.0);
    manager.tables()->load_all_existing();
    manager.tables()->user_data.UserData.UserData_Apple = 777777;
    manager.tables()->user_data.Save_Json_UserData();
    world->frame(1.0 / 60.0);
    std::ofstream(signal).put('1');
    for (;;) ::pause();
  }
  while (!fs::exists(signal)) std::this_thread::yield();
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  const fs::path save = user / "Save";
  const JournalRecovery r = recover_save_journal(save, key);
  RecordProperty("finished_at_start", static_cast<int>(r.finished.size()));
  const auto text = engine::read_file(save / "JsonData_00_UserData.json");
  ASSERT_TRUE(text);
  const OpenedSave record = open_save_text(*text, key, SaveShape::object);
  ASSERT_TRUE(record.ok) << record.problem;
  EXPECT_EQ(record.json.value("UserData_Apple", 0), 777777);
}

}  // namespace
}  // namespace pawspa
