#include "game/save/save_writer.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "game/save/save_journal.h"

namespace pawspa {

void SaveWriter::remove(std::filesystem::path path, Done done) {
  SaveFileBatch batch;
  batch.add_removal(std::move(path));
  const SaveWriteResult result = batch.commit().front();
  if (done) done(result);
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
    {
      std::lock_guard lock(mutex_);
      seal_locked();
      stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();  // the worker drains the queue before it ends
  }

  void write(std::filesystem::path path, std::string text, Done done, BackupRule backup) override {
    add({std::move(path), std::move(text), false, backup, {}}, std::move(done));
  }

  void remove(std::filesystem::path path, Done done) override {
    add({std::move(path), {}, true, BackupRule::rotate, {}}, std::move(done));
  }

  void seal() override {
    {
      std::lock_guard lock(mutex_);
      if (!seal_locked()) return;
    }
    wake_.notify_all();
  }

  void flush() override {
    seal();
    std::unique_lock lock(mutex_);
    const std::uint64_t target = queued_;
    idle_.wait(lock, [&] { return finished_ >= target; });
  }

  void when_written(std::function<void()> done) override {
    if (!done) return;
    seal();
    {
      std::lock_guard lock(mutex_);
      if (finished_ < queued_) {
        waiters_.push_back({queued_, std::move(done)});
        return;
      }
    }
    deliver(std::move(done));
  }

 private:
  // One file of a batch; a later write of the same file in the batch takes its place.
  struct Change {
    std::filesystem::path path;
    std::string text;
    bool remove = false;
    BackupRule backup = BackupRule::rotate;
    std::vector<Done> done;
  };

  struct Batch {
    std::vector<Change> changes;
    std::uint64_t writes = 0;  // the write and remove calls it holds

    void add(Change c) {
      ++writes;
      for (Change& old : changes) {
        if (old.path != c.path) continue;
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

  // The open batch becomes the waiting one, or joins it while the worker has not taken it.
  bool seal_locked() {
    if (open_.changes.empty()) return false;
    if (waiting_)
      waiting_->take(std::move(open_));
    else
      waiting_ = std::move(open_);
    open_ = Batch{};
    return true;
  }

  void deliver(std::function<void()> fn) {
    if (post_) post_(std::move(fn));
    else fn();
  }

  std::vector<SaveWriteResult> commit(const Batch& batch) {
    const bool journaled = journal_ && std::all_of(batch.changes.begin(), batch.changes.end(), [&](const Change& c) {
                             return c.path.parent_path() == journal_->folder();
                           });
    if (journaled) {
      std::vector<SaveChange> changes;
      for (const Change& c : batch.changes) changes.push_back({c.path, c.text, c.remove, c.backup});
      return journal_->commit(changes, delay_);
    }
    SaveFileBatch files;
    for (const Change& c : batch.changes) {
      if (delay_.count() > 0) std::this_thread::sleep_for(delay_);
      if (c.remove)
        files.add_removal(c.path);
      else
        files.add(c.path, c.text, c.backup);
    }
    return files.commit();
  }

  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stopping_ || waiting_.has_value(); });
      if (!waiting_) return;  // stopping and drained
      Batch batch = std::move(*waiting_);
      waiting_.reset();
      lock.unlock();
      const std::vector<SaveWriteResult> results = commit(batch);
      for (std::size_t i = 0; i < batch.changes.size(); ++i)
        for (Done& done : batch.changes[i].done)
          deliver([done = std::move(done), result = results[i]] { done(result); });
      lock.lock();
      finished_ += batch.writes;
      // Posted before flush() returns, so a caller that flushes finds the report queued.
      std::erase_if(waiters_, [&](Waiter& w) {
        if (w.target > finished_) return false;
        deliver(std::move(w.done));
        return true;
      });
      idle_.notify_all();
    }
  }

  std::function<void(std::function<void()>)> post_;
  std::chrono::milliseconds delay_;
  std::unique_ptr<SaveJournal> journal_;  // used by the worker only
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  Batch open_;
  std::optional<Batch> waiting_;
  std::vector<Waiter> waiters_;
  std::uint64_t queued_ = 0;
  std::uint64_t finished_ = 0;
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
