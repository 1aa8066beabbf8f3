/*
 * Holds the preferences as one JSON object in memory, loads it from a file or its backup, and
 * writes it back when it has changed. Setters and deletions touch only memory and raise dirty_;
 * save() does the disk work and lowers the flag once the write has succeeded. Loading and saving
 * share one test for a usable file, and that decides both what is loaded and what may become the
 * backup.
 */
#include "engine/storage/prefs.h"

#include "engine/storage/json_read.h"
#include "engine/storage/files.h"

#include <optional>
#include "engine/core/log.h"

namespace engine {

namespace {

std::filesystem::path backup_of(const std::filesystem::path& file) { return file.string() + ".bak"; }

// The JSON object in a preferences file; null when it is missing or unreadable.
std::optional<nlohmann::json> read_object(const std::filesystem::path& file) {
  auto text = read_file(file);
  if (!text) return std::nullopt;
  auto j = engine::read_json(*text, engine::JsonLimits::preferences()).json;
  if (!j.is_object()) return std::nullopt;
  return j;
}

}  // namespace

void Preferences::open(const std::filesystem::path& file, Log* log) {
  file_ = file;
  log_ = log;
  values_ = nlohmann::json::object();
  dirty_ = false;
  std::error_code ec;
  // Both answers are taken before anything is moved: set_aside() below renames the file, and the
  // choice between lost and none still has to know that it was there.
  const bool has_file = std::filesystem::exists(file, ec);
  const bool has_backup = std::filesystem::exists(backup_of(file), ec);
  if (auto j = has_file ? read_object(file) : std::nullopt) {
    values_ = std::move(*j);
    source_ = Source::file;
    return;
  }
  if (has_file) {
    // Moving the bad file away keeps its content for inspection; the next save would otherwise
    // write over it.
    const auto aside = set_aside(file);
    if (log_) log_->warning("preferences file " + file.string() + " is unreadable; kept as " + aside.filename().string());
  }
  if (auto j = has_backup ? read_object(backup_of(file)) : std::nullopt) {
    values_ = std::move(*j);
    source_ = Source::backup;
    dirty_ = true;  // written back as the file at the next save
    if (log_) log_->warning("preferences loaded from their backup " + backup_of(file).string());
    return;
  }
  source_ = has_file || has_backup ? Source::lost : Source::none;
  if (source_ == Source::lost && log_) log_->warning("preferences and their backup are unreadable; starting with defaults");
}

// The stored type must match. A value written by set_float(), even 2.0, is not an integer and
// gives the fallback.
int Preferences::get_int(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

// Strict in the same way: after set_int(key, 2) this returns the fallback, not 2.0.
float Preferences::get_float(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && it->is_number_float() ? it->get<float>() : fallback;
}

std::string Preferences::get_string(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && it->is_string() ? it->get<std::string>() : fallback;
}

void Preferences::set_int(const std::string& key, int value) {
  values_[key] = value;
  dirty_ = true;
}

void Preferences::set_float(const std::string& key, float value) {
  values_[key] = static_cast<double>(value);  // stored as a JSON real, so it stays apart from ints
  dirty_ = true;
}

void Preferences::set_string(const std::string& key, const std::string& value) {
  values_[key] = value;
  dirty_ = true;
}

void Preferences::delete_key(const std::string& key) {
  // Deleting a key that is not there changes nothing and so causes no write.
  if (values_.erase(key) > 0) dirty_ = true;
}

void Preferences::delete_all() {
  values_ = nlohmann::json::object();
  dirty_ = true;
}

bool Preferences::save(std::optional<double> now) {
  // Before open() there is no file name, and the call then counts as a success without writing.
  if (!dirty_ || file_.empty()) return true;
  std::string warning;
  // Only a file that still opens becomes the backup, so a damaged one never replaces a good backup.
  const bool backup_kept = !read_object(file_) || keep_backup_of(file_, backup_of(file_), warning);
  auto r = write_file_atomic(file_, values_.dump(1), Durability::flushed);
  if (!r) {
    // Retried every frame while it fails: with the time given, logged once a minute.
    const std::string line = "preferences not saved: " + r.error + (backup_kept ? "" : "; backup not kept: " + warning);
    if (log_ && now)
      failure_log_.write(*log_, LogLevel::error, *now, line);
    else if (log_)
      log_->error(line);
    // dirty_ is still set here, so the next call tries again with the values of that moment.
    return false;
  }
  if (!backup_kept && log_) log_->warning("preferences backup not kept: " + warning);
  if (const int held = failure_log_.settle(); held > 0 && log_)
    log_->warning("preferences saved again (" + std::to_string(held) + " more failed writes held back before)");
  dirty_ = false;
  return true;
}

}  // namespace engine
