/*
 * Writes save files in two phases and reads them back with a fallback. SaveFileBatch::add() fills
 * temporary files and holds their descriptors open; commit() then flushes, renames and flushes
 * folders, and write_save_file() is a batch of one. Reading passes the main file, then the backup,
 * through open_save_text(), which checks envelope, JSON and shape in turn. System call failures
 * are gathered in each entry's result, so one bad file does not stop the others in a batch.
 */
#include "game/save/save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/storage/json_read.h"
#include "engine/storage/cipher.h"
#include "engine/storage/files.h"

namespace pawspa {
namespace {

std::filesystem::path with_suffix(const std::filesystem::path& path, std::string_view suffix) {
  // Appends to the whole name instead of replacing the extension: "A.json" gives "A.json.bak", and
  // that backup's temporary file is "A.json.bak.tmp", apart from the "A.json.tmp" of the main
  // file.
  std::filesystem::path out = path;
  out += std::string(suffix);
  return out;
}

std::string errno_text(std::string_view what, const std::filesystem::path& path) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// Notes a failed step in `result`: why, and the system's error number.
void fail(SaveWriteResult& result, std::string_view what, const std::filesystem::path& path) {
  // Reads errno before anything else can change it; for the same reason callers note the failure
  // before they close or remove a file.
  result.error_number = errno;
  result.error = errno_text(what, path);
}

// Writes all of text to a new file, left open and not yet flushed; -1 on failure.
int write_unflushed(const std::filesystem::path& path, std::string_view text, SaveWriteResult& result) {
  // Truncating clears what a stopped run may have left under the same temporary name.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    fail(result, "cannot create", path);
    return -1;
  }
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(result, "cannot write", path);
      ::close(fd);
      return -1;
    }
    // A write may take only part of the data: if 4096 of 10000 bytes go out, the next pass sends
    // the remaining 5904.
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return fd;
}

// Flushes a file written by write_unflushed() to disk and closes it.
bool flush_and_close(int fd, const std::filesystem::path& path, SaveWriteResult& result) {
  // The descriptor is given up on each path through here, failed ones included, so the caller must
  // not close it again.
  if (::fsync(fd) != 0) {
    fail(result, "cannot flush", path);
    ::close(fd);
    return false;
  }
  if (::close(fd) != 0) {
    fail(result, "cannot close", path);
    return false;
  }
  return true;
}

bool flush_folder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which stands for the current folder.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

std::filesystem::path backup_path(const std::filesystem::path& path) { return with_suffix(path, ".bak"); }

bool write_backup_copy(const std::filesystem::path& backup, std::string_view text, bool flush, std::string& warning) {
  const std::filesystem::path tmp = with_suffix(backup, ".tmp");
  SaveWriteResult step;
  const int fd = write_unflushed(tmp, text, step);
  bool ok = fd >= 0 && (flush ? flush_and_close(fd, tmp, step) : ::close(fd) == 0);
  if (ok && ::rename(tmp.c_str(), backup.c_str()) != 0) {
    fail(step, "cannot keep backup", backup);
    ok = false;
  }
  if (ok) return true;
  std::error_code ec;
  std::filesystem::remove(tmp, ec);
  if (!warning.empty()) warning += "; ";
  // A failed plain close, used when no flush is wanted, leaves no text in step, so its message is
  // made here.
  warning += "backup copy failed: " + (step.error.empty() ? std::string("cannot close ") + tmp.string() : step.error);
  return false;
}

bool opens_as_save(std::string_view file_text, std::string_view key) {
  return open_save_text(file_text, key, SaveShape::array).ok || open_save_text(file_text, key, SaveShape::object).ok;
}

SaveWriteResult write_save_file(const std::filesystem::path& path, std::string_view text, BackupRule backup) {
  SaveFileBatch batch;
  batch.add(path, text, backup);
  // One entry was added and commit() gives one result per entry, so front() exists.
  return batch.commit().front();
}

// A text that cannot be written still gets its entry, with fd at -1 and the error in its result,
// so the results stay in step with the calls.
void SaveFileBatch::add(std::filesystem::path path, std::string_view text, BackupRule backup) {
  Entry e;
  e.path = std::move(path);
  e.tmp = with_suffix(e.path, ".tmp");
  e.backup = backup;
  e.fd = write_unflushed(e.tmp, text, e.result);
  // A first write (no file, no backup) and a fresh start make the backup a copy of the text.
  std::error_code ec;
  // With the file missing but its backup present, rotate stays as it is: that backup may be the
  // last good copy, and the new text is not copied over it.
  if (e.fd >= 0 &&
      (backup == BackupRule::fresh || (backup == BackupRule::rotate && !std::filesystem::exists(e.path, ec) &&
                                       !std::filesystem::exists(backup_path(e.path), ec)))) {
    e.backup = BackupRule::fresh;
    e.text = std::string(text);
  }
  entries_.push_back(std::move(e));
}

void SaveFileBatch::add_removal(std::filesystem::path path) {
  Entry e;
  e.path = std::move(path);
  e.removal = true;
  entries_.push_back(std::move(e));
}

// Only entries that were never committed still hold a descriptor; dropping their temporary files
// leaves the real files untouched.
SaveFileBatch::~SaveFileBatch() {
  for (Entry& e : entries_) {
    if (e.fd < 0) continue;
    ::close(e.fd);
    std::error_code ec;
    std::filesystem::remove(e.tmp, ec);
  }
}

// Three rotated files in one folder cost 4 flushes, one per temporary file and one for the folder;
// if one of them is fresh, its backup copy makes it 5.
std::vector<SaveWriteResult> SaveFileBatch::commit() {
  std::error_code ec;
  // Every temporary file is written before the first flush, so the disk can take them together.
  for (Entry& e : entries_) {
    if (e.fd < 0) continue;
    ++flushes_;
    const bool flushed = flush_and_close(e.fd, e.tmp, e.result);
    // The descriptor is closed by now; keeping its number would make the destructor close it
    // again, perhaps after the system had given it to another file.
    e.fd = -1;
    if (!flushed) std::filesystem::remove(e.tmp, ec);
    e.staged = flushed;
  }
  std::vector<std::filesystem::path> folders;
  for (Entry& e : entries_) {
    if (e.removal) {
      for (const auto& p : {e.path, backup_path(e.path)}) {
        // A file that is already gone counts as removed. After a failure the backup is still
        // tried, and the first error is the one kept.
        if (::unlink(p.c_str()) != 0 && errno != ENOENT && e.result.error.empty()) fail(e.result, "cannot remove", p);
      }
      e.result.ok = e.result.error.empty();
    } else {
      // Covers a failed add() as well as a failed flush; ok stays false and the error is already
      // noted.
      if (!e.staged) {
        std::filesystem::remove(e.tmp, ec);
        continue;
      }
      // The backup must be taken before the rename, which replaces the previous file.
      if (e.backup == BackupRule::rotate) engine::keep_backup_of(e.path, backup_path(e.path), e.result.warning);
      if (::rename(e.tmp.c_str(), e.path.c_str()) != 0) {
        fail(e.result, "cannot replace", e.path);
        std::filesystem::remove(e.tmp, ec);
        continue;
      }
      if (e.backup == BackupRule::fresh) {
        ++flushes_;
        // The new file is in place by now, so a failed copy is only a warning and the write still
        // counts as done.
        write_backup_copy(backup_path(e.path), e.text, true, e.result.warning);
      }
      e.result.ok = true;
    }
    if (std::find(folders.begin(), folders.end(), e.path.parent_path()) == folders.end())
      folders.push_back(e.path.parent_path());
  }
  for (const auto& folder : folders) {
    ++flushes_;
    if (flush_folder(folder)) continue;
    for (Entry& e : entries_) {
      // Failed entries already carry an error; only those that went through get the warning.
      if (!e.result.ok || e.path.parent_path() != folder) continue;
      if (!e.result.warning.empty()) e.result.warning += "; ";
      e.result.warning += "folder flush failed for " + folder.string();
    }
  }
  std::vector<SaveWriteResult> out;
  for (Entry& e : entries_) out.push_back(std::move(e.result));
  // Leaves the batch empty and ready for new entries, while the flush count runs on.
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
  engine::JsonRead read = engine::read_json(opened.text, engine::JsonLimits::save_table());
  if (!read.ok()) {
    out.problem = read.problem;
    return out;
  }
  nlohmann::json parsed = std::move(read.json);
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
  // The result still has its default status, missing, so a table without files is not reported as
  // damaged.
  if (!has_main && !has_bak) return result;

  std::string main_problem;
  if (has_main) {
    const auto text = engine::read_file(path);
    OpenedSave opened = text ? open_save_text(*text, key, shape) : OpenedSave{false, {}, "cannot read file"};
    if (opened.ok) {
      result.status = SaveReadStatus::ok;
      result.json = std::move(opened.json);
      return result;
    }
    main_problem = opened.problem;
    // The bad file is kept aside, so the next save neither reads it nor keeps it as a backup.
    result.set_aside = engine::set_aside(path);
  }
  if (has_bak) {
    const auto text = engine::read_file(bak);
    OpenedSave opened = text ? open_save_text(*text, key, shape) : OpenedSave{false, {}, "cannot read file"};
    if (opened.ok) {
      result.status = SaveReadStatus::from_backup;
      result.json = std::move(opened.json);
      // After a bad main file was moved aside, a further read before the next save finds only the
      // backup and reports "file missing" instead of the first problem.
      result.problem = has_main ? main_problem : "file missing";
      return result;
    }
    if (!has_main) {
      // Only a bad backup is left: set it aside too, and treat the table as having no file.
      result.set_aside = engine::set_aside(bak);
      result.status = SaveReadStatus::unreadable;
      result.problem = "backup: " + opened.problem;
      return result;
    }
    // Both are bad: the main file has been set aside, the backup stays where it is, and the
    // problem text names both reasons.
    main_problem += "; backup: " + opened.problem;
  }
  result.status = SaveReadStatus::unreadable;
  result.problem = main_problem;
  return result;
}

}  // namespace pawspa
