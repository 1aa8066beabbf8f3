#pragma once
// Holds back the repeats of a warning that keeps coming (saves that keep failing), so that a
// trouble that lasts fills the log with a line a minute, not a line per event. The first line of
// each key (what failed: a table) is written at once, so the start of a trouble names all it
// hits; after that the lines of the next `interval` seconds are only counted, and the first line
// after it is written with the count held back. `settle` ends the trouble: it gives the count
// held back since the last written line, and every key is new again.
#include <limits>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace engine {

class LogThrottle {
 public:
  explicit LogThrottle(double interval_seconds) : interval_(interval_seconds) {}

  // `now` in seconds of any steady clock (the world's unscaled time).
  void warning(Log& log, double now, std::string_view line, std::string_view key = {}) {
    write(log, LogLevel::warning, now, line, key);
  }
  void write(Log& log, LogLevel level, double now, std::string_view line, std::string_view key = {}) {
    const bool new_key = !key.empty() && keys_.emplace(key).second;
    if (!new_key && now - last_written_ < interval_) {
      ++held_;
      return;
    }
    std::string text(line);
    if (held_ > 0) text += " (" + std::to_string(held_) + " more like it held back)";
    log.write(level, text);
    last_written_ = now;
    held_ = 0;
  }

  int settle() {
    const int held = held_;
    held_ = 0;
    last_written_ = -std::numeric_limits<double>::infinity();
    keys_.clear();
    return held;
  }

 private:
  double interval_;
  double last_written_ = -std::numeric_limits<double>::infinity();
  int held_ = 0;
  std::set<std::string, std::less<>> keys_;
};

}  // namespace engine
