#pragma once
// Stored preferences: ints, floats and texts by key, kept in one JSON file in the user folder.
// Changes are written at the end of the frame (and by save()) the way the save files are: a
// flushed temporary file, the previous file kept as "<name>.bak", a rename, a folder flush.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/log_throttle.h"

namespace engine {

class Log;

class Preferences {
 public:
  Preferences() = default;
  // How the last open() went.
  enum class Source {
    file,     // the file opened
    backup,   // the file was missing or unreadable; its backup opened
    none,     // neither exists: a first start
    lost,     // a file or backup existed but neither opened: the values are gone
  };

  // Loads the file, else its backup; an unreadable file is logged and kept aside under a new name.
  void open(const std::filesystem::path& file, Log* log = nullptr);
  Source source() const { return source_; }

  int get_int(const std::string& key, int fallback = 0) const;
  float get_float(const std::string& key, float fallback = 0.0f) const;
  std::string get_string(const std::string& key, const std::string& fallback = {}) const;
  void set_int(const std::string& key, int value);
  void set_float(const std::string& key, float value);
  void set_string(const std::string& key, const std::string& value);
  bool has_key(const std::string& key) const { return values_.contains(key); }
  void delete_key(const std::string& key);
  void delete_all();

  // Writes when something changed since the last write. Returns false when the write failed.
  // Given the time (the world's frames), a write that keeps failing is logged once a minute.
  bool save(std::optional<double> now = std::nullopt);
  bool dirty() const { return dirty_; }
  const nlohmann::json& values() const { return values_; }

 private:
  std::filesystem::path file_;
  Log* log_ = nullptr;
  nlohmann::json values_ = nlohmann::json::object();
  bool dirty_ = false;
  Source source_ = Source::none;
  LogThrottle failure_log_{60};
};

}  // namespace engine
