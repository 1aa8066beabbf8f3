#pragma once
// The save journal: every batch of save-file writes is committed as one record of an
// append-only file beside the save files ("Journal-NNNNNN.wal" in the save folder), so that a
// batch reaches the disk whole or not at all, whatever moment the game is stopped at.
//
// A commit appends one record holding each new text (or a removal) with its digest, the digest
// of the file it replaces and of the backup it leaves: from then on the batch stands. Only then
// are its files replaced one by one (temporary file, backup kept, rename). Nothing is flushed one
// file at a time. A commit that ends a round flushes the journal alone (one call): the batch, and
// every one before it, is then on the disk in the journal, and its files follow unflushed. A
// commit between rounds flushes nothing (a kill keeps it, the system's cache holds it) and the
// next round covers it. The files themselves reach the disk later, all at once (one flush of the
// file system, when the writer asks for it: some time after a round, and at the program's end).
// A file written since then never becomes a backup: its write keeps the backup it has, so the
// backup a file falls back to is always one on the disk. The first commit of a run, a new
// segment and a batch that makes a backup copy flush every file, before the renames and after.
// A power cut loses at most what came after the last round. recover_save_journal() runs at the
// next start, before any table is read:
//   - a file still holding what a committed record replaces gets the record's text (the batch
//     that was being replaced when the game stopped is finished, also when none of its files was);
//   - a file that no longer opens (torn by a power cut), or is gone beside the backup the journal
//     left, gets the text of its last write, when its backup is one the journal knows. A backup
//     is one save of its table older, or more, not of the game: a batch that paid and granted at
//     once would come back half;
//   - a file changed from outside the game (the save tool, a test) is left as it is, and so is
//     a file deleted together with its backup;
//   - a record cut short or damaged (its digest fails: a journal torn by a power cut) is no record.
// The journal keeps the newest text of every file it knows. Past 1 MiB, the next batch that
// rewrites every file it knows (the game-wide save) starts a new segment and the old one goes,
// unless its round flushes the journal alone; past 8 MiB any batch does, carrying the other
// files' texts over.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/save/save_file.h"

namespace pawspa {

// One file of a batch: its new text, or its removal together with its backup.
struct SaveChange {
  std::filesystem::path path;
  std::string text;
  bool remove = false;
  BackupRule backup = BackupRule::rotate;
};

class SaveJournal {
 public:
  static constexpr std::uint64_t kRollBytes = 1u << 20;
  static constexpr std::uint64_t kForceRollBytes = 8u << 20;

  // The journal of the save files in `folder`; nothing is read or written before the first commit.
  explicit SaveJournal(std::filesystem::path folder);
  ~SaveJournal();
  SaveJournal(const SaveJournal&) = delete;
  SaveJournal& operator=(const SaveJournal&) = delete;

  const std::filesystem::path& folder() const { return folder_; }
  // Whether a commit ends a flush round (every batch so far is on the disk in the journal when
  // it returns), leaves the flush to a later round, or flushes the files too (`full`: everything
  // written so far is on the disk). A commit that starts a new segment flushes the files.
  enum class Flush { round, later, full };
  // Commits the batch, then replaces its files; one result per change, in order. When the record
  // cannot be written, nothing is changed and every result carries that failure. `recorded` (may
  // be empty) is called once the batch stands, its record written, before any file is replaced;
  // `on_disk` (may be empty) once a round or a full flush has it on the disk in the journal, also
  // before any file is replaced (never for a commit that leaves the flush to a later round).
  std::vector<SaveWriteResult> commit(const std::vector<SaveChange>& changes,
                                      std::chrono::milliseconds delay_per_file = {}, Flush flush = Flush::round,
                                      const std::function<void()>& recorded = {},
                                      const std::function<void()>& on_disk = {});
  // A flush round of its own: everything committed since the last round reaches the disk in the
  // journal (one flush call; none when nothing waits). False when the flush failed.
  bool flush_round();
  // Everything written so far reaches the disk, the files too (one flush call; none when
  // nothing waits), so that they may become backups. False when the flush failed.
  bool flush_files();
  // Whether commits since the last round wait for one.
  bool unflushed() const { return records_unflushed_ || copies_unflushed_; }
  // Whether anything written waits for flush_files().
  bool files_unflushed() const { return records_unflushed_ || copies_unflushed_ || !unflushed_.empty(); }
  // The flush calls made so far (file system, file and folder flushes).
  std::uint64_t flush_calls() const { return flush_calls_; }

  struct Entry;  // one file of a record

 private:
  void open_segment();
  bool write_record(const std::vector<Entry>& entries, bool new_segment, SaveWriteResult& failure);
  std::string current_digest(const std::filesystem::path& path);
  std::string backup_digest(const std::filesystem::path& path);
  // One flush of the file system that holds the folder (every file in it, and the folder).
  bool sync_all();
  // One flush of the journal's open segment.
  bool sync_journal();

  std::filesystem::path folder_;
  bool opened_ = false;
  int fd_ = -1;
  int segment_ = 0;       // the number of the open segment; 0 when none is open
  int last_number_ = 0;   // the highest segment number seen
  int unappendable_ = 0;  // a segment with texts that cannot be appended to; goes with the next one
  std::uint64_t size_ = 0;
  std::uint64_t generation_ = 0;
  int retired_ = 0;  // a segment a new one replaced, removed once the new one is on the disk
  int folder_fd_ = -1;
  std::uint64_t flush_calls_ = 0;
  std::set<std::string> known_;                 // files whose newest text the segment holds
  std::set<std::string> unflushed_;             // files written since every file was last flushed
  bool records_unflushed_ = false;              // records appended since the journal was last flushed
  bool copies_unflushed_ = false;               // backup copies written since then
  std::map<std::string, std::string> digests_;  // what this journal left in each file
  std::map<std::string, std::string> backups_;  // and in each file's backup
};

struct JournalRecovery {
  std::vector<std::string> finished;  // files of the batch being replaced when the game stopped
  std::vector<std::string> restored;  // files that did not open (or were gone), given their last text
  std::vector<std::string> notes;     // what else was done (a cut-short record dropped, ...)
};

// Brings the save files of `folder` to the journal's last batch (above); touches nothing when
// there is no journal. `key` opens the save files.
JournalRecovery recover_save_journal(const std::filesystem::path& folder, std::string_view key);

// Whether a file name is a segment of the journal.
bool is_journal_file_name(std::string_view name);

}  // namespace pawspa
