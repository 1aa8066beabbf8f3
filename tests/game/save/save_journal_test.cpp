// The save journal under the background writer: a batch (a payment and its goods in two files)
// is on disk whole or not at all after a kill at any moment; a file that no longer opens gets
// its last save back, not its older backup; files changed from outside are left alone; a record
// cut short is dropped; the journal stays small.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "engine/storage/cipher.h"
#include "engine/storage/files.h"
#include "game/save/save_file.h"
#include "game/save/save_journal.h"
#include "game/save/save_writer.h"
#include "support/temp_dir.h"

namespace pawspa {
namespace {

namespace fs = std::filesystem;

constexpr const char* kKey = "JournalTestKey16";

class SaveJournalTest : public ::testing::Test {
 protected:
  fs::path pay() const { return dir.path() / "pay.json"; }
  fs::path goods() const { return dir.path() / "goods.json"; }

  // One batch: the balance after `n` purchases and the `n` goods, in two files; on disk before
  // the next begins unless `wait` is false.
  void purchase(SaveWriter& writer, int n, int padding = 0, bool wait = true) {
    writer.write(pay(), engine::seal_text(kKey, nlohmann::json{{"spent", n}}.dump()), nullptr);
    writer.write(goods(),
                 engine::seal_text(kKey, nlohmann::json{{"owned", n}, {"pad", std::string(padding, 'x')}}.dump()),
                 nullptr);
    writer.seal();
    if (wait) writer.flush();
  }
  std::unique_ptr<SaveWriter> writer() const { return make_background_save_writer(nullptr, {}, dir.path()); }

  // The counter in a file (its backup when the file does not open), -1 when neither opens.
  int value(const fs::path& file, const char* key) const {
    for (const fs::path& p : {file, backup_path(file)}) {
      const auto text = engine::read_file(p);
      const OpenedSave o = text ? open_save_text(*text, kKey, SaveShape::object) : OpenedSave{};
      if (o.ok) return o.json.value(key, -1);
    }
    return -1;
  }
  int spent() const { return value(pay(), "spent"); }
  int owned() const { return value(goods(), "owned"); }
  std::vector<fs::path> segments() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir.path()))
      if (is_journal_file_name(e.path().filename().string())) out.push_back(e.path());
    return out;
  }
  JournalRecovery recover() const { return recover_save_journal(dir.path(), kKey); }

  testsupport::TempDir dir;
};

TEST_F(SaveJournalTest, AKilledWriterLeavesEveryBatchWholeOrAbsent) {
  {
    auto w = writer();
    purchase(*w, 0);
  }
  std::mt19937 rng(57);
  int last = 0, finished = 0;
  for (int round = 0; round < 40; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto w = writer();
      std::ofstream(dir.path() / "started").put('1');  // the progress signal
      for (int n = last + 1;; ++n) purchase(*w, n, 4000);
    }
    while (!fs::exists(dir.path() / "started")) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    fs::remove(dir.path() / "started");
    finished += static_cast<int>(recover().finished.size());
    for (const fs::path& f : {pay(), goods()})
      ASSERT_TRUE(opens_as_save(engine::read_file(f).value_or(""), kKey)) << "round " << round << ": " << f;
    ASSERT_EQ(spent(), owned()) << "round " << round << ": a payment without its goods, or goods without payment";
    ASSERT_GE(owned(), last) << "round " << round << ": a batch on disk was lost";
    last = owned();
  }
  EXPECT_GT(last, 20) << "the batches did get written";
  RecordProperty("batches_finished_at_start", finished);
}

TEST_F(SaveJournalTest, ADamagedFileGetsItsLastSaveNotItsOlderBackup) {
  {
    auto w = writer();
    purchase(*w, 1);
    purchase(*w, 2);
    w->flush();
  }
  ASSERT_EQ(value(backup_path(goods()), "owned"), 1) << "the backup is one save older";
  std::ofstream(goods(), std::ios::trunc) << "garbage";
  const JournalRecovery r = recover();
  EXPECT_EQ(r.restored, std::vector<std::string>{"goods.json"});
  EXPECT_EQ(owned(), 2);
  EXPECT_EQ(spent(), 2);
  EXPECT_EQ(value(backup_path(goods()), "owned"), 1) << "the backup stays as it was";
  EXPECT_TRUE(recover().restored.empty()) << "a second start finds nothing to do";
}

// What a start does with a file, by how it differs from the journal's last batch.
TEST_F(SaveJournalTest, OnlyWhatTheGameLeftIsMendedAtStart) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& goods)> change;
    int owned;      // what the goods file (or its backup) holds after the start
    bool restored;  // the start gave the file its last save
  };
  const std::vector<Case> cases = {
      {"untouched", [](const fs::path&) {}, 2, false},
      {"damaged", [](const fs::path& goods) { std::ofstream(goods, std::ios::trunc) << "x"; }, 2, true},
      {"deleted", [](const fs::path& goods) { fs::remove(goods); }, 2, true},
      // The save tool writes a file that opens: the player's edit stays.
      {"sealed from outside",
       [](const fs::path& goods) { write_save_file(goods, engine::seal_text(kKey, R"({"owned":7})")); }, 7, false},
      // A damaged file beside a backup the journal never wrote: the table's own fallback (the backup).
      {"damaged over an outside backup",
       [](const fs::path& goods) {
         for (int i = 0; i < 2; ++i) write_save_file(goods, engine::seal_text(kKey, R"({"owned":9})"));
         std::ofstream(goods, std::ios::trunc) << "x";
       },
       9, false},
      // Gone with its backup: nothing to fall back on here; the table tells the player.
      {"deleted with its backup",
       [](const fs::path& goods) {
         fs::remove(goods);
         fs::remove(backup_path(goods));
       },
       -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& e : fs::directory_iterator(dir.path())) fs::remove_all(e.path());
    {
      auto w = writer();
      purchase(*w, 1);
      purchase(*w, 2);
    }
    c.change(goods());
    const JournalRecovery r = recover();
    EXPECT_EQ(owned(), c.owned);
    EXPECT_EQ(!r.restored.empty(), c.restored);
    EXPECT_EQ(spent(), 2);
  }
}

TEST_F(SaveJournalTest, ABatchStoppedHalfWayIsFinishedAndARecordCutShortIsDropped) {
  {
    auto w = writer();
    purchase(*w, 1);
  }
  const std::string goods_after_one = engine::read_file(goods()).value();
  {
    auto w = writer();
    purchase(*w, 2);
  }
  // As if the stop came after the record and the payment's file, before the goods' file.
  std::ofstream(goods(), std::ios::trunc | std::ios::binary) << goods_after_one;
  JournalRecovery r = recover();
  EXPECT_EQ(r.finished, std::vector<std::string>{"goods.json"});
  EXPECT_EQ(owned(), 2);
  EXPECT_EQ(value(backup_path(goods()), "owned"), 1);

  // A record cut short is no record: the files keep the last whole batch.
  const fs::path segment = segments().at(0);
  const auto size = fs::file_size(segment);
  std::ofstream(segment, std::ios::app | std::ios::binary) << "PSJ1 120 4000 abc\n{\"generation\":";
  r = recover();
  EXPECT_EQ(r.notes.size(), 1u);
  EXPECT_EQ(fs::file_size(segment), size);
  EXPECT_EQ(owned(), 2);
  {
    auto w = writer();  // and the next batch follows the last whole one
    purchase(*w, 3);
  }
  std::ofstream(goods(), std::ios::trunc) << "x";
  recover();
  EXPECT_EQ(owned(), 3);
}

// A round flushes the journal alone; the files follow unflushed. A power cut can then leave
// them as they were before the round, torn or gone: the start finishes the round from the
// journal, for both files of the batch.
TEST_F(SaveJournalTest, AJournalNewerThanItsFilesIsReplayedAtStart) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& file, const std::string& before)> cut;
  };
  const std::vector<Case> cases = {
      {"as before the round",
       [](const fs::path& f, const std::string& before) {
         std::ofstream(f, std::ios::trunc | std::ios::binary) << before;
       }},
      {"torn to nothing", [](const fs::path& f, const std::string&) { std::ofstream(f, std::ios::trunc); }},
      {"torn half way",
       [](const fs::path& f, const std::string&) {
         const std::string text = engine::read_file(f).value();
         std::ofstream(f, std::ios::trunc | std::ios::binary) << text.substr(0, text.size() / 2);
       }},
      {"gone", [](const fs::path& f, const std::string&) { fs::remove(f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& e : fs::directory_iterator(dir.path())) fs::remove_all(e.path());
    std::string pay_before, goods_before;
    {
      auto w = writer();
      purchase(*w, 1);
      purchase(*w, 2);
      pay_before = engine::read_file(pay()).value();
      goods_before = engine::read_file(goods()).value();
      purchase(*w, 3);  // its round: the journal on the disk, the files not yet
    }
    c.cut(pay(), pay_before);
    c.cut(goods(), goods_before);
    const JournalRecovery r = recover();
    EXPECT_EQ(r.finished.size() + r.restored.size(), 2u);
    EXPECT_EQ(spent(), 3);
    EXPECT_EQ(owned(), 3);
    EXPECT_TRUE(opens_as_save(engine::read_file(pay()).value_or(""), kKey));
    EXPECT_TRUE(opens_as_save(engine::read_file(goods()).value_or(""), kKey));
  }
}

// A power cut while the last round's record was being written: the journal ends in a torn record
// (cut short, or its bytes not what was written), and that round's files are torn. The torn record
// is no record: both files get the round before it back, never one without the other.
TEST_F(SaveJournalTest, ATornJournalIsIgnoredAndTheRoundBeforeItStands) {
  for (const bool cut_short : {true, false}) {
    SCOPED_TRACE(cut_short ? "cut short" : "damaged");
    for (const auto& e : fs::directory_iterator(dir.path())) fs::remove_all(e.path());
    std::uintmax_t whole = 0;
    {
      auto w = writer();
      purchase(*w, 1);
      purchase(*w, 2);
      whole = fs::file_size(segments().at(0));
      purchase(*w, 3);
    }
    const fs::path segment = segments().at(0);
    const auto size = fs::file_size(segment);
    ASSERT_GT(size, whole);
    if (cut_short) {
      fs::resize_file(segment, whole + (size - whole) / 2);
    } else {
      std::fstream f(segment, std::ios::in | std::ios::out | std::ios::binary);
      f.seekp(static_cast<std::streamoff>(size - 40));
      f << "torn";
    }
    std::ofstream(pay(), std::ios::trunc) << "torn";
    std::ofstream(goods(), std::ios::trunc);
    const JournalRecovery r = recover();
    EXPECT_EQ(r.restored.size(), 2u);
    EXPECT_EQ(spent(), 2);
    EXPECT_EQ(owned(), 2);
    EXPECT_EQ(fs::file_size(segment), whole) << "the torn record is dropped";
    auto w = writer();  // and the next round follows the last whole one
    purchase(*w, 4);
    w.reset();
    std::ofstream(goods(), std::ios::trunc) << "x";
    recover();
    EXPECT_EQ(owned(), 4);
  }
}

// A kill after a round's record is on the disk and before any of its files is renamed: its disk
// is slow, so the files still hold the round before. The start finishes the round.
TEST_F(SaveJournalTest, AKillBetweenTheJournalAndTheRenamesKeepsTheRound) {
  {
    auto w = writer();
    purchase(*w, 1);
  }
  const fs::path signal = dir.path() / "recorded";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto w = make_background_save_writer(nullptr, std::chrono::milliseconds(400), dir.path());
    purchase(*w, 2);  // the run's first round flushes every file
    w->want_flush();  // a round: the game-wide save
    purchase(*w, 3, 0, false);
    w->wait_recorded();
    std::ofstream(signal).put('1');
    for (;;) ::pause();
  }
  while (!fs::exists(signal)) std::this_thread::yield();
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  const JournalRecovery r = recover();
  RecordProperty("finished_at_start", static_cast<int>(r.finished.size()));
  EXPECT_EQ(spent(), 3);
  EXPECT_EQ(owned(), 3);
  EXPECT_EQ(value(backup_path(goods()), "owned"), 2) << "the backup the round rotated in";
}

// The pause waits until the round is durable: on the disk in the journal, while its files are
// still being replaced on a slow disk (the file the pause sees holds the round before). A kill
// right then keeps the round; flush() comes back only once the files hold it too.
TEST_F(SaveJournalTest, ThePauseReturnsOnceTheRoundIsInTheJournalAndAKillThenKeepsIt) {
  {
    auto w = writer();
    purchase(*w, 1);
  }
  const fs::path signal = dir.path() / "durable";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto w = make_background_save_writer(nullptr, std::chrono::milliseconds(400), dir.path());
    purchase(*w, 2);  // the run's first round flushes every file
    w->want_flush();
    purchase(*w, 3, 0, false);
    w->wait_durable();
    std::ofstream(signal) << owned();  // what the file holds as the pause returns
    for (;;) ::pause();
  }
  while (!fs::exists(signal) || fs::file_size(signal) == 0) std::this_thread::yield();
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  int seen = -1;
  std::ifstream(signal) >> seen;
  EXPECT_EQ(seen, 2) << "the pause waited for the files";
  const JournalRecovery r = recover();
  EXPECT_EQ(r.finished.size(), 2u);
  EXPECT_EQ(spent(), 3);
  EXPECT_EQ(owned(), 3);
  EXPECT_EQ(value(backup_path(goods()), "owned"), 2) << "the backup the round rotated in";

  auto w = make_background_save_writer(nullptr, std::chrono::milliseconds(50), dir.path());
  purchase(*w, 4, 0, false);
  w->want_flush();
  w->flush();
  EXPECT_EQ(owned(), 4) << "flush() waits for the files";
}

TEST_F(SaveJournalTest, ARemovalGoesWithItsBackup) {
  const fs::path record = dir.path() / "Pending_Hire.json";
  {
    auto w = writer();
    w->write(record, engine::seal_text(kKey, "{}"), nullptr);
    w->flush();
    EXPECT_TRUE(fs::exists(backup_path(record))) << "a first write makes its backup too";
    w->remove(record, nullptr);
    purchase(*w, 1);
  }
  EXPECT_FALSE(fs::exists(record));
  EXPECT_FALSE(fs::exists(backup_path(record)));
  std::ofstream(backup_path(record)) << engine::seal_text(kKey, "{}");  // as if the stop came between the two
  EXPECT_TRUE(recover().finished.empty()) << "a backup the journal never wrote stays";
}

TEST_F(SaveJournalTest, TheJournalKeepsOneSegmentOfBoundedSize) {
  auto w = writer();
  for (int n = 1; n <= 60; ++n) purchase(*w, n, 40000, false);  // about 3 MB of batches that cover every file
  w->flush();
  ASSERT_EQ(segments().size(), 1u);
  EXPECT_LT(fs::file_size(segments()[0]), SaveJournal::kRollBytes + 200000);
  // Batches that leave a file alone roll over only at the hard limit, and carry that file.
  const fs::path other = dir.path() / "other.json";
  w->write(other, engine::seal_text(kKey, R"({"owned":5})"), nullptr);
  w->seal();
  for (int n = 0; n < 260; ++n) {
    w->write(pay(), engine::seal_text(kKey, nlohmann::json{{"spent", 60}, {"pad", std::string(40000, 'y')}}.dump()),
             nullptr);
    w->seal();
  }
  w->flush();
  ASSERT_EQ(segments().size(), 1u);
  EXPECT_LT(fs::file_size(segments()[0]), SaveJournal::kForceRollBytes + 200000);
  w.reset();
  std::ofstream(other, std::ios::trunc) << "x";
  std::ofstream(goods(), std::ios::trunc) << "x";
  const JournalRecovery r = recover();
  EXPECT_EQ(r.restored.size(), 2u);
  EXPECT_EQ(value(other, "owned"), 5);
  EXPECT_EQ(owned(), 60);
}

// The writes between two seals are one batch, however slow the disk: a second frame's writes
// never join a batch already being written, and a waiting batch takes in the next one.
TEST_F(SaveJournalTest, OneSealIsOneRecord) {
  auto w = make_background_save_writer(nullptr, std::chrono::milliseconds(250), dir.path());
  w->write(dir.path() / "a.json", "the first frame's a", nullptr);
  w->seal();  // being written (slowly) while the next frame saves
  // The signal that the worker took the first batch: its record is in the journal (the files
  // follow, 250 ms each, long enough for this frame and the next to save meanwhile).
  auto first_record_written = [&] {
    const auto s = segments();
    return !s.empty() && engine::read_file(s.front()).value_or("").find("PSJ1 ") != std::string::npos;
  };
  while (!first_record_written()) std::this_thread::yield();
  w->write(dir.path() / "b.json", "the second frame's b", nullptr);
  w->write(dir.path() / "c.json", "the second frame's c", nullptr);
  w->seal();
  w->write(dir.path() / "b.json", "the third frame's b", nullptr);
  w->seal();  // joins the waiting batch: b's newest text only
  w->flush();
  const std::string journal = engine::read_file(segments().at(0)).value();
  std::size_t records = 0;
  for (auto at = journal.find("PSJ1 "); at != std::string::npos; at = journal.find("PSJ1 ", at + 1)) ++records;
  EXPECT_EQ(records, 2u);
  EXPECT_EQ(engine::read_file(dir.path() / "b.json"), "the third frame's b");
  EXPECT_EQ(journal.find("the second frame's b"), std::string::npos) << "the superseded text was never written";
}

}  // namespace
}  // namespace pawspa
