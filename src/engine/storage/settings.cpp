/*
 * Keeps settings in one JSON object, values_, and hands them out as the type the caller asks for.
 * Later merges and single assignments replace earlier values key by key, so the order of the calls
 * decides which source wins. The numeric getters convert first, then pass the result through
 * in_range; a value that fails either step ends in unusable, which gives the fallback.
 */
#include "engine/storage/settings.h"

#include "engine/storage/json_read.h"
#include "engine/storage/files.h"
#include "engine/core/log.h"
#include "engine/text/text_parse.h"
#include "engine/text/utf8.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <optional>

namespace engine {

bool Settings::merge_file(const std::filesystem::path& path, Log* log) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return true;
  auto text = read_file(path);
  nlohmann::json j = text ? engine::read_json(*text, engine::JsonLimits::settings()).json : nlohmann::json();
  if (!j.is_object()) {
    if (log) log->warning("settings file " + path.string() + " is not a JSON object; ignored");
    return false;
  }
  merge(j);
  return true;
}

void Settings::merge(const nlohmann::json& object) {
  if (!object.is_object()) return;
  // Only the top level is merged: a nested object replaces the old one whole, and keys it lacks
  // are lost.
  for (auto it = object.begin(); it != object.end(); ++it) values_[it.key()] = it.value();
  ++version_;
}

bool Settings::set_from_text(std::string_view assignment) {
  const auto eq = assignment.find('=');
  if (eq == std::string_view::npos || eq == 0) return false;
  const std::string key(assignment.substr(0, eq));
  const std::string text(assignment.substr(eq + 1));
  // Settings reach JSON texts (records, dumps): bytes that are not UTF-8 never get in.
  if (!utf8::valid(assignment)) {
    if (log_)
      log_->warning("setting " + utf8::with_replacements(key) +
                    " is not UTF-8 text; it is ignored and its default is used");
    // True means the assignment had the right shape, not that it was stored.
    return true;
  }
  nlohmann::json v = engine::read_json(text, engine::JsonLimits::value()).json;
  // "volume=5" stores the number 5, while "name=Bob" is no JSON and stores the text "Bob".
  values_[key] = v.is_discarded() ? nlohmann::json(text) : v;
  ++version_;
  return true;
}

std::string Settings::get_string(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (it->is_string()) return it->get<std::string>();
  return it->dump();
}

// The key must be present in values_, since at() throws otherwise; the getters look it up first.
// The key goes into warned_ only when a log is set, so a getter called before set_log doesn't use
// up the one warning.
template <class T>
T Settings::unusable(const std::string& key, T fallback, const std::string& why) const {
  if (log_ && warned_.insert(key).second)
    log_->warning("setting " + key + " = " + values_.at(key).dump() + " " + why + "; the default " +
                  double_to_text(static_cast<double>(fallback)) + " is used");
  return fallback;
}

// Both bounds are allowed. The fallback itself isn't checked against the range.
template <class T>
T Settings::in_range(const std::string& key, T value, T fallback) const {
  const auto range = ranges_.find(key);
  if (range == ranges_.end()) return value;
  const auto [min, max] = range->second;
  if (value >= min && value <= max) return value;
  return unusable(key, fallback, "is outside its range " + double_to_text(min) + " to " + double_to_text(max));
}

namespace {

// A finite real within the int range, truncated; none for anything else.
std::optional<int> int_of(double v) {
  // Checked before the cast, as converting a double outside the int range is undefined. 2.9 gives
  // 2 and -2.9 gives -2.
  if (!std::isfinite(v) || v < static_cast<double>(INT_MIN) || v > static_cast<double>(INT_MAX)) return std::nullopt;
  return static_cast<int>(v);
}

std::optional<double> double_of_text(const std::string& text) {
  double v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  // The end check refuses "12px"; the finite check refuses "inf" and "nan", which from_chars reads
  // as numbers.
  if (ec != std::errc() || p != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

int Settings::get_int(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  std::optional<int> v;
  // is_number_integer is also true for unsigned values, so these come first; one above the int64
  // range would otherwise turn negative.
  if (it->is_number_unsigned()) {
    if (it->get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)) v = static_cast<int>(it->get<std::uint64_t>());
  } else if (it->is_number_integer()) {
    const auto n = it->get<std::int64_t>();
    if (n >= INT_MIN && n <= INT_MAX) v = static_cast<int>(n);
  } else if (it->is_number()) {
    v = int_of(it->get<double>());
  } else if (it->is_boolean()) {
    v = it->get<bool>() ? 1 : 0;
  } else if (it->is_string()) {
    if (auto d = double_of_text(it->get<std::string>())) v = int_of(*d);
  }
  return v ? in_range(key, *v, fallback) : unusable(key, fallback);
}

double Settings::get_double(const std::string& key, double fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  std::optional<double> v;
  if (it->is_number() && std::isfinite(it->get<double>())) v = it->get<double>();
  else if (it->is_string()) v = double_of_text(it->get<std::string>());
  return v ? in_range(key, *v, fallback) : unusable(key, fallback);
}

bool Settings::get_bool(const std::string& key, bool fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (it->is_boolean()) return it->get<bool>();
  if (it->is_number()) return it->get<double>() != 0;
  if (it->is_string()) {
    const auto s = it->get<std::string>();
    // The words are case-sensitive: "Yes" matches neither line and gives the fallback, without a
    // warning.
    if (s == "true" || s == "1" || s == "yes") return true;
    if (s == "false" || s == "0" || s == "no") return false;
  }
  return fallback;
}

}  // namespace engine
