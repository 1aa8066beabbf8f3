#pragma once
// Game time: the frame clock (scaled and unscaled), the fixed step, and the device's wall clock.
#include <cstdint>

#include "engine/core/datetime.h"

namespace engine {

class Clock {
 public:
  static constexpr double kDefaultFixedStep = 0.02;
  static constexpr int kDefaultFrameRate = 60;

  double time() const { return time_; }                    // scaled seconds since the world started
  double unscaled_time() const { return unscaled_time_; }  // real seconds since the world started
  double delta_time() const { return delta_; }             // scaled length of the current frame
  double unscaled_delta_time() const { return unscaled_delta_; }
  double fixed_delta_time() const { return fixed_delta_; }
  double fixed_time() const { return fixed_time_; }
  std::int64_t frame_count() const { return frame_count_; }
  double time_scale() const { return time_scale_; }
  int max_fixed_steps_per_frame() const { return max_steps_; }
  // The frames per second the scene asks the front end for (its objects set it as they start);
  // the fixed step does not change with it.
  int target_frame_rate() const { return target_rate_; }
  double target_frame_seconds() const { return 1.0 / target_rate_; }
  void set_target_frame_rate(int fps) { target_rate_ = fps > 0 ? fps : kDefaultFrameRate; }

  void set_time_scale(double s) { time_scale_ = s < 0 ? 0 : s; }
  void set_fixed_delta_time(double d) { fixed_delta_ = d > 0 ? d : kDefaultFixedStep; }
  void set_max_fixed_steps_per_frame(int n) { max_steps_ = n < 1 ? 1 : n; }

  // Starts a frame of the given real length; returns how many fixed steps it runs.
  int begin_frame(double unscaled_seconds);
  void advance_fixed() { fixed_time_ += fixed_delta_; }

 private:
  double time_ = 0, unscaled_time_ = 0, delta_ = 0, unscaled_delta_ = 0;
  double fixed_delta_ = kDefaultFixedStep, fixed_time_ = 0, accumulator_ = 0;
  double time_scale_ = 1.0;
  int max_steps_ = 5;
  int target_rate_ = kDefaultFrameRate;
  std::int64_t frame_count_ = 0;
};

// The device's wall clock, injectable so tests and the headless driver choose the time.
class DeviceClock {
 public:
  virtual ~DeviceClock() = default;
  virtual DateTime utc_now() const = 0;
  virtual int utc_offset_minutes() const = 0;
  DateTime local_now() const { return utc_now().add_seconds(utc_offset_minutes() * 60.0); }
  // Called by the world at every frame with the frame's real length.
  virtual void on_frame(double /*unscaled_seconds*/) {}
  // True when the clock moves only with the frames (tests, the headless driver). Frames then run
  // far faster than real time, so work on other threads must not be waited for frame by frame:
  // the number of frames it took would depend on the machine.
  virtual bool frame_driven() const { return false; }
};

class SystemDeviceClock final : public DeviceClock {
 public:
  DateTime utc_now() const override;
  int utc_offset_minutes() const override;
};

// A clock that moves only with the world's frames and explicit jumps.
class VirtualDeviceClock final : public DeviceClock {
 public:
  VirtualDeviceClock(DateTime local_start, int utc_offset_minutes)
      : utc_(local_start.add_seconds(-utc_offset_minutes * 60.0)), offset_(utc_offset_minutes) {}
  DateTime utc_now() const override { return utc_; }
  int utc_offset_minutes() const override { return offset_; }
  void on_frame(double s) override { utc_ = utc_.add_seconds(s); }
  bool frame_driven() const override { return true; }

  void set_local(DateTime local) { utc_ = local.add_seconds(-offset_ * 60.0); }
  void advance(double seconds) { utc_ = utc_.add_seconds(seconds); }
  void set_utc_offset_minutes(int m) { offset_ = m; }

 private:
  DateTime utc_;
  int offset_;
};

}  // namespace engine
