#include "game/save/save_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/storage/files.h"
#include "engine/storage/json_read.h"
#include "engine/text/digest.h"

namespace pawspa {

namespace fs = std::filesystem;

// One file of a record. `rule` is "rotate", "keep" or "fresh" (what the write does with the
// backup), "remove", or "carry" (a file the batch did not touch, its text carried into a new
// segment). Digests are empty for "no file".
struct SaveJournal::Entry {
  std::string name;
  std::string rule;
  std::string text;
  std::string sha;
  std::string before;
  std::string backup;
};

namespace {

using Entry = SaveJournal::Entry;

constexpr std::string_view kMagic = "PSJ1";
constexpr std::string_view kPrefix = "Journal-";
constexpr std::string_view kSuffix = ".wal";

struct Record {
  std::uint64_t generation = 0;
  std::vector<Entry> entries;
};

std::string digest_of(const std::optional<std::string>& text) {
  return text ? engine::sha256_hex(*text) : std::string();
}

fs::path segment_path(const fs::path& folder, int number) {
  char name[32];
  std::snprintf(name, sizeof name, "Journal-%06d.wal", number);
  return folder / name;
}

int segment_number(std::string_view name) {
  if (!is_journal_file_name(name)) return 0;
  const std::string_view digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  int n = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), n);
  return n;
}

// The segments in `folder`, lowest number first.
std::vector<std::pair<int, fs::path>> list_segments(const fs::path& folder) {
  std::vector<std::pair<int, fs::path>> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) {
    const int n = segment_number(e.path().filename().string());
    if (n > 0 && e.is_regular_file(ec)) out.emplace_back(n, e.path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// A segment's text; none for one far past the size a segment grows to (not a journal of ours).
std::optional<std::string> read_segment(const fs::path& path) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec || size > 8 * SaveJournal::kForceRollBytes) return std::nullopt;
  return engine::read_file(path);
}

std::string encode(const Record& record) {
  nlohmann::json files = nlohmann::json::array();
  std::string body;
  for (const Entry& e : record.entries) {
    files.push_back({{"name", e.name},
                     {"rule", e.rule},
                     {"size", e.text.size()},
                     {"sha256", e.sha},
                     {"before", e.before},
                     {"backup", e.backup}});
    body += e.text;
  }
  const std::string header = nlohmann::json{{"generation", record.generation}, {"files", files}}.dump();
  return std::string(kMagic) + " " + std::to_string(header.size()) + " " + std::to_string(body.size()) + " " +
         engine::sha256_hex(header + body) + "\n" + header + body;
}

// A name of a file in the save folder itself: no folder part, not "." or "..".
bool plain_file_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

std::optional<std::size_t> read_size(std::string_view& line) {
  const auto space = line.find(' ');
  const std::string_view field = line.substr(0, space);
  std::size_t n = 0;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), n);
  if (ec != std::errc() || end != field.data() + field.size() || space == std::string_view::npos) return std::nullopt;
  line.remove_prefix(space + 1);
  return n;
}

// The whole records at the start of `text`; `valid` is where the last of them ends. Reading stops
// at the first record that is cut short or damaged.
std::vector<Record> parse_segment(std::string_view text, std::size_t& valid) {
  std::vector<Record> out;
  valid = 0;
  std::string_view rest = text;
  while (!rest.empty()) {
    const auto eol = rest.find('\n');
    if (eol == std::string_view::npos || !rest.starts_with(kMagic) || rest.size() < kMagic.size() + 1) break;
    std::string_view line = rest.substr(kMagic.size() + 1, eol - kMagic.size() - 1);
    const auto header_size = read_size(line);
    const auto body_size = read_size(line);
    if (!header_size || !body_size || line.size() != 64) break;
    const std::string_view payload = rest.substr(eol + 1);
    if (payload.size() < *header_size + *body_size) break;
    const std::string_view whole = payload.substr(0, *header_size + *body_size);
    if (engine::sha256_hex(whole) != line) break;
    const engine::JsonRead header = engine::read_json(whole.substr(0, *header_size), engine::JsonLimits::value());
    if (!header.ok() || !header.json.is_object() || !header.json.contains("files") || !header.json["files"].is_array())
      break;
    Record record;
    record.generation = header.json.value("generation", std::uint64_t{0});
    std::size_t at = *header_size;
    bool good = true;
    for (const auto& f : header.json["files"]) {
      if (!f.is_object()) {
        good = false;
        break;
      }
      Entry e;
      e.name = f.value("name", "");
      e.rule = f.value("rule", "");
      e.sha = f.value("sha256", "");
      e.before = f.value("before", "");
      e.backup = f.value("backup", "");
      const std::size_t size = f.value("size", std::size_t{0});
      if (!plain_file_name(e.name) || at + size > whole.size()) {
        good = false;
        break;
      }
      e.text = std::string(whole.substr(at, size));
      at += size;
      record.entries.push_back(std::move(e));
    }
    if (!good) break;
    out.push_back(std::move(record));
    const std::size_t used = eol + 1 + whole.size();
    valid += used;
    rest.remove_prefix(used);
  }
  return out;
}

void note_failure(SaveWriteResult& result, std::string_view what, const fs::path& path) {
  result.error_number = errno;
  result.error = std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

bool write_all(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool flush_folder(const fs::path& folder) { return engine::sync_folder(folder); }

fs::path temp_path(const fs::path& path) {
  fs::path tmp = path;
  tmp += ".tmp";
  return tmp;
}

// Writes `text` to "<name>.tmp" beside `path`, without a flush.
bool stage_unflushed(const fs::path& path, std::string_view text, SaveWriteResult& result) {
  const fs::path tmp = temp_path(path);
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    note_failure(result, "cannot create", tmp);
    return false;
  }
  bool ok = write_all(fd, text);
  if (!ok) note_failure(result, "cannot write", tmp);
  if (::close(fd) != 0 && ok) {
    note_failure(result, "cannot close", tmp);
    ok = false;
  }
  if (!ok) ::unlink(tmp.c_str());
  return ok;
}

// Renames the staged "<name>.tmp" into place.
bool rename_staged(const fs::path& path, SaveWriteResult& result) {
  const fs::path tmp = temp_path(path);
  if (::rename(tmp.c_str(), path.c_str()) == 0) return true;
  note_failure(result, "cannot replace", path);
  ::unlink(tmp.c_str());
  return false;
}

// Removes a file and its backup; a missing one is no failure.
bool remove_with_backup(const fs::path& path, SaveWriteResult& result) {
  for (const fs::path& p : {path, backup_path(path)}) {
    if (::unlink(p.c_str()) != 0 && errno != ENOENT) {
      note_failure(result, "cannot remove", p);
      return false;
    }
  }
  return true;
}

}  // namespace

bool is_journal_file_name(std::string_view name) {
  if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix) || name.size() <= kPrefix.size() + kSuffix.size())
    return false;
  const std::string_view digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  return digits.find_first_not_of("0123456789") == std::string_view::npos;
}

SaveJournal::SaveJournal(fs::path folder) : folder_(std::move(folder)) {}

SaveJournal::~SaveJournal() {
  if (fd_ >= 0) ::close(fd_);
  if (folder_fd_ >= 0) ::close(folder_fd_);
}

bool SaveJournal::sync_all() {
  if (folder_fd_ < 0) folder_fd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ++flush_calls_;
  records_unflushed_ = false;
  copies_unflushed_ = false;
  if (folder_fd_ >= 0 && ::syncfs(folder_fd_) == 0) return true;
  // Without a file-system flush: the journal, each file waiting and the folder, one by one.
  bool ok = fd_ < 0 || ::fsync(fd_) == 0;
  for (const std::string& name : unflushed_) {
    for (const fs::path& p : {folder_ / name, backup_path(folder_ / name)}) {
      const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0) continue;
      ++flush_calls_;
      ok = ::fsync(fd) == 0 && ok;
      ::close(fd);
    }
  }
  ++flush_calls_;
  return flush_folder(folder_) && ok;
}

bool SaveJournal::sync_journal() {
  ++flush_calls_;
  records_unflushed_ = false;
  return fd_ >= 0 && ::fdatasync(fd_) == 0;
}

bool SaveJournal::flush_round() {
  if (copies_unflushed_) return flush_files();
  return !records_unflushed_ || sync_journal();
}

bool SaveJournal::flush_files() {
  if (!files_unflushed()) return true;
  const bool ok = sync_all();
  unflushed_.clear();
  return ok;
}

// The newest segment that holds a whole record is the journal; the others (older ones a new
// segment replaced, a newer one cut short) go, and so does a record cut short at its end.
void SaveJournal::open_segment() {
  const auto segments = list_segments(folder_);
  int live = 0;
  for (auto it = segments.rbegin(); it != segments.rend() && live == 0; ++it) {
    const auto text = read_segment(it->second);
    std::size_t valid = 0;
    const std::vector<Record> records = text ? parse_segment(*text, valid) : std::vector<Record>{};
    if (records.empty()) continue;
    live = it->first;
    for (const Record& r : records) {
      generation_ = r.generation;
      for (const Entry& e : r.entries) {
        if (e.rule == "remove")
          known_.erase(e.name);
        else
          known_.insert(e.name);
      }
    }
    fd_ = ::open(it->second.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd_ >= 0 && valid < text->size() && ::ftruncate(fd_, static_cast<off_t>(valid)) != 0) {
      ::close(fd_);
      fd_ = -1;
    }
    size_ = valid;
  }
  // A segment that cannot be appended to stays until the next one, which carries what it knows.
  segment_ = fd_ >= 0 ? live : 0;
  unappendable_ = fd_ >= 0 ? 0 : live;
  if (!segments.empty()) last_number_ = segments.back().first;  // new numbers follow every one seen
  for (const auto& [n, path] : segments)
    if (n != live) ::unlink(path.c_str());
}

std::string SaveJournal::current_digest(const fs::path& path) {
  const auto it = digests_.find(path.filename().string());
  if (it != digests_.end()) return it->second;
  return digest_of(engine::read_file(path));
}

std::string SaveJournal::backup_digest(const fs::path& path) {
  const auto it = backups_.find(path.filename().string());
  if (it != backups_.end()) return it->second;
  return digest_of(engine::read_file(backup_path(path)));
}

bool SaveJournal::write_record(const std::vector<Entry>& entries, bool new_segment, SaveWriteResult& failure) {
  Record record{generation_ + 1, entries};
  const std::string text = encode(record);
  if (new_segment) {
    const int number = std::max(segment_, last_number_) + 1;
    const fs::path path = segment_path(folder_, number);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
      note_failure(failure, "cannot create", path);
      return false;
    }
    if (!write_all(fd, text)) {
      note_failure(failure, "cannot write", path);
      ::close(fd);
      ::unlink(path.c_str());
      return false;
    }
    // The new segment holds all the old one knew; the old one goes once the round's first flush
    // has the new one on the disk.
    retired_ = segment_ > 0 ? segment_ : unappendable_;
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    segment_ = last_number_ = number;
    unappendable_ = 0;
    size_ = text.size();
    known_.clear();
  } else {
    const fs::path path = segment_path(folder_, segment_);
    if (!write_all(fd_, text)) {
      note_failure(failure, "cannot write", path);
      if (::ftruncate(fd_, static_cast<off_t>(size_)) != 0) {
        // The cut-short record stays; it is never read as a record (its digest fails), and the
        // next start drops it. Appending after it would hide what follows: start a new segment.
        ::close(fd_);
        fd_ = -1;
        last_number_ = std::max(last_number_, segment_);
        unappendable_ = segment_;
        segment_ = 0;
      }
      return false;
    }
    size_ += text.size();
  }
  generation_ = record.generation;
  for (const Entry& e : entries) {
    if (e.rule == "remove")
      known_.erase(e.name);
    else
      known_.insert(e.name);
  }
  return true;
}

std::vector<SaveWriteResult> SaveJournal::commit(const std::vector<SaveChange>& changes,
                                                 std::chrono::milliseconds delay_per_file, Flush flush,
                                                 const std::function<void()>& recorded,
                                                 const std::function<void()>& on_disk) {
  std::vector<SaveWriteResult> results(changes.size());
  if (!opened_) {
    open_segment();
    opened_ = true;
    // What an earlier run left may not be on the disk: all of it is before anything rotates.
    flush = Flush::full;
  }
  const bool first_segment = segment_ == 0 || fd_ < 0;
  // A backup copy waiting for a flush is flushed in the next round, with every file.
  if (first_segment || (flush == Flush::round && copies_unflushed_)) flush = Flush::full;
  std::vector<Entry> entries;
  std::set<std::string> touched;
  bool copies = false;  // the batch makes a backup copy of a new text
  for (const SaveChange& c : changes) {
    Entry e;
    e.name = c.path.filename().string();
    e.before = current_digest(c.path);
    touched.insert(e.name);
    if (c.remove) {
      e.rule = "remove";
    } else {
      e.text = c.text;
      e.sha = engine::sha256_hex(c.text);
      const fs::path bak = backup_path(c.path);
      // A file written since every file was last flushed is not on the disk for sure: it never
      // becomes the backup; a round that flushes every file puts it there before the renames.
      const bool unsure = flush != Flush::full && !e.before.empty() && unflushed_.count(e.name) > 0;
      switch (unsure && c.backup == BackupRule::rotate ? BackupRule::keep : c.backup) {
        case BackupRule::keep:
          e.rule = "keep";
          e.backup = backup_digest(c.path);
          break;
        case BackupRule::fresh:
          e.rule = "fresh";
          e.backup = e.sha;
          break;
        case BackupRule::rotate:
          e.rule = "rotate";
          if (!e.before.empty()) {
            e.backup = e.before;
          } else if (auto kept = engine::read_file(bak)) {
            e.backup = engine::sha256_hex(*kept);  // no file to rotate: the backup stays
          } else {
            e.rule = "fresh";  // a first write makes its backup too
            e.backup = e.sha;
          }
          break;
      }
      copies = copies || (e.rule == "fresh" && e.before != e.sha);
    }
    entries.push_back(std::move(e));
  }
  // A backup copy made in a round is flushed in it, with every file.
  if (copies && flush == Flush::round) return commit(changes, delay_per_file, Flush::full, recorded, on_disk);
  const bool covers =
      std::all_of(known_.begin(), known_.end(), [&](const std::string& n) { return touched.count(n) > 0; });
  // A round that flushes only the journal appends to it up to the hard limit: a new segment
  // replaces the old one only once every file is on the disk.
  const bool new_segment =
      first_segment || (size_ >= kRollBytes && covers && flush != Flush::round) || size_ >= kForceRollBytes;
  if (new_segment && flush != Flush::full) {
    // Decided before any backup rule above leaned on the files not being flushed.
    return commit(changes, delay_per_file, Flush::full, recorded, on_disk);
  }
  if (new_segment && !covers) {
    // The files this batch leaves alone come along (the round's first flush has them on the disk
    // before the old segment goes).
    for (const std::string& name : known_) {
      if (touched.count(name)) continue;
      const fs::path path = folder_ / name;
      const auto text = engine::read_file(path);
      if (!text) continue;
      Entry e;
      e.name = name;
      e.rule = "carry";
      e.text = *text;
      e.sha = engine::sha256_hex(*text);
      e.before = e.sha;
      e.backup = digest_of(engine::read_file(backup_path(path)));
      entries.push_back(std::move(e));
    }
  }
  SaveWriteResult failure;
  if (!write_record(entries, new_segment, failure)) {
    for (auto& r : results) r = failure;
    return results;
  }
  records_unflushed_ = true;
  if (recorded) recorded();
  auto note_flush_failure = [&] {
    for (SaveWriteResult& r : results) {
      if (!r.warning.empty()) r.warning += "; ";
      r.warning += "flush failed for " + folder_.string();
    }
  };
  // A round that flushes only the journal: from here on the batch stands on the disk, whatever
  // happens to the files; they follow unflushed and keep the backups they have.
  if (flush == Flush::round) {
    if (!sync_journal()) note_flush_failure();
    if (on_disk) on_disk();
  }
  // Committed: the files follow. A file that fails here is finished at the next start.
  std::vector<bool> staged(changes.size(), false);
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const SaveChange& c = changes[i];
    if (!c.remove && entries[i].before != entries[i].sha) staged[i] = stage_unflushed(c.path, c.text, results[i]);
  }
  if (flush == Flush::full) {
    // The record and the new texts on the disk before any file is renamed over.
    if (!sync_all()) note_flush_failure();
    unflushed_.clear();
    if (retired_ > 0) ::unlink(segment_path(folder_, retired_).c_str());
    retired_ = 0;
    if (on_disk) on_disk();
  }
  for (std::size_t i = 0; i < changes.size(); ++i) {
    if (delay_per_file.count() > 0) std::this_thread::sleep_for(delay_per_file);
    const SaveChange& c = changes[i];
    const Entry& e = entries[i];
    SaveWriteResult& r = results[i];
    if (c.remove) {
      r.ok = remove_with_backup(c.path, r);
    } else if (e.before == e.sha) {
      r.ok = true;
    } else if (staged[i]) {
      bool backup_kept = e.rule != "rotate" || engine::keep_backup_of(c.path, backup_path(c.path), r.warning);
      r.ok = rename_staged(c.path, r);
      if (r.ok && e.rule == "fresh") {
        backup_kept = write_backup_copy(backup_path(c.path), c.text, false, r.warning);
        copies_unflushed_ = true;
      }
      if (r.ok && backup_kept)
        backups_[e.name] = e.backup;
      else
        backups_.erase(e.name);
    }
    if (r.ok)
      digests_[e.name] = c.remove ? std::string() : e.sha;
    else
      digests_.erase(e.name);
    if (c.remove) backups_.erase(e.name);
    if (r.ok && (c.remove || e.before != e.sha)) unflushed_.insert(e.name);
  }
  if (flush == Flush::full) {
    if (!sync_all()) note_flush_failure();
    unflushed_.clear();
  }
  return results;
}

namespace {

// What the journal tells of one file.
struct History {
  const Entry* last = nullptr;
  bool last_in_final_record = false;
  std::set<std::string> befores;  // texts a record replaced
  std::set<std::string> known;    // every text the journal knows of the file or its backup
};

bool write_restored(const fs::path& path, const std::string& text, std::vector<std::string>& notes) {
  const auto w = engine::write_file_atomic(path, text, engine::Durability::flushed);
  if (!w) notes.push_back("could not restore " + path.filename().string() + ": " + w.error);
  return w.ok;
}

}  // namespace

JournalRecovery recover_save_journal(const fs::path& folder, std::string_view key) {
  JournalRecovery out;
  const auto segments = list_segments(folder);
  std::vector<Record> records;
  for (auto it = segments.rbegin(); it != segments.rend() && records.empty(); ++it) {
    const auto text = read_segment(it->second);
    std::size_t valid = 0;
    if (text) records = parse_segment(*text, valid);
    if (records.empty()) continue;
    if (valid < text->size()) {
      std::error_code ec;
      fs::resize_file(it->second, valid, ec);
      out.notes.push_back("a batch cut short before it was committed was dropped from " +
                          it->second.filename().string());
    }
    for (const auto& [n, path] : segments) {
      if (n == it->first) continue;
      ::unlink(path.c_str());
      out.notes.push_back("removed the replaced journal segment " + path.filename().string());
    }
  }
  std::map<std::string, History> files;
  for (std::size_t r = 0; r < records.size(); ++r) {
    for (const Entry& e : records[r].entries) {
      History& h = files[e.name];
      h.last = &e;
      h.last_in_final_record = r + 1 == records.size();
      if (!e.before.empty()) h.befores.insert(e.before);
      for (const std::string* d : {&e.before, &e.sha, &e.backup})
        if (!d->empty()) h.known.insert(*d);
    }
  }
  bool changed = false;
  for (const auto& [name, h] : files) {
    const Entry& last = *h.last;
    const fs::path main = folder / name;
    const fs::path bak = backup_path(main);
    const auto text = engine::read_file(main);
    const auto kept = engine::read_file(bak);
    std::string warning;
    if (last.rule == "remove") {
      // A removal that had not gone through takes the file and its backup with it.
      if ((text && h.befores.count(engine::sha256_hex(*text))) ||
          (!text && kept && h.known.count(engine::sha256_hex(*kept)))) {
        std::error_code ec;
        fs::remove(main, ec);
        fs::remove(bak, ec);
        out.finished.push_back(name);
        changed = true;
      }
      continue;
    }
    if (text) {
      const std::string digest = engine::sha256_hex(*text);
      if (digest == last.sha) continue;
      if (h.befores.count(digest)) {
        // Still what a committed batch replaced: the batch is finished as it would have been.
        if (last.rule == "rotate") engine::keep_backup_of(main, bak, warning);
        if (write_restored(main, last.text, out.notes)) out.finished.push_back(name);
        if (last.rule == "fresh") write_backup_copy(bak, last.text, true, warning);
        changed = true;
        continue;
      }
      if (opens_as_save(*text, key)) continue;                          // changed from outside the game
      if (kept && !h.known.count(engine::sha256_hex(*kept))) continue;  // the backup too: its fallback
      engine::set_aside(main);
      if (write_restored(main, last.text, out.notes)) out.restored.push_back(name);
      changed = true;
      continue;
    }
    if (!kept) {
      // A first write of the batch being replaced when the game stopped.
      if (last.before.empty() && h.last_in_final_record) {
        if (write_restored(main, last.text, out.notes)) out.finished.push_back(name);
        write_backup_copy(bak, last.text, true, warning);
        changed = true;
      }
      continue;  // else deleted together with its backup: the table's own fallbacks
    }
    if (engine::sha256_hex(*kept) == last.backup) {
      if (write_restored(main, last.text, out.notes)) out.restored.push_back(name);
      changed = true;
    }
  }
  if (changed) flush_folder(folder);
  return out;
}

}  // namespace pawspa
