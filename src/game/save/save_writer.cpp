#include "game/save/save_writer.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace pawspa {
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
  BackgroundSaveWriter(std::function<void(std::function<void()>)> post, std::chrono::milliseconds delay)
      : post_(std::move(post)), delay_(delay), worker_([this] { run(); }) {}

  ~BackgroundSaveWriter() override {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();  // the worker drains the queue before it ends
  }

  void write(std::filesystem::path path, std::string text, Done done, BackupRule backup) override {
    {
      std::lock_guard lock(mutex_);
      for (Job& job : queue_) {
        if (job.path == path) {  // still waiting: only the newest text is worth writing
          job.text = std::move(text);
          job.backup = backup;
          if (done) job.done.push_back(std::move(done));
          return;
        }
      }
      Job job{std::move(path), std::move(text), {}, backup};
      if (done) job.done.push_back(std::move(done));
      queue_.push_back(std::move(job));
      ++queued_;
    }
    wake_.notify_all();
  }

  void flush() override {
    std::unique_lock lock(mutex_);
    const std::uint64_t target = queued_;
    idle_.wait(lock, [&] { return finished_ >= target; });
  }

  void when_written(std::function<void()> done) override {
    if (!done) return;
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
  struct Job {
    std::filesystem::path path;
    std::string text;
    std::vector<Done> done;
    BackupRule backup = BackupRule::rotate;
  };

  struct Waiter {
    std::uint64_t target;
    std::function<void()> done;
  };

  void deliver(std::function<void()> fn) {
    if (post_) post_(std::move(fn));
    else fn();
  }

  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping and drained
      // Files first, taking what arrives meanwhile into the batch; then each folder once.
      std::vector<Job> batch;
      SaveFileBatch files;
      // A second write of a file already in the batch waits for the next one.
      auto in_batch = [&](const std::filesystem::path& p) {
        return std::any_of(batch.begin(), batch.end(), [&](const Job& j) { return j.path == p; });
      };
      while (!queue_.empty() && !in_batch(queue_.front().path)) {
        batch.push_back(std::move(queue_.front()));
        queue_.pop_front();
        lock.unlock();
        if (delay_.count() > 0) std::this_thread::sleep_for(delay_);
        files.add(batch.back().path, batch.back().text, batch.back().backup);
        lock.lock();
      }
      lock.unlock();
      const std::vector<SaveWriteResult> results = files.commit();
      for (std::size_t i = 0; i < batch.size(); ++i)
        for (Done& done : batch[i].done) deliver([done = std::move(done), result = results[i]] { done(result); });
      lock.lock();
      finished_ += batch.size();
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
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> queue_;
  std::vector<Waiter> waiters_;
  std::uint64_t queued_ = 0;
  std::uint64_t finished_ = 0;
  bool stopping_ = false;
  std::thread worker_;  // last: starts after every other member is ready
};

}  // namespace

std::unique_ptr<SaveWriter> make_direct_save_writer() { return std::make_unique<DirectSaveWriter>(); }

std::unique_ptr<SaveWriter> make_background_save_writer(std::function<void(std::function<void()>)> post,
                                                        std::chrono::milliseconds delay_per_file) {
  return std::make_unique<BackgroundSaveWriter>(std::move(post), delay_per_file);
}

}  // namespace pawspa
