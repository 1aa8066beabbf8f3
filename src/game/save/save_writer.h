#pragma once
// Hands the file writes of the saved tables to the disk.
//
// A table's save asks for its file (write_rows); its rows are serialised on the main thread
// once, when the batch closes, however often the frame saved the table, and the writer seals the
// text (the cipher) and writes it. The direct writer does all of it at once (tools, tests); the
// background writer on one worker thread in the order given, handing each result back through
// `post` (the main-thread queue).
//
// The background writer collects the writes given between two seal() calls (the table manager
// seals at the end of every frame) into one batch, so the saves of one operation (a payment and
// what it bought) are never split: a batch is written whole or not at all. A sealed batch that
// is still waiting takes in the next one, keeping only the newest text of each file. With a
// journal folder, each batch is committed through the save journal (save_journal.h) and its files
// are replaced at once, so a kill after it keeps it; the disk is flushed in rounds, each covering
// every batch waiting with one flush of the journal: when asked (flush(), when_written(), a batch
// marked by want_flush(): the pause, the quit, the game-wide save, a new game's files). A round
// counts as durable (wait_durable()) once the journal is flushed; the files are replaced after
// that, while the caller goes on. Every file is flushed (one call) at most kRoundSeconds after a
// write and at the program's end, so that the files may become backups. Without a journal, each
// file is written to its temporary file, flushed and renamed into place, then each folder is
// flushed once. Only then are the results reported.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/save/save_file.h"

namespace pawspa {

// What a writer did so far: the files it wrote by name, its flush rounds and flush calls.
struct SaveWriterStats {
  std::map<std::string, std::uint64_t> file_writes;
  std::uint64_t flush_rounds = 0;
  std::uint64_t flushes = 0;
  std::uint64_t unflushed = 0;  // write calls queued and not yet on the disk
};

class SaveWriter {
 public:
  using Done = std::function<void(const SaveWriteResult&)>;
  virtual ~SaveWriter() = default;
  // Queues the whole-file write of `text` to `path`; `done` (may be empty) gets the result.
  virtual void write(std::filesystem::path path, std::string text, Done done, BackupRule backup = BackupRule::rotate) = 0;
  // Queues the write of a saved table's file: `rows` gives its JSON text when the batch closes
  // (on the thread that seals; once per batch however many writes asked for the file), and the
  // writer seals it under `key`. A text that cannot be sealed fails as "cannot encipher".
  virtual void write_rows(std::filesystem::path path, std::string key, std::function<std::string()> rows, Done done,
                          BackupRule backup = BackupRule::rotate);
  // Queues the removal of the file at `path` and of its backup (a writer without batches removes
  // them at once).
  virtual void remove(std::filesystem::path path, Done done);
  // Ends the batch that the writes since the last seal belong to.
  virtual void seal() {}
  // Returns once every batch sealed so far stands: committed to the journal (or written), so a
  // kill keeps it; it need not be on the disk yet.
  virtual void wait_recorded() {}
  // The batch being gathered ends with a flush round (its results come once it is on the disk).
  virtual void want_flush() {}
  // Returns once every write queued so far is on the disk, so that a kill or a power cut keeps
  // it: in the save journal, its files perhaps still being replaced (the next start finishes
  // them from the journal). The pause, the quit and the game-wide save wait for this.
  virtual void wait_durable() { flush(); }
  // Returns once every write queued so far has finished (its file replaced) and is on the disk.
  virtual void flush() = 0;
  // Calls `done` (through `post`, like the results) once every write queued so far has finished
  // and is on the disk; for a caller that waits in a routine rather than blocking.
  virtual void when_written(std::function<void()> done) = 0;

  virtual SaveWriterStats stats() const { return {}; }
};

// Every file flushed at most this long after a write that waits for it.
inline constexpr double kRoundSeconds = 30.0;

std::unique_ptr<SaveWriter> make_direct_save_writer();

// `post` runs a result callback on the main thread; without it callbacks run on the worker.
// `delay_per_file` makes every file write that much slower (a slow disk, for tests and benchmarks).
// Batches whose files all lie in `journal_folder` (when given) go through its save journal.
std::unique_ptr<SaveWriter> make_background_save_writer(std::function<void(std::function<void()>)> post,
                                                        std::chrono::milliseconds delay_per_file = {},
                                                        std::filesystem::path journal_folder = {});

}  // namespace pawspa
