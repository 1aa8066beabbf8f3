#include "engine/core/log.h"

#include <algorithm>

namespace engine {

namespace {
constexpr std::size_t kRecentLines = 2000;
constexpr std::size_t kMaxPendingBytes = 64 * 1024;  // a program that runs no frames still writes
}

const char* to_string(LogLevel level) {
  switch (level) {
    case LogLevel::debug: return "debug";
    case LogLevel::info: return "info";
    case LogLevel::warning: return "warning";
    case LogLevel::error: return "error";
  }
  return "?";
}

Log::~Log() {
  std::lock_guard lock(mutex_);
  flush_locked();
  if (file_) std::fclose(file_);
}

bool Log::open_file(const std::filesystem::path& path) {
  std::lock_guard lock(mutex_);
  flush_locked();
  if (file_) std::fclose(file_);
  file_ = std::fopen(path.c_str(), "a");
  return file_ != nullptr;
}

void Log::write(LogLevel level, std::string_view text) {
  if (level < min_level_) return;
  std::string line = std::string("[") + to_string(level) + "] ";
  line.append(text);
  std::lock_guard lock(mutex_);
  if (file_) {
    pending_.append(line);
    pending_.push_back('\n');
    if (level >= LogLevel::warning || pending_.size() >= kMaxPendingBytes) flush_locked();
  }
  if (verbose_) std::fprintf(stderr, "%s\n", line.c_str());
  if (recent_.size() >= kRecentLines) recent_.erase(recent_.begin(), recent_.begin() + kRecentLines / 2);
  recent_.push_back(std::move(line));
}

void Log::flush() {
  std::lock_guard lock(mutex_);
  flush_locked();
}

void Log::flush_locked() {
  if (!file_ || pending_.empty()) return;
  std::fwrite(pending_.data(), 1, pending_.size(), file_);
  std::fflush(file_);
  pending_.clear();
}

bool Log::contains(std::string_view needle) const {
  return std::any_of(recent_.begin(), recent_.end(),
                     [&](const std::string& l) { return l.find(needle) != std::string::npos; });
}

}  // namespace engine
