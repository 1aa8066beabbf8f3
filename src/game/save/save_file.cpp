#include "game/save/save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/storage/cipher.h"

namespace pawspa {
namespace {

std::filesystem::path with_suffix(const std::filesystem::path& path, std::string_view suffix) {
  std::filesystem::path out = path;
  out += std::string(suffix);
  return out;
}

std::string errno_text(std::string_view what, const std::filesystem::path& path) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// Writes all of text to a new file, left open and not yet flushed; -1 on failure.
int write_unflushed(const std::filesystem::path& path, std::string_view text, std::string& error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = errno_text("cannot create", path);
    return -1;
  }
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno_text("cannot write", path);
      ::close(fd);
      return -1;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return fd;
}

// Flushes a file written by write_unflushed() to disk and closes it.
bool flush_and_close(int fd, const std::filesystem::path& path, std::string& error) {
  if (::fsync(fd) != 0) {
    error = errno_text("cannot flush", path);
    ::close(fd);
    return false;
  }
  if (::close(fd) != 0) {
    error = errno_text("cannot close", path);
    return false;
  }
  return true;
}

bool write_flushed(const std::filesystem::path& path, std::string_view text, std::string& error) {
  const int fd = write_unflushed(path, text, error);
  return fd >= 0 && flush_and_close(fd, path, error);
}

bool flush_folder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

std::optional<std::string> read_whole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(s).str();
}

// Keeps the previous file as <name>.bak: a hard link where the file system has them, else a copy.
bool keep_backup(const std::filesystem::path& path, std::string& warning) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return true;
  const std::filesystem::path bak = backup_path(path);
  const std::filesystem::path bak_tmp = with_suffix(path, ".bak.tmp");
  std::filesystem::remove(bak_tmp, ec);
  if (::link(path.c_str(), bak_tmp.c_str()) != 0) {
    const auto text = read_whole(path);
    std::string error;
    if (!text || !write_flushed(bak_tmp, *text, error)) {
      warning = "backup copy failed: " + (error.empty() ? errno_text("cannot read", path) : error);
      std::filesystem::remove(bak_tmp, ec);
      return false;
    }
  }
  if (::rename(bak_tmp.c_str(), bak.c_str()) != 0) {
    warning = errno_text("cannot keep backup", bak);
    std::filesystem::remove(bak_tmp, ec);
    return false;
  }
  return true;
}

std::filesystem::path set_aside_name(const std::filesystem::path& path) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(now).count();
  for (int n = 0;; ++n) {
    std::filesystem::path candidate = with_suffix(path, ".bad-" + std::to_string(stamp) + (n ? "-" + std::to_string(n) : ""));
    std::error_code ec;
    if (!std::filesystem::exists(candidate, ec)) return candidate;
  }
}

}  // namespace

std::filesystem::path backup_path(const std::filesystem::path& path) { return with_suffix(path, ".bak"); }

SaveWriteResult write_save_file(const std::filesystem::path& path, std::string_view text) {
  SaveFileBatch batch;
  batch.add(path, text);
  return batch.commit().front();
}

void SaveFileBatch::add(std::filesystem::path path, std::string_view text) {
  Entry e;
  e.path = std::move(path);
  e.tmp = with_suffix(e.path, ".tmp");
  e.fd = write_unflushed(e.tmp, text, e.result.error);
  entries_.push_back(std::move(e));
}

SaveFileBatch::~SaveFileBatch() {
  for (Entry& e : entries_) {
    if (e.fd < 0) continue;
    ::close(e.fd);
    std::error_code ec;
    std::filesystem::remove(e.tmp, ec);
  }
}

std::vector<SaveWriteResult> SaveFileBatch::commit() {
  std::error_code ec;
  // Every temporary file is written before the first flush, so the disk can take them together.
  for (Entry& e : entries_) {
    if (e.fd < 0) continue;
    const bool flushed = flush_and_close(e.fd, e.tmp, e.result.error);
    e.fd = -1;
    if (!flushed) std::filesystem::remove(e.tmp, ec);
    e.staged = flushed;
  }
  std::vector<std::filesystem::path> folders;
  for (Entry& e : entries_) {
    if (!e.staged) {
      std::filesystem::remove(e.tmp, ec);
      continue;
    }
    keep_backup(e.path, e.result.warning);
    if (::rename(e.tmp.c_str(), e.path.c_str()) != 0) {
      e.result.error = errno_text("cannot replace", e.path);
      std::filesystem::remove(e.tmp, ec);
      continue;
    }
    e.result.ok = true;
    if (std::find(folders.begin(), folders.end(), e.path.parent_path()) == folders.end())
      folders.push_back(e.path.parent_path());
  }
  for (const auto& folder : folders) {
    if (flush_folder(folder)) continue;
    for (Entry& e : entries_) {
      if (!e.result.ok || e.path.parent_path() != folder) continue;
      if (!e.result.warning.empty()) e.result.warning += "; ";
      e.result.warning += "folder flush failed for " + folder.string();
    }
  }
  std::vector<SaveWriteResult> out;
  for (Entry& e : entries_) out.push_back(std::move(e.result));
  entries_.clear();
  return out;
}

OpenedSave open_save_text(std::string_view file_text, std::string_view key, SaveShape shape) {
  OpenedSave out;
  const engine::OpenResult opened = engine::open_text(key, file_text);
  if (!opened.ok()) {
    out.problem = std::string("cannot open envelope: ") + engine::to_string(opened.error);
    return out;
  }
  nlohmann::json parsed = nlohmann::json::parse(opened.text, nullptr, false);
  if (parsed.is_discarded()) {
    out.problem = "not JSON";
    return out;
  }
  if (shape == SaveShape::array ? !parsed.is_array() : !parsed.is_object()) {
    out.problem = shape == SaveShape::array ? "not a JSON array" : "not a JSON object";
    return out;
  }
  out.ok = true;
  out.json = std::move(parsed);
  return out;
}

SaveReadResult read_save_file(const std::filesystem::path& path, std::string_view key, SaveShape shape) {
  SaveReadResult result;
  std::error_code ec;
  const bool has_main = std::filesystem::exists(path, ec);
  const std::filesystem::path bak = backup_path(path);
  const bool has_bak = std::filesystem::exists(bak, ec);
  if (!has_main && !has_bak) return result;

  std::string main_problem;
  if (has_main) {
    const auto text = read_whole(path);
    OpenedSave opened = text ? open_save_text(*text, key, shape) : OpenedSave{false, {}, "cannot read file"};
    if (opened.ok) {
      result.status = SaveReadStatus::ok;
      result.json = std::move(opened.json);
      return result;
    }
    main_problem = opened.problem;
    // The bad file is kept aside, so the next save neither reads it nor keeps it as a backup.
    const std::filesystem::path aside = set_aside_name(path);
    std::filesystem::rename(path, aside, ec);
    if (!ec) result.set_aside = aside;
  }
  if (has_bak) {
    const auto text = read_whole(bak);
    OpenedSave opened = text ? open_save_text(*text, key, shape) : OpenedSave{false, {}, "cannot read file"};
    if (opened.ok) {
      result.status = SaveReadStatus::from_backup;
      result.json = std::move(opened.json);
      result.problem = has_main ? main_problem : "file missing";
      return result;
    }
    if (!has_main) {
      // Only a bad backup is left: set it aside too, and treat the table as having no file.
      const std::filesystem::path aside = set_aside_name(bak);
      std::filesystem::rename(bak, aside, ec);
      if (!ec) result.set_aside = aside;
      result.status = SaveReadStatus::unreadable;
      result.problem = "backup: " + opened.problem;
      return result;
    }
    main_problem += "; backup: " + opened.problem;
  }
  result.status = SaveReadStatus::unreadable;
  result.problem = main_problem;
  return result;
}

}  // namespace pawspa
