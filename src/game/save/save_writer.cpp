#include "game/save/save_writer.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/storage/cipher.h"
#include "game/save/save_journal.h"

namespace pawspa {

namespace {

SaveWriteResult cannot_encipher() {
  SaveWriteResult r;
  r.error = "cannot encipher";
  return r;
}

}  // namespace

void SaveWriter::remove(std::filesystem::path path, Done done) {
  SaveFileBatch batch;
  batch.add_removal(std::move(path));
  const SaveWriteResult result = batch.commit().front();
  if (done) done(result);
}

void SaveWriter::write_rows(std::filesystem::path path, std::string key, std::function<std::string()> rows, Done done,
                            BackupRule backup) {
  std::string sealed = engine::seal_text(key, rows());
  if (sealed.empty()) {
    if (done) done(cannot_encipher());
    return;
  }
  write(std::move(path), std::move(sealed), std::move(done), backup);
}

namespace {

class DirectSaveWriter final : public SaveWriter {
 public:
  void write(std::filesystem::path path, std::string text, Done done, BackupRule backup) override {
    const SaveWriteResult result = write_save_file(path, text, backup);
    if (done) done(result);
  }
  void flush() override {}
  void when_written(std::function<void()> done) override {
    if (done) done();
  }
};

class BackgroundSaveWriter final : public SaveWriter {
 public:
  BackgroundSaveWriter(std::function<void(std::function<void()>)> post, std::chrono::milliseconds delay,
                       std::filesystem::path journal_folder)
      : post_(std::move(post)),
        delay_(delay),
        journal_(journal_folder.empty() ? nullptr : std::make_unique<SaveJournal>(std::move(journal_folder))),
        worker_([this] { run(); }) {}

  ~BackgroundSaveWriter() override {
    // The program's end: the last batch, then a round.
    Batch open = take_open();
    {
      std::lock_guard lock(mutex_);
      close_locked(std::move(open));
      round_through_ = queued_;
      stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();  // the worker drains the queue before it ends
  }

  void write(std::filesystem::path path, std::string text, Done done, BackupRule backup) override {
    Change c;
    c.path = std::move(path);
    c.text = std::move(text);
    c.backup = backup;
    add(std::move(c), std::move(done));
  }

  void write_rows(std::filesystem::path path, std::string key, std::function<std::string()> rows, Done done,
                  BackupRule backup) override {
    Change c;
    c.path = std::move(path);
    c.plain = true;
    c.key = std::move(key);
    c.rows = std::move(rows);
    c.backup = backup;
    add(std::move(c), std::move(done));
  }

  void remove(std::filesystem::path path, Done done) override {
    Change c;
    c.path = std::move(path);
    c.remove = true;
    add(std::move(c), std::move(done));
  }

  void seal() override {
    Batch open = take_open();
    {
      std::lock_guard lock(mutex_);
      if (!close_locked(std::move(open))) return;
    }
    wake_.notify_all();
  }

  void wait_recorded() override {
    std::unique_lock lock(mutex_);
    const std::uint64_t target = sealed_;
    idle_.wait(lock, [&] { return recorded_ >= target; });
  }

  void want_flush() override {
    std::lock_guard lock(mutex_);
    open_.durable = true;
  }

  void wait_durable() override {
    const std::uint64_t target = ask_round();
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return durable_ >= target; });
  }

  void flush() override {
    const std::uint64_t target = ask_round();
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return flushed_ >= target; });
  }

  void when_written(std::function<void()> done) override {
    if (!done) return;
    const std::uint64_t target = ask_round();
    {
      std::lock_guard lock(mutex_);
      if (flushed_ < target) {
        waiters_.push_back({target, std::move(done)});
        return;
      }
    }
    deliver(std::move(done));
  }

  SaveWriterStats stats() const override {
    std::lock_guard lock(mutex_);
    SaveWriterStats out = stats_;
    out.unflushed = queued_ - durable_;
    return out;
  }

 private:
  // One file of a batch; a later write of the same file in the batch takes its place. A table's
  // file holds its rows until the batch closes, then its plain text until the worker seals it.
  struct Change {
    std::filesystem::path path;
    std::string text;
    bool remove = false;
    BackupRule backup = BackupRule::rotate;
    std::vector<Done> done;
    bool plain = false;  // `text` is the rows' JSON; the worker seals it under `key`
    std::string key;
    std::function<std::string()> rows;  // set: the text is still to be made
  };

  struct Batch {
    std::vector<Change> changes;
    std::uint64_t writes = 0;  // the write and remove calls it holds
    bool durable = false;      // ends with a flush round

    void add(Change c) {
      ++writes;
      for (Change& old : changes) {
        if (old.path.native() != c.path.native()) continue;  // one file, named alike by every save
        // A fresh start (or a removal before the write) leaves nothing of the old file behind;
        // a kept backup stays kept.
        if (!c.remove)
          c.backup = old.remove || old.backup == BackupRule::fresh || c.backup == BackupRule::fresh ? BackupRule::fresh
                     : old.backup == BackupRule::keep                                               ? BackupRule::keep
                                                                                                    : c.backup;
        std::vector<Done> done = std::move(old.done);
        for (Done& d : c.done) done.push_back(std::move(d));
        c.done = std::move(done);
        old = std::move(c);
        return;
      }
      changes.push_back(std::move(c));
    }
    void take(Batch&& later) {
      const std::uint64_t n = later.writes;
      for (Change& c : later.changes) add(std::move(c));
      writes += n - later.changes.size();  // add() counted one per change
      durable = durable || later.durable;
    }
  };

  struct Waiter {
    std::uint64_t target;
    std::function<void()> done;
  };

  void add(Change c, Done done) {
    std::lock_guard lock(mutex_);
    if (done) c.done.push_back(std::move(done));
    open_.add(std::move(c));
    ++queued_;
  }

  // The open batch with every table's rows made into text (on the calling thread, outside the
  // lock: the rows belong to that thread).
  Batch take_open() {
    Batch open;
    {
      std::lock_guard lock(mutex_);
      open = std::move(open_);
      open_ = Batch{};
    }
    for (Change& c : open.changes) {
      if (!c.rows) continue;
      c.text = c.rows();
      c.rows = nullptr;
    }
    return open;
  }

  // The closed batch becomes the waiting one, or joins it while the worker has not taken it.
  bool close_locked(Batch open) {
    if (open.changes.empty()) {
      if (open.durable && waiting_)
        waiting_->durable = true;
      else if (open.durable)
        round_through_ = std::max(round_through_, queued_);
      return open.durable;
    }
    if (waiting_)
      waiting_->take(std::move(open));
    else
      waiting_ = std::move(open);
    sealed_ = queued_;
    return true;
  }

  // Seals and asks for a round covering every write queued so far; what the round must reach.
  std::uint64_t ask_round() {
    Batch open = take_open();
    std::uint64_t target = 0;
    {
      std::lock_guard lock(mutex_);
      close_locked(std::move(open));
      target = queued_;
      round_through_ = std::max(round_through_, target);
    }
    wake_.notify_all();
    return target;
  }

  void deliver(std::function<void()> fn) {
    if (post_) post_(std::move(fn));
    else fn();
  }

  // Seals the plain texts; a text that cannot be sealed leaves the batch with its failure.
  void seal_texts(Batch& batch, std::vector<std::pair<std::size_t, SaveWriteResult>>& failed) {
    for (std::size_t i = 0; i < batch.changes.size(); ++i) {
      Change& c = batch.changes[i];
      if (!c.plain) continue;
      c.text = engine::seal_text(c.key, c.text);
      c.plain = false;
      if (c.text.empty()) failed.emplace_back(i, cannot_encipher());
    }
  }

  bool journaled(const Batch& batch) const {
    return journal_ && std::all_of(batch.changes.begin(), batch.changes.end(),
                                   [&](const Change& c) { return c.path.parent_path() == journal_->folder(); });
  }

  // Writes the batch, ending a round as `flush` says. One result per change. `recorded` is called
  // once the batch stands, `on_disk` (journal only) once its round has it on the disk, before its
  // files are replaced.
  std::vector<SaveWriteResult> commit(Batch& batch, SaveJournal::Flush flush, std::uint64_t& flushes,
                                      const std::function<void()>& recorded,
                                      const std::function<void(std::uint64_t flushes)>& on_disk) {
    std::vector<std::pair<std::size_t, SaveWriteResult>> failed;
    seal_texts(batch, failed);
    std::vector<std::size_t> kept;  // the changes that are written
    for (std::size_t i = 0; i < batch.changes.size(); ++i)
      if (std::none_of(failed.begin(), failed.end(), [&](const auto& f) { return f.first == i; })) kept.push_back(i);
    std::vector<SaveWriteResult> results(batch.changes.size());
    for (auto& [i, r] : failed) results[i] = std::move(r);
    if (kept.empty()) return results;
    std::vector<SaveWriteResult> written;
    if (journaled(batch)) {
      std::vector<SaveChange> changes;
      for (std::size_t i : kept) {
        const Change& c = batch.changes[i];
        changes.push_back({c.path, c.text, c.remove, c.backup});
      }
      const std::uint64_t before = journal_->flush_calls();
      written = journal_->commit(changes, delay_, flush, recorded, [&] { on_disk(journal_->flush_calls() - before); });
      flushes = journal_->flush_calls() - before;
    } else {
      SaveFileBatch files;
      for (std::size_t i : kept) {
        const Change& c = batch.changes[i];
        if (delay_.count() > 0) std::this_thread::sleep_for(delay_);
        if (c.remove)
          files.add_removal(c.path);
        else
          files.add(c.path, c.text, c.backup);
      }
      written = files.commit();
      flushes = files.flushes();
    }
    for (std::size_t k = 0; k < kept.size(); ++k) results[kept[k]] = std::move(written[k]);
    return results;
  }

  bool unflushed() const { return journal_ && journal_->unflushed(); }
  bool files_unflushed() const { return journal_ && journal_->files_unflushed(); }

  void run() {
    using clock = std::chrono::steady_clock;
    const auto round_gap = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(kRoundSeconds));
    std::unique_lock lock(mutex_);
    // When every file is flushed next: a while after a write that left anything unflushed.
    clock::time_point due = clock::time_point::max();
    for (;;) {
      auto ready = [&] { return stopping_ || waiting_.has_value() || round_through_ > flushed_; };
      if (due == clock::time_point::max())
        wake_.wait(lock, ready);
      else
        wake_.wait_until(lock, due, ready);
      std::optional<Batch> batch;
      if (waiting_) {
        batch = std::move(*waiting_);
        waiting_.reset();
      } else if (stopping_ && round_through_ <= flushed_ && !files_unflushed()) {
        return;  // stopping and drained
      }
      // A round when asked for (the journal), or due and at the end (every file too): the batch's
      // own commit, or a round by itself.
      const bool all = stopping_ || clock::now() >= due;
      const bool round = (batch && batch->durable) || round_through_ > flushed_ || all;
      if (!batch && !round) continue;
      const SaveJournal::Flush flush = all     ? SaveJournal::Flush::full
                                       : round ? SaveJournal::Flush::round
                                               : SaveJournal::Flush::later;
      const std::uint64_t covered = batch ? finished_ + batch->writes : finished_;
      lock.unlock();
      std::uint64_t flushes = 0;
      std::uint64_t counted = 0;  // flushes already in the stats, with the round they made durable
      std::vector<SaveWriteResult> results;
      if (batch) {
        const auto recorded = [this, covered] {
          std::lock_guard relock(mutex_);
          recorded_ = std::max(recorded_, covered);
          idle_.notify_all();
        };
        // Everything up to this batch is on the disk: wait_durable() returns while the files
        // are being replaced.
        const auto on_disk = [this, covered, round, &counted](std::uint64_t so_far) {
          std::lock_guard relock(mutex_);
          durable_ = std::max(durable_, covered);
          if (round && so_far > 0 && counted == 0) ++stats_.flush_rounds;
          stats_.flushes += so_far - counted;
          counted = so_far;
          idle_.notify_all();
        };
        results = commit(*batch, flush, flushes, recorded, on_disk);
      } else if (journal_) {
        const std::uint64_t before = journal_->flush_calls();
        if (all)
          journal_->flush_files();
        else
          journal_->flush_round();
        flushes = journal_->flush_calls() - before;
      }
      const bool left = unflushed();
      const bool files_left = files_unflushed();
      if (batch)
        for (std::size_t i = 0; i < batch->changes.size(); ++i)
          for (Done& done : batch->changes[i].done)
            deliver([done = std::move(done), result = results[i]] { done(result); });
      lock.lock();
      finished_ = covered;
      recorded_ = std::max(recorded_, covered);
      if (round || !left) flushed_ = finished_;
      durable_ = std::max(durable_, flushed_);
      if (round && flushes > 0 && counted == 0) ++stats_.flush_rounds;
      stats_.flushes += flushes - counted;
      if (batch)
        for (std::size_t i = 0; i < batch->changes.size(); ++i)
          if (!batch->changes[i].remove && results[i].ok)
            ++stats_.file_writes[batch->changes[i].path.filename().string()];
      if (!files_left)
        due = clock::time_point::max();
      else if (due == clock::time_point::max())
        due = clock::now() + round_gap;
      // Posted before flush() returns, so a caller that flushes finds the report queued.
      std::erase_if(waiters_, [&](Waiter& w) {
        if (w.target > flushed_) return false;
        deliver(std::move(w.done));
        return true;
      });
      idle_.notify_all();
    }
  }

  std::function<void(std::function<void()>)> post_;
  std::chrono::milliseconds delay_;
  std::unique_ptr<SaveJournal> journal_;  // used by the worker only
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  Batch open_;
  std::optional<Batch> waiting_;
  std::vector<Waiter> waiters_;
  std::uint64_t queued_ = 0;
  std::uint64_t sealed_ = 0;         // write calls in sealed batches
  std::uint64_t recorded_ = 0;       // write calls whose batch stands
  std::uint64_t durable_ = 0;        // write calls on the disk, in the journal or in their files
  std::uint64_t finished_ = 0;       // write calls done
  std::uint64_t flushed_ = 0;        // write calls done and on the disk
  std::uint64_t round_through_ = 0;  // a round is wanted once the writes up to here are done
  SaveWriterStats stats_;
  bool stopping_ = false;
  std::thread worker_;  // last: starts after every other member is ready
};

}  // namespace

std::unique_ptr<SaveWriter> make_direct_save_writer() { return std::make_unique<DirectSaveWriter>(); }

std::unique_ptr<SaveWriter> make_background_save_writer(std::function<void(std::function<void()>)> post,
                                                        std::chrono::milliseconds delay_per_file,
                                                        std::filesystem::path journal_folder) {
  return std::make_unique<BackgroundSaveWriter>(std::move(post), delay_per_file, std::move(journal_folder));
}

}  // namespace pawspa
