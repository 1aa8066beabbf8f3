#include "engine/core/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace engine {

namespace fs = std::filesystem;

namespace {
constexpr std::size_t kRecentLines = 2000;
constexpr std::size_t kMaxPendingBytes = 64 * 1024;  // a program that runs no frames still writes

fs::path older_of(const fs::path& file) { return file.string() + ".1"; }

int open_log(const fs::path& file, bool empty) {
  return ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (empty ? O_TRUNC : 0), 0644);
}

std::uint64_t size_of(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
}

// Writes all of text; false when the disk refuses part of it.
bool write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The newest whole lines of an oversized log, at most `limit` bytes, become the older file.
void keep_newest_lines(const fs::path& big, std::uint64_t size, std::uint64_t limit) {
  std::error_code ec;
  fs::remove(older_of(big), ec);  // its room first: the disk may be full
  const int in = ::open(big.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return;
  std::string tail(limit, '\0');
  std::size_t got = 0;
  while (got < tail.size()) {
    const ssize_t n = ::pread(in, tail.data() + got, tail.size() - got, static_cast<off_t>(size - limit + got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(in);
  tail.resize(got);
  const auto first_break = tail.find('\n');
  if (first_break == std::string::npos) return;
  tail.erase(0, first_break + 1);  // from the start of a line
  const int out = open_log(older_of(big), true);
  if (out < 0) return;
  write_all(out, tail);
  ::close(out);
}

// The file's form of a line: cut at kMaxLineBytes, never inside a character.
std::string file_line(const std::string& line) {
  if (line.size() <= Log::kMaxLineBytes) return line + '\n';
  std::size_t cut = Log::kMaxLineBytes;
  while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
  return line.substr(0, cut) + " ... (" + std::to_string(line.size() - cut) + " bytes cut)\n";
}

}  // namespace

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
  close_locked();
}

bool Log::open_file(const fs::path& path, std::uint64_t max_file_bytes) {
  std::lock_guard lock(mutex_);
  flush_locked();
  close_locked();
  path_ = path;
  max_file_bytes_ = std::max<std::uint64_t>(max_file_bytes, 1);
  std::error_code ec;
  // An older file bigger than the limit is from before the limit; it goes.
  if (const auto older = fs::file_size(older_of(path), ec); !ec && older > max_file_bytes_)
    fs::remove(older_of(path), ec);
  const auto size = fs::file_size(path, ec);
  const bool oversized = !ec && size > max_file_bytes_;
  if (oversized) keep_newest_lines(path, size, max_file_bytes_);
  fd_ = open_log(path, oversized);
  file_bytes_ = fd_ >= 0 ? size_of(fd_) : 0;
  return fd_ >= 0;
}

void Log::write(LogLevel level, std::string_view text) {
  if (level < min_level_) return;
  std::string line = std::string("[") + to_string(level) + "] ";
  line.append(text);
  std::lock_guard lock(mutex_);
  if (fd_ >= 0) {
    pending_.append(file_line(line));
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
  std::string_view rest = pending_;
  while (fd_ >= 0 && !rest.empty()) {
    // The whole lines that still fit the file; none: a new file (a line alone longer than the
    // limit still goes whole into an empty file).
    const std::uint64_t room = file_bytes_ < max_file_bytes_ ? max_file_bytes_ - file_bytes_ : 0;
    std::size_t take = rest.size();
    if (take > room) {
      const auto last_break = rest.substr(0, static_cast<std::size_t>(room)).rfind('\n');
      take = last_break == std::string_view::npos ? 0 : last_break + 1;
    }
    if (take == 0 && file_bytes_ > 0) {
      rotate_locked();
      continue;
    }
    if (take == 0) take = std::min(rest.find('\n') + 1, rest.size());
    if (write_all(fd_, rest.substr(0, take))) file_bytes_ += take;
    else file_bytes_ = size_of(fd_);  // what reached the disk; the rest of these lines is dropped
    rest.remove_prefix(take);
  }
  pending_.clear();
}

void Log::rotate_locked() {
  close_locked();
  std::error_code ec;
  fs::rename(path_, older_of(path_), ec);
  // Where the move failed the file is emptied instead: the limit holds either way.
  fd_ = open_log(path_, true);
  file_bytes_ = 0;
}

void Log::close_locked() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool Log::contains(std::string_view needle) const {
  return std::any_of(recent_.begin(), recent_.end(),
                     [&](const std::string& l) { return l.find(needle) != std::string::npos; });
}

}  // namespace engine
