#pragma once
// Read-only game settings: data/settings.json, overridden by settings.json in the user folder,
// then by a settings file named on the command line, then by single values from the command line.
// Secrets (such as the save-file key string) live here; never log their values.
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Log;

class Settings {
 public:
  Settings() = default;
  // Merges a JSON object file over the current values. A missing file is fine (returns true);
  // an unreadable one is logged and ignored (returns false).
  bool merge_file(const std::filesystem::path& path, Log* log = nullptr);
  void merge(const nlohmann::json& object);
  // "key=value": the value is read as JSON when it parses, else kept as text. An assignment that
  // is not UTF-8 is left out with a warning (the key keeps the value it had, or its default).
  bool set_from_text(std::string_view assignment);
  void set(const std::string& key, nlohmann::json value) {
    values_[key] = std::move(value);
    ++version_;
  }
  // Moves whenever a value may have changed: a reader may keep what it read while it stays.
  std::uint64_t version() const { return version_; }

  // Where a value that cannot be used (not a number, NaN, infinite, out of range) is told; such
  // a value gives the caller's default, with one warning per key.
  void set_log(Log* log) { log_ = log; }
  // The values a numeric setting may take (a port, a timeout, a limit): get_int and get_double
  // take one outside them as unusable.
  void set_range(const std::string& key, double min, double max) { ranges_[key] = {min, max}; }

  bool has(const std::string& key) const { return values_.contains(key); }
  std::string get_string(const std::string& key, const std::string& fallback = {}) const;
  int get_int(const std::string& key, int fallback = 0) const;
  double get_double(const std::string& key, double fallback = 0.0) const;
  bool get_bool(const std::string& key, bool fallback = false) const;
  const nlohmann::json& values() const { return values_; }

 private:
  template <class T>
  T unusable(const std::string& key, T fallback, const std::string& why = "is not usable") const;
  // The value when it lies in the key's range (or the key has none), else the default.
  template <class T>
  T in_range(const std::string& key, T value, T fallback) const;

  nlohmann::json values_ = nlohmann::json::object();
  std::uint64_t version_ = 0;
  std::map<std::string, std::pair<double, double>> ranges_;
  Log* log_ = nullptr;
  mutable std::set<std::string> warned_;
};

}  // namespace engine
