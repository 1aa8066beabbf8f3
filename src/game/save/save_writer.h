#pragma once
// Hands the file writes of the saved tables to the disk.
//
// A table's save serialises and enciphers its rows on the main thread and gives the sealed text
// to a SaveWriter. The direct writer writes at once (tools, tests, shutdown); the background
// writer writes on one worker thread in the order given and hands each result back through
// `post` (the main-thread queue).
//
// The background writer collects the writes given between two seal() calls (the table manager
// seals at the end of every frame) into one batch, so the saves of one operation (a payment and
// what it bought) are never split: a batch is written whole or not at all. A sealed batch that
// is still waiting takes in the next one, keeping only the newest text of each file. With a
// journal folder, each batch is committed through the save journal (save_journal.h) and its files
// are then replaced; without one, each file is written to its temporary file, flushed and renamed
// into place, then each folder is flushed once. Only then are the results reported.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "game/save/save_file.h"

namespace pawspa {

class SaveWriter {
 public:
  using Done = std::function<void(const SaveWriteResult&)>;
  virtual ~SaveWriter() = default;
  // Queues the whole-file write of `text` to `path`; `done` (may be empty) gets the result.
  virtual void write(std::filesystem::path path, std::string text, Done done, BackupRule backup = BackupRule::rotate) = 0;
  // Queues the removal of the file at `path` and of its backup (a writer without batches removes
  // them at once).
  virtual void remove(std::filesystem::path path, Done done);
  // Ends the batch that the writes since the last seal belong to.
  virtual void seal() {}
  // Returns once every write queued so far has finished.
  virtual void flush() = 0;
  // Calls `done` (through `post`, like the results) once every write queued so far has finished;
  // for a caller that waits in a routine rather than blocking.
  virtual void when_written(std::function<void()> done) = 0;
};

std::unique_ptr<SaveWriter> make_direct_save_writer();

// `post` runs a result callback on the main thread; without it callbacks run on the worker.
// `delay_per_file` makes every file write that much slower (a slow disk, for tests and benchmarks).
// Batches whose files all lie in `journal_folder` (when given) go through its save journal.
std::unique_ptr<SaveWriter> make_background_save_writer(std::function<void(std::function<void()>)> post,
                                                        std::chrono::milliseconds delay_per_file = {},
                                                        std::filesystem::path journal_folder = {});

}  // namespace pawspa
