#pragma once
// Leveled log. Lines go to an optional file in the user folder and, when verbose, to standard error.
// File lines are buffered: warnings and errors are written at once (with every line before them),
// the rest when the world flushes the log at the end of a frame, at pause, at quit and at the end.
// The file never outgrows its limit: once the next lines would pass it, the file becomes FILE.1
// (replacing the one before) and a new file begins, so the two together hold at most twice the
// limit. A file found bigger than the limit when opened keeps only its newest lines (up to the
// limit) as FILE.1. A line longer than kMaxLineBytes is cut in the file. A write that fails (a
// full disk) drops those lines; the log never holds more than it would write.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { debug, info, warning, error };

class Log {
 public:
  Log() = default;
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  static constexpr std::uint64_t kDefaultMaxFileBytes = 1024 * 1024;
  static constexpr std::size_t kMaxLineBytes = 16 * 1024;

  // Opens (appends to) the log file; returns false when it cannot be opened.
  bool open_file(const std::filesystem::path& path, std::uint64_t max_file_bytes = kDefaultMaxFileBytes);
  void set_verbose(bool v) { verbose_ = v; }
  bool verbose() const { return verbose_; }
  void set_min_level(LogLevel l) { min_level_ = l; }

  void write(LogLevel level, std::string_view text);
  // Writes the buffered lines to the file.
  void flush();
  void debug(std::string_view t) { write(LogLevel::debug, t); }
  void info(std::string_view t) { write(LogLevel::info, t); }
  void warning(std::string_view t) { write(LogLevel::warning, t); }
  void error(std::string_view t) { write(LogLevel::error, t); }

  // Keeps the last lines in memory so tests and the dump can read them.
  const std::vector<std::string>& recent() const { return recent_; }
  bool contains(std::string_view needle) const;
  void clear_recent() { recent_.clear(); }

 private:
  std::mutex mutex_;
  void flush_locked();
  // Moves the current file to FILE.1 and starts an empty one.
  void rotate_locked();
  void close_locked();

  std::filesystem::path path_;
  int fd_ = -1;
  std::uint64_t file_bytes_ = 0;  // what the open file holds
  std::uint64_t max_file_bytes_ = kDefaultMaxFileBytes;
  std::string pending_;  // file lines not written yet
  bool verbose_ = false;
  LogLevel min_level_ = LogLevel::debug;
  std::vector<std::string> recent_;
};

const char* to_string(LogLevel level);

}  // namespace engine
