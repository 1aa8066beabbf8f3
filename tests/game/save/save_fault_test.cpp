// The saves of a running game on a disk that is slow or full, through a save writer the test
// gives the table manager: the pause returns only once its saves are on disk, and failed saves
// are warnings, in the dump's counters, and told to the player at most once a minute.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/core/world.h"
#include "game/boot/scene_setup.h"
#include "game/core/game_manager.h"
#include "game/save/json_manager.h"
#include "game/text/json_text_data.h"
#include "game/save/save_writer.h"
#include "game/save/table_env.h"
#include "platform/fake/fake_device.h"
#include "platform/fake/recording_analytics.h"
#include "platform/fake/virtual_time_server.h"
#include "platform/fake_game_backend.h"
#include "game/core/test_devices.h"
#include "support/temp_dir.h"

namespace pawspa::testing {
namespace {

namespace fs = std::filesystem;

// Writes on its own thread, as the game's writer does; each file takes `delay` (a slow fsync),
// and while `refuse` is set the disk refuses every write as a full one would.
class TestDiskWriter final : public SaveWriter {
 public:
  explicit TestDiskWriter(engine::MainQueue& queue) : queue_(queue), worker_([this] { run(); }) {}
  ~TestDiskWriter() override {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
  }
  void write(fs::path path, std::string text, Done done, BackupRule backup) override {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back({std::move(path), std::move(text), std::move(done), backup});
      ++queued_;
    }
    wake_.notify_all();
  }
  void flush() override {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return finished_ >= queued_; });
  }
  // Reports on the main thread once what is queued now is written (waiting here is fine in a test).
  void when_written(std::function<void()> done) override {
    flush();
    if (done) queue_.post(std::move(done));
  }
  int pending() {
    std::lock_guard lock(mutex_);
    return static_cast<int>(queued_ - finished_);
  }

  std::atomic<int> delay_ms{0};
  std::atomic<bool> refuse{false};
  std::atomic<int> written{0};

 private:
  struct Job {
    fs::path path;
    std::string text;
    Done done;
    BackupRule backup;
  };
  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms.load()));
      SaveWriteResult result;
      if (refuse) {
        result.error = "cannot write " + job.path.string() + ".tmp: No space left on device";
        result.error_number = ENOSPC;
      } else {
        result = write_save_file(job.path, job.text, job.backup);
        if (result.ok) ++written;
      }
      if (job.done) queue_.post([done = std::move(job.done), result] { done(result); });
      lock.lock();
      ++finished_;
      idle_.notify_all();
    }
  }
  engine::MainQueue& queue_;
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Job> jobs_;
  std::uint64_t queued_ = 0, finished_ = 0;
  bool stopping_ = false;
  std::thread worker_;
};

class SaveFault : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    engine::WorldOptions o;
    o.data_dir = fs::path(PAWSPA_TEST_DATA_DIR) / "core_tables";
    o.user_dir = user.path();
    o.log_to_file = false;
    o.device_clock = std::make_unique<engine::VirtualDeviceClock>(engine::DateTime::from_civil_or_min({2024, 3, 5, 10, 0}), 9 * 60);  // outside the consent zone
    world = std::make_unique<engine::World>(std::move(o));
    writer = std::make_shared<TestDiskWriter>(world->main_queue());
    world->provide<SaveWriter>(writer);
    provide_test_devices(*world);
    ASSERT_TRUE(play_from_title(*world, kFrame));
    writer->flush();
    world->frame(kFrame);
  }
  void TearDown() override { world.reset(); }

  // Plays `seconds` of frames; after each one the writer finishes what the frame gave it, so
  // every save's result comes with the next frame however busy the machine is, and a count read
  // after it sees every save made.
  void play(double seconds) {
    const auto frames = static_cast<long long>(seconds / kFrame + 0.5);
    for (long long i = 0; i < frames; ++i) {
      world->frame(kFrame);
      writer->flush();
    }
    world->frame(kFrame);
  }

  int toasts(const std::string& text_key) {
    int n = 0;
    const auto* gm = GameManager::instance(*world);
    if (!gm) return 0;
    const std::string text = Json_TextData::instance(*world) ? Json_TextData::instance(*world)->GetTextData(text_key) : text_key;
    for (const auto& line : gm->sent_messages()) n += line == text || line == text_key;
    return n;
  }

  testsupport::TempDir user;
  std::shared_ptr<TestDiskWriter> writer;
  std::unique_ptr<engine::World> world;
};

TEST_F(SaveFault, ThePauseReturnsOnlyOnceEveryFileOfItsSaveIsOnDisk) {
  writer->delay_ms = 40;
  const int before = writer->written;
  world->set_paused(true);
  EXPECT_EQ(writer->pending(), 0) << "the app is in the background before its save is on disk";
  EXPECT_GE(writer->written - before, 26);
  world->set_paused(false);
  world->frame(kFrame);
  const int again = writer->written;
  world->quit();
  EXPECT_EQ(writer->pending(), 0);
  EXPECT_GE(writer->written - again, 0);
}

TEST_F(SaveFault, FailedSavesAreWarnedCountedAndToldAtMostOnceAMinute) {
  auto& jm = *JsonManager::instance(*world);
  writer->refuse = true;
  play(200);  // a save every heartbeat minute, all refused
  EXPECT_GE(jm.failedSaves, 3);
  EXPECT_TRUE(jm.savesFailing);
  EXPECT_NE(jm.lastSaveError.find("No space left on device"), std::string::npos);
  EXPECT_TRUE(world->log().contains("[warning] Saved table JsonData_00_UserData: save failed"));
  const int told = toasts(kSaveFailedTextKey);
  EXPECT_GE(told, 2);
  EXPECT_LE(told, 4);  // 200 s: at most once a minute
  EXPECT_EQ(toasts(kSaveWorkingTextKey), 0);

  writer->refuse = false;
  play(70);  // the heartbeat's save, written on the writer thread; its result with the next frame
  EXPECT_FALSE(jm.savesFailing);
  EXPECT_EQ(toasts(kSaveWorkingTextKey), 1);
  EXPECT_EQ(toasts(kSaveFailedTextKey), told);
}

// A full disk makes every table's save fail; the log names each table once, then has one
// warning a minute with the count held back, not one per table per save, so that it does not
// fill again the room a freed disk gives the saves.
TEST_F(SaveFault, WhileSavesKeepFailingTheLogHasTheirWarningOnceAMinute) {
  auto& jm = *JsonManager::instance(*world);
  auto warned = [&] {
    int n = 0;
    for (const auto& line : world->log().recent()) n += line.find(": save failed (") != std::string::npos;
    return n;
  };
  auto save_every_table = [&] {
    world->set_paused(true);
    world->set_paused(false);
    world->frame(kFrame);
  };
  world->log().clear_recent();
  writer->refuse = true;
  save_every_table();
  EXPECT_GE(jm.failedSaves, 26);
  EXPECT_EQ(warned(), 26) << "each table is named once";
  save_every_table();
  save_every_table();
  EXPECT_GE(jm.failedSaves, 3 * 26);
  EXPECT_EQ(warned(), 26) << "the repeats within the minute are held back";
  // A heartbeat save every minute, its failures in the log with the next frame. A heartbeat a
  // hair under a minute after the last written line is held back with the rest: over five
  // heartbeats at least every other one is written, and never more than one each.
  play(320);
  EXPECT_GE(warned(), 26 + 2);
  EXPECT_LE(warned(), 26 + 6);
  EXPECT_TRUE(world->log().contains("more like it held back)"));

  writer->refuse = false;
  save_every_table();
  EXPECT_FALSE(jm.savesFailing);
  EXPECT_TRUE(world->log().contains("[warning] saving works again"));
  // A new trouble names its tables at once.
  world->log().clear_recent();
  writer->refuse = true;
  save_every_table();
  EXPECT_EQ(warned(), 26);
}

}  // namespace
}  // namespace pawspa::testing
