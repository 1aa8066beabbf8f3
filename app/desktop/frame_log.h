#pragma once
// An opt-in record of the window's frames, for measuring frame times: with the environment
// variable PAWSPA_FRAME_LOG naming a file, every frame writes one line (the scene, the time since
// start, the work of the frame and its parts in milliseconds), and every second a line with the
// process's resident memory and CPU time over all threads. tools/frame_report.py sums it up
// (docs/frame-times.md).
#include <cstdio>
#include <memory>
#include <string>

namespace desktop {

class FrameLog {
 public:
  // Opens the file PAWSPA_FRAME_LOG names; does nothing without it.
  static std::unique_ptr<FrameLog> from_environment();
  explicit FrameLog(const std::string& path);
  ~FrameLog();
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;
  bool ok() const { return file_ != nullptr; }

  // The parts of a frame's work, in seconds.
  struct Parts {
    double step = 0, prepare = 0, paint = 0, present = 0;
  };
  // One frame: `at` seconds since start.
  void frame(const std::string& scene, double at, const Parts& parts);

 private:
  void process_line(double at);

  std::FILE* file_ = nullptr;
  double next_process_line_ = 0;
};

// The process's resident memory in kB, now and at its peak (0 where /proc cannot tell).
long resident_kb();
long peak_resident_kb();
// CPU seconds the process used, over all its threads.
double cpu_seconds();

}  // namespace desktop
