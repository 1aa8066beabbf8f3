#include "engine/storage/settings.h"

#include "engine/storage/files.h"
#include "engine/core/log.h"

namespace engine {

bool Settings::merge_file(const std::filesystem::path& path, Log* log) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return true;
  auto text = read_file(path);
  nlohmann::json j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!j.is_object()) {
    if (log) log->warning("settings file " + path.string() + " is not a JSON object; ignored");
    return false;
  }
  merge(j);
  return true;
}

void Settings::merge(const nlohmann::json& object) {
  if (!object.is_object()) return;
  for (auto it = object.begin(); it != object.end(); ++it) values_[it.key()] = it.value();
}

bool Settings::set_from_text(std::string_view assignment) {
  const auto eq = assignment.find('=');
  if (eq == std::string_view::npos || eq == 0) return false;
  const std::string key(assignment.substr(0, eq));
  const std::string text(assignment.substr(eq + 1));
  nlohmann::json v = nlohmann::json::parse(text, nullptr, false);
  values_[key] = v.is_discarded() ? nlohmann::json(text) : v;
  return true;
}

std::string Settings::get_string(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (it->is_string()) return it->get<std::string>();
  return it->dump();
}

int Settings::get_int(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (it->is_number_integer()) return it->get<int>();
  if (it->is_number()) return static_cast<int>(it->get<double>());
  if (it->is_boolean()) return it->get<bool>() ? 1 : 0;
  if (it->is_string()) {
    try {
      return std::stoi(it->get<std::string>());
    } catch (...) {
    }
  }
  return fallback;
}

double Settings::get_double(const std::string& key, double fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (it->is_number()) return it->get<double>();
  if (it->is_string()) {
    try {
      return std::stod(it->get<std::string>());
    } catch (...) {
    }
  }
  return fallback;
}

bool Settings::get_bool(const std::string& key, bool fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (it->is_boolean()) return it->get<bool>();
  if (it->is_number()) return it->get<double>() != 0;
  if (it->is_string()) {
    const auto s = it->get<std::string>();
    if (s == "true" || s == "1" || s == "yes") return true;
    if (s == "false" || s == "0" || s == "no") return false;
  }
  return fallback;
}

}  // namespace engine
