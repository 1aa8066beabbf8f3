#include "game/save/save_writer.h"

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
};

class BackgroundSaveWriter final : public SaveWriter {
 public:
  explicit BackgroundSaveWriter(std::function<void(std::function<void()>)> post)
      : post_(std::move(post)), worker_([this] { run(); }) {}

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

 private:
  struct Job {
    std::filesystem::path path;
    std::string text;
    std::vector<Done> done;
    BackupRule backup = BackupRule::rotate;
  };

  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping and drained
      Job job = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      const SaveWriteResult result = write_save_file(job.path, job.text, job.backup);
      for (Done& done : job.done) {
        if (post_) {
          post_([done = std::move(done), result] { done(result); });
        } else {
          done(result);
        }
      }
      lock.lock();
      ++finished_;
      idle_.notify_all();
    }
  }

  std::function<void(std::function<void()>)> post_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> queue_;
  std::uint64_t queued_ = 0;
  std::uint64_t finished_ = 0;
  bool stopping_ = false;
  std::thread worker_;  // last: starts after every other member is ready
};

}  // namespace

std::unique_ptr<SaveWriter> make_direct_save_writer() { return std::make_unique<DirectSaveWriter>(); }

std::unique_ptr<SaveWriter> make_background_save_writer(std::function<void(std::function<void()>)> post) {
  return std::make_unique<BackgroundSaveWriter>(std::move(post));
}

}  // namespace pawspa
