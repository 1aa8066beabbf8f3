#pragma once
// Hands the file writes of the saved tables to the disk.
//
// A table's save serialises and enciphers its rows on the main thread and gives the sealed text
// to a SaveWriter. The direct writer writes at once (tools, tests, shutdown); the background
// writer writes on one worker thread in the order given, keeps only the newest text of a file
// that is still waiting, and hands each result back through `post` (the main-thread queue).
// It takes every write waiting when it starts (and those that arrive meanwhile) as one batch:
// each file is written to its temporary file, flushed and renamed into place, then each folder
// of the batch is flushed once, and only then are the results reported.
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
  // Returns once every write queued so far has finished.
  virtual void flush() = 0;
  // Calls `done` (through `post`, like the results) once every write queued so far has finished;
  // for a caller that waits in a routine rather than blocking.
  virtual void when_written(std::function<void()> done) = 0;
};

std::unique_ptr<SaveWriter> make_direct_save_writer();

// `post` runs a result callback on the main thread; without it callbacks run on the worker.
// `delay_per_file` makes every file write that much slower (a slow disk, for tests and benchmarks).
std::unique_ptr<SaveWriter> make_background_save_writer(std::function<void(std::function<void()>)> post,
                                                        std::chrono::milliseconds delay_per_file = {});

}  // namespace pawspa
