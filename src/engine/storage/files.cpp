/*
 * Reads whole files, replaces them through temporary files, keeps backups, moves bad files out of
 * the way and cleans up after stopped writes. A write goes to a uniquely named neighbour of the
 * target and takes the target's name by a rename as its last step, so a reader sees complete
 * content under that name. Backups build on the same idea, with a hard link first and a read plus
 * an atomic write as the second choice. The temporary names made here and the test that recognises
 * them must change together, or the cleanup misses files. Failures are reported through return
 * values and texts built from errno.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  // Inserting an empty file sets the fail bit on ss, not on in, so an empty file comes back as an
  // empty string and not as nullopt.
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(ss).str();
}

std::optional<std::string> read_file_at_most(const fs::path& path, std::size_t max_bytes) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::uintmax_t size = fs::file_size(path, ec);
  // One byte more than the limit is asked for: with max_bytes 4, a 10-byte file fills a 5-byte
  // buffer and the caller sees 5 > 4, while a 3-byte file gets a 4-byte buffer cut to 3 below. If
  // the size cannot be had, the limit alone sets the buffer.
  std::string text(static_cast<std::size_t>(ec ? max_bytes : std::min<std::uintmax_t>(size, max_bytes)) + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A read that meets the end of the file sets the fail bit, which is the normal case here, so
  // only the bad bit counts as an error.
  if (in.bad()) return std::nullopt;
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

namespace {

std::string errno_text(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// write() may take part of the data: of 10 bytes it can accept 4, and the loop goes on with the
// other 6. A call interrupted by a signal is repeated; on other errors errno is left for the
// caller's message.
bool write_all(int fd, std::string_view content) {
  const char* p = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// The process id and a random number keep two writers of one target from sharing a temporary file.
// is_temp_file_name() matches this exact form.
std::string temp_suffix() {
  std::random_device rd;
  return ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(rd());
}

}  // namespace

bool sync_folder(const fs::path& folder) {
  // An empty folder means the current one: parent_path() of a bare "prefs.json" is empty, and
  // open() would refuse an empty name.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

WriteResult write_file_atomic(const fs::path& path, std::string_view content, Durability durability) {
  WriteResult r;
  const fs::path tmp = path.string() + temp_suffix();
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    r.error = errno_text(("cannot create " + tmp.string()).c_str());
    return r;
  }
  bool ok = write_all(fd, content);
  if (!ok) r.error = errno_text(("cannot write " + tmp.string()).c_str());
  // The flush has to come before the rename; otherwise a power loss could leave the final name on
  // a file whose data never reached the disk.
  if (ok && durability == Durability::flushed && ::fsync(fd) != 0) {
    ok = false;
    r.error = errno_text(("cannot flush " + tmp.string()).c_str());
  }
  // close() stands first in the condition so that the descriptor is released after a failed write
  // too. Its own error, which can be a delayed write error, is reported only when no earlier one
  // was.
  if (::close(fd) != 0 && ok) {
    ok = false;
    r.error = errno_text(("cannot close " + tmp.string()).c_str());
  }
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
    ok = false;
    r.error = errno_text(("cannot rename into " + path.string()).c_str());
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    return r;
  }
  if (durability == Durability::flushed) sync_folder(path.parent_path());
  r.ok = true;
  return r;
}

bool keep_backup_of(const fs::path& path, const fs::path& backup, std::string& warning) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return true;
  const fs::path tmp = backup.string() + ".tmp";
  // link() refuses a name that exists, so a temporary link left by an earlier run must go first.
  fs::remove(tmp, ec);
  // The link holds on to the present content: when a later atomic write renames a new file over
  // `path`, the backup name still leads to the old one.
  if (::link(path.c_str(), tmp.c_str()) != 0) {
    const auto text = read_file(path);
    // When the file cannot be read, the default WriteResult has ok false and an empty error, and
    // the empty error selects the "cannot read" text below.
    const WriteResult copy = text ? write_file_atomic(tmp, *text, Durability::flushed) : WriteResult{};
    if (!copy) {
      warning = "backup copy failed: " + (copy.error.empty() ? errno_text(("cannot read " + path.string()).c_str()) : copy.error);
      fs::remove(tmp, ec);
      return false;
    }
  }
  if (::rename(tmp.c_str(), backup.c_str()) != 0) {
    warning = errno_text(("cannot keep backup " + backup.string()).c_str());
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

fs::path set_aside_path(const fs::path& path) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(now).count();
  for (int n = 0;; ++n) {
    // The first try has no number, as in "a.json.bad-1700000000"; further ones in the same second
    // end in "-1", "-2" and so on.
    fs::path candidate = path.string() + ".bad-" + std::to_string(stamp) + (n ? "-" + std::to_string(n) : "");
    std::error_code ec;
    // exists() follows links and says no for a dangling one, so is_symlink() is asked as well.
    if (!fs::exists(candidate, ec) && !fs::is_symlink(candidate, ec)) return candidate;
  }
}

fs::path set_aside(const fs::path& path) {
  const fs::path aside = set_aside_path(path);
  // link + unlink, so an entry that appeared meanwhile is never replaced.
  if (::link(path.c_str(), aside.c_str()) == 0) {
    ::unlink(path.c_str());
    return aside;
  }
  std::error_code ec;
  fs::rename(path, aside, ec);
  return ec ? fs::path() : aside;
}

// For "prefs.json.tmp123_456" the rest is "123_456", digits on both sides of the underscore, so it
// matches. "a.tmp12" has no underscore and "a.tmp_5" no digits before it, so neither does.
bool is_temp_file_name(std::string_view name) {
  if (name.ends_with(".tmp")) return true;
  const auto at = name.rfind(".tmp");
  if (at == std::string_view::npos) return false;
  const std::string_view rest = name.substr(at + 4);  // "<pid>_<random>"
  const auto underscore = rest.find('_');
  auto digits = [](std::string_view t) { return !t.empty() && t.find_first_not_of("0123456789") == std::string_view::npos; };
  return underscore != std::string_view::npos && digits(rest.substr(0, underscore)) && digits(rest.substr(underscore + 1));
}

int remove_leftover_temp_files(const fs::path& folder) {
  int removed = 0;
  std::error_code ec;
  // Names are gathered first and removed after the walk, since changing a folder during iteration
  // leaves open which entries the iterator still shows.
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.is_directory(ec)) {
      for (const auto& inner : fs::directory_iterator(entry.path(), ec))
        if (inner.is_regular_file(ec) && is_temp_file_name(inner.path().filename().string())) found.push_back(inner.path());
    } else if (entry.is_regular_file(ec) && is_temp_file_name(entry.path().filename().string())) {
      found.push_back(entry.path());
    }
  }
  for (const auto& f : found) removed += fs::remove(f, ec) ? 1 : 0;
  return removed;
}

// A variable that is set but empty counts as unset. With neither variable usable, the folder is
// relative to the working directory.
fs::path default_user_folder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "pawspa";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "pawspa";
  return fs::path(".pawspa");
}

bool UserFolder::exists(std::string_view relative) const {
  std::error_code ec;
  return fs::exists(path(relative), ec);
}

bool UserFolder::create_folder(std::string_view relative) const {
  std::error_code ec;
  fs::create_directories(path(relative), ec);
  // create_directories() returns false for a folder that is already there, so success is judged by
  // whether a folder stands at the path afterwards.
  return fs::is_directory(path(relative), ec);
}

// False also when there was nothing to remove; a folder goes only if it is empty.
bool UserFolder::remove(std::string_view relative) const {
  std::error_code ec;
  return fs::remove(path(relative), ec);
}

bool UserFolder::rename(std::string_view from, std::string_view to) const {
  std::error_code ec;
  fs::rename(path(from), path(to), ec);
  return !ec;
}

}  // namespace engine
