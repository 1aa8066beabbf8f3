#include "engine/storage/prefs.h"

#include "engine/storage/files.h"
#include "engine/core/log.h"

namespace engine {

void Preferences::open(const std::filesystem::path& file, Log* log) {
  file_ = file;
  log_ = log;
  values_ = nlohmann::json::object();
  dirty_ = false;
  auto text = read_file(file);
  if (!text) return;
  auto j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_object()) {
    values_ = std::move(j);
    return;
  }
  if (log_) log_->warning("preferences file " + file.string() + " is unreadable; starting with defaults");
  std::error_code ec;
  std::filesystem::rename(file, file.string() + ".bad", ec);
}

int Preferences::get_int(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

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
  if (values_.erase(key) > 0) dirty_ = true;
}

void Preferences::delete_all() {
  values_ = nlohmann::json::object();
  dirty_ = true;
}

bool Preferences::save() {
  if (!dirty_ || file_.empty()) return true;
  auto r = write_file_atomic(file_, values_.dump(1), Durability::replace);
  if (!r) {
    if (log_) log_->error("preferences not saved: " + r.error);
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace engine
