#pragma once
// Whole-file reads and writes, and the user folder (the game's private data folder).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// How hard a write tries to survive a crash or power loss.
enum class Durability {
  replace,  // temp file + rename: a crash leaves the old or the new file, never a torn one
  flushed,  // as replace, and the file and its folder are flushed to disk before returning
};

struct WriteResult {
  bool ok = false;
  std::string error;  // why it failed, for the log
  explicit operator bool() const { return ok; }
};

std::optional<std::string> read_file(const std::filesystem::path& path);
// A regular file's first max_bytes + 1 bytes at most, so that a caller can tell a longer file
// without reading it whole; nullopt for anything but a readable regular file.
std::optional<std::string> read_file_at_most(const std::filesystem::path& path, std::size_t max_bytes);
// Writes through a temporary file in the same folder and renames it into place. On failure the
// previous file is left as it was and the temporary file is removed.
WriteResult write_file_atomic(const std::filesystem::path& path, std::string_view content,
                              Durability durability = Durability::replace);
// Flushes a folder's entry table (after renames into it).
bool sync_folder(const std::filesystem::path& folder);
// Keeps the file at `path` as `backup`: a hard link where the file system has them, else a
// flushed copy, renamed into place. A missing file keeps nothing and succeeds. On failure
// `warning` says why and the previous backup is left as it was.
bool keep_backup_of(const std::filesystem::path& path, const std::filesystem::path& backup, std::string& warning);
// A name beside `path` to keep a bad file under, "<name>.bad-<stamp>[-n]", never one in use.
std::filesystem::path set_aside_path(const std::filesystem::path& path);
// Moves a bad file to set_aside_path(path); returns where, or an empty path when it could not.
std::filesystem::path set_aside(const std::filesystem::path& path);

// Whether a file name is one of the temporary names writes use ("x.json.tmp", "x.bak.tmp",
// "prefs.json.tmp123_456"): a file left by a write that was stopped half-way.
bool is_temp_file_name(std::string_view name);
// Removes the temporary files a stopped write left in `folder` and in its direct subfolders;
// returns how many.
int remove_leftover_temp_files(const std::filesystem::path& folder);

// Default user folder: $XDG_DATA_HOME/pawspa, else ~/.local/share/pawspa.
std::filesystem::path default_user_folder();

class UserFolder {
 public:
  explicit UserFolder(std::filesystem::path root) : root_(std::move(root)) {}
  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path path(std::string_view relative) const { return root_ / std::filesystem::path(relative); }

  bool exists(std::string_view relative) const;
  bool create_folder(std::string_view relative) const;
  std::optional<std::string> read_text(std::string_view relative) const { return read_file(path(relative)); }
  WriteResult write_text(std::string_view relative, std::string_view content,
                         Durability durability = Durability::replace) const {
    return write_file_atomic(path(relative), content, durability);
  }
  bool remove(std::string_view relative) const;
  bool rename(std::string_view from, std::string_view to) const;

 private:
  std::filesystem::path root_;
};

}  // namespace engine
