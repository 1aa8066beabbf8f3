/*
 * Writes one text line per frame and, about once a second, a line with the process's memory and
 * CPU use; frame() drives both.
 */
#include "desktop/frame_log.h"

#include <sys/resource.h>

#include <cstdlib>
#include <fstream>

namespace desktop {

namespace {

long status_kb(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  // The colon keeps a longer field name from matching; atol then skips the blanks and stops before
  // the unit.
  const std::string prefix = std::string(field) + ":";
  while (std::getline(in, line))
    if (line.rfind(prefix, 0) == 0) return std::atol(line.c_str() + prefix.size());
  return 0;
}

}  // namespace

long resident_kb() { return status_kb("VmRSS"); }
long peak_resident_kb() { return status_kb("VmHWM"); }

double cpu_seconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

std::unique_ptr<FrameLog> FrameLog::from_environment() {
  const char* path = std::getenv("PAWSPA_FRAME_LOG");
  // An empty value counts as unset. A file that cannot be opened gives null as well, so callers
  // check one pointer.
  if (!path || !*path) return nullptr;
  auto log = std::make_unique<FrameLog>(path);
  if (!log->ok()) return nullptr;
  return log;
}

FrameLog::FrameLog(const std::string& path) : file_(std::fopen(path.c_str(), "w")) {
  if (file_)
    std::fprintf(
        file_,
        "# frame SCENE AT_S WORK_MS STEP_MS PREPARE_MS PAINT_MS PRESENT_MS\n# process AT_S RSS_KB PEAK_KB CPU_S\n");
}

FrameLog::~FrameLog() {
  if (!file_) return;
  std::fclose(file_);
}

void FrameLog::frame(const std::string& scene, double at, const Parts& p) {
  if (!file_) return;
  std::fprintf(file_, "frame %s %.4f %.3f %.3f %.3f %.3f %.3f\n", scene.c_str(), at,
               (p.step + p.prepare + p.paint + p.present) * 1000, p.step * 1000, p.prepare * 1000, p.paint * 1000,
               p.present * 1000);
  if (at >= next_process_line_) {
    process_line(at);
    // Counted from this frame, so a long stall is followed by one line and not a burst.
    next_process_line_ = at + 1;
  }
}

void FrameLog::process_line(double at) {
  std::fprintf(file_, "process %.4f %ld %ld %.3f\n", at, resident_kb(), peak_resident_kb(), cpu_seconds());
  // Flushing here limits what a crash can lose to the lines since the last process line.
  std::fflush(file_);
}

}  // namespace desktop
