#pragma once
// Work handed back to the main thread by other threads (file writes, requests). Drained at the
// start of every frame, in the order posted.
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

class MainQueue {
 public:
  void post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(fn));
  }
  // Runs what is queued now; work posted while draining waits for the next frame.
  std::size_t drain() {
    std::deque<std::function<void()>> now;
    {
      std::lock_guard lock(mutex_);
      now.swap(queue_);
    }
    for (auto& fn : now) fn();
    return now.size();
  }
  std::size_t pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
  }

 private:
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> queue_;
};

}  // namespace engine
