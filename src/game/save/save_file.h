#pragma once
// Crash-safe save files of the saved tables.
//
// A write never leaves a table without a whole file: the new text goes to "<name>.tmp" in the
// same folder and is flushed to disk, the previous good file is kept as "<name>.bak" (a hard
// link, so the file itself never disappears), the new file is renamed into place and the
// folder is flushed. A file's first write makes its backup too (a copy), so every save file has
// one from then on. A read that cannot open the file falls back to "<name>.bak"; a file that
// cannot be opened is kept aside under a new name and never read again.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace pawspa {

struct SaveWriteResult {
  bool ok = false;
  std::string error;    // why the write failed; the previous file is then intact
  int error_number = 0;  // the system's error number of that failure (ENOSPC, EROFS, ...), 0 if none
  std::string warning;  // a step that failed without harming the new file (backup copy, folder flush)
};

// What a write does with the file's backup: keeps the previous file as the backup (as usual),
// leaves the backup as it is (the previous file lost values that only the backup still has), or
// makes the backup a copy of the new text (a new game: nothing of the old one may come back).
enum class BackupRule { rotate, keep, fresh };

// Replaces the file at `path` with `text`. Fails (and changes nothing) when the folder is gone
// or the disk refuses the data.
SaveWriteResult write_save_file(const std::filesystem::path& path, std::string_view text,
                                BackupRule backup = BackupRule::rotate);

// Many replacements at once, each as crash-safe as write_save_file(): add() writes each new
// text to its "<name>.tmp"; commit() flushes them all, keeps each backup and renames each file
// into place, then flushes each folder once, and gives the results in the order added. Files
// never committed are dropped.
class SaveFileBatch {
 public:
  SaveFileBatch() = default;
  ~SaveFileBatch();
  SaveFileBatch(const SaveFileBatch&) = delete;
  SaveFileBatch& operator=(const SaveFileBatch&) = delete;
  void add(std::filesystem::path path, std::string_view text, BackupRule backup = BackupRule::rotate);
  // Removes the file at `path` and its backup at commit.
  void add_removal(std::filesystem::path path);
  std::vector<SaveWriteResult> commit();
  bool empty() const { return entries_.empty(); }
  // The flush calls the commits made.
  std::uint64_t flushes() const { return flushes_; }

 private:
  struct Entry {
    std::filesystem::path path;
    std::filesystem::path tmp;
    std::string text;  // kept for a fresh backup copy
    int fd = -1;
    bool staged = false;
    bool removal = false;
    BackupRule backup = BackupRule::rotate;
    SaveWriteResult result;
  };
  std::vector<Entry> entries_;
  std::uint64_t flushes_ = 0;
};

// The shape the JSON inside a save file must have.
enum class SaveShape { array, object };

enum class SaveReadStatus {
  missing,      // neither the file nor its backup exists
  ok,           // the file opened
  from_backup,  // the file could not be opened (or was missing); its backup opened
  unreadable,   // neither opened; the bad file was kept aside
};

struct SaveReadResult {
  SaveReadStatus status = SaveReadStatus::missing;
  nlohmann::json json;               // the saved content when status is ok or from_backup
  std::string problem;               // why the file (and backup) could not be opened
  std::filesystem::path set_aside;   // where the bad file was moved, if it was
};

// Opens one save file: Base64, vector and cipher text under `key`, UTF-8, JSON of `shape`.
// Returns the JSON or why it failed; touches no file.
struct OpenedSave {
  bool ok = false;
  nlohmann::json json;
  std::string problem;
};
OpenedSave open_save_text(std::string_view file_text, std::string_view key, SaveShape shape);

// Reads the save file at `path` with the fallbacks described above.
SaveReadResult read_save_file(const std::filesystem::path& path, std::string_view key, SaveShape shape);

std::filesystem::path backup_path(const std::filesystem::path& path);

// Makes `backup` a copy of `text` (temporary file, flushed when `flush`, renamed into place).
bool write_backup_copy(const std::filesystem::path& backup, std::string_view text, bool flush, std::string& warning);

// Whether a file text is a save file that opens with `key`, whatever JSON shape it holds.
bool opens_as_save(std::string_view file_text, std::string_view key);

}  // namespace pawspa
