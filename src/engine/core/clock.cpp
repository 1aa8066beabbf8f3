#include "engine/core/clock.h"

#include <chrono>
#include <ctime>

namespace engine {

int Clock::begin_frame(double unscaled_seconds) {
  if (unscaled_seconds < 0) unscaled_seconds = 0;
  ++frame_count_;
  unscaled_delta_ = unscaled_seconds;
  delta_ = unscaled_seconds * time_scale_;
  unscaled_time_ += unscaled_seconds;
  time_ += delta_;
  accumulator_ += delta_;
  int steps = 0;
  // Tiny tolerance so 0.02 s frames give exactly one step despite rounding.
  while (accumulator_ + 1e-9 >= fixed_delta_ && steps < max_steps_) {
    accumulator_ -= fixed_delta_;
    ++steps;
  }
  // Long gaps are not replayed step by step: the game's own pause and offline paths catch up.
  if (accumulator_ > fixed_delta_) accumulator_ = 0;
  return steps;
}

DateTime SystemDeviceClock::utc_now() const {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto us = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
  return DateTime(DateTime::kUnixEpochTicks + us * 10);
}

int SystemDeviceClock::utc_offset_minutes() const {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace engine
