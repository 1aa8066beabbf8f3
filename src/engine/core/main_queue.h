#pragma once
// Work handed back to the main thread by other threads (file writes, requests). Drained at the
// start of every frame, in the order posted.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainQueue {
 public:
  void post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(fn));
  }
  // Runs what is queued now; work posted while draining waits for the next frame.
  // An empty queue costs a lock and nothing more; the drained list's storage is kept for reuse.
  std::size_t drain() {
    std::vector<std::function<void()>> now;
    {
      std::lock_guard lock(mutex_);
      if (queue_.empty()) return 0;
      now.swap(queue_);
      queue_.swap(spare_);
    }
    for (auto& fn : now) fn();
    const std::size_t n = now.size();
    now.clear();
    std::lock_guard lock(mutex_);
    if (spare_.capacity() < now.capacity()) spare_.swap(now);
    return n;
  }
  std::size_t pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
  std::vector<std::function<void()>> spare_;  // empty, with room for the next posts
};

}  // namespace engine
