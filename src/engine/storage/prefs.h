#pragma once
// Stored preferences: ints, floats and texts by key, kept in one JSON file in the user folder.
// Changes are written at the end of the frame (and by save()) through an atomic replace.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class Log;

class Preferences {
 public:
  Preferences() = default;
  // Loads the file; a missing file starts empty, an unreadable one is logged and kept aside.
  void open(const std::filesystem::path& file, Log* log = nullptr);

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
  bool save();
  bool dirty() const { return dirty_; }
  const nlohmann::json& values() const { return values_; }

 private:
  std::filesystem::path file_;
  Log* log_ = nullptr;
  nlohmann::json values_ = nlohmann::json::object();
  bool dirty_ = false;
};

}  // namespace engine
