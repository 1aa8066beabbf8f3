#pragma once
// Shipped resources by path relative to the data folder. Paths carry no extension (".json" is
// added for text) and every folder and file name is matched without regard to case, so
// "00_Json/..." and "00_JSON/..." find the same folder. A missing resource gives nothing and a
// log line, never an exception.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Log;

class Resources {
 public:
  explicit Resources(std::filesystem::path data_dir = {}, Log* log = nullptr)
      : data_dir_(std::move(data_dir)), log_(log) {}
  void set_data_dir(std::filesystem::path dir);
  void set_log(Log* log) { log_ = log; }
  const std::filesystem::path& data_dir() const { return data_dir_; }

  // Finds the file for a resource path with the given extension (".json", ".png", or "" for
  // the path as written).
  std::optional<std::filesystem::path> resolve(std::string_view resource, std::string_view extension = ".json") const;
  bool exists(std::string_view resource, std::string_view extension = ".json") const {
    return resolve(resource, extension).has_value();
  }
  // The text of a ".json" resource (or another extension); logs once per missing path.
  std::optional<std::string> load_text(std::string_view resource, std::string_view extension = ".json") const;

 private:
  std::optional<std::filesystem::path> find_entry(const std::filesystem::path& folder, std::string_view name) const;

  std::filesystem::path data_dir_;
  Log* log_ = nullptr;
  mutable std::map<std::string, std::optional<std::filesystem::path>> cache_;
};

}  // namespace engine
