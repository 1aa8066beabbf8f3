#pragma once
// The main thread's time from one frame's end to the next, cheaply enough to read at every frame.
#include <algorithm>
#include <cstdint>
#include <ctime>

namespace app {

inline std::int64_t read_us(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000 + t.tv_nsec / 1000;
}

// Thread CPU time costs a system call (a microsecond or two, as much as a whole quick step),
// the monotonic clock does not. A step's CPU time is at most its wall time, so a step quicker
// than this by the wall clock counts with its wall time; only a longer one reads the CPU clock
// and counts with the CPU time since the last reading, less the quick steps in between.
constexpr std::int64_t kQuickStepUs = 50;

class StepClock {
 public:
  // The length of the step that ends now.
  std::int64_t step_us() {
    const std::int64_t wall = read_us(CLOCK_MONOTONIC);
    const std::int64_t step = wall - last_wall_;
    last_wall_ = wall;
    if (step < kQuickStepUs && cpu_read_) {
      quick_since_cpu_ += step;
      return step;
    }
    const std::int64_t cpu = read_us(CLOCK_THREAD_CPUTIME_ID);
    const std::int64_t spent = cpu - last_cpu_ - quick_since_cpu_;
    last_cpu_ = cpu;
    quick_since_cpu_ = 0;
    cpu_read_ = true;
    return std::clamp<std::int64_t>(spent, 0, step);
  }

 private:
  std::int64_t last_wall_ = 0, last_cpu_ = 0, quick_since_cpu_ = 0;
  bool cpu_read_ = false;
};

}  // namespace app
