#pragma once
// The one way the game reads JSON: every file kind has a size limit, and every document a
// nesting limit that is checked before parsing, so that no parse, copy, dump or destructor
// ever recurses deeper than a few hundred levels. A text past a limit counts as unreadable and
// takes its file's usual fallback.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

struct JsonLimits {
  std::size_t max_bytes;
  int max_depth = 256;

  // Per kind of file.
  static constexpr JsonLimits preferences() { return {1u << 20}; }
  static constexpr JsonLimits settings() { return {1u << 20}; }
  static constexpr JsonLimits options() { return {64u << 10}; }
  static constexpr JsonLimits save_table() { return {16u << 20}; }
  // A whole saved game in one document (the cloud copy).
  static constexpr JsonLimits cloud_copy() { return {16u << 20}; }
  static constexpr JsonLimits backend_store() { return {32u << 20}; }
  static constexpr JsonLimits shipped_data() { return {32u << 20}; }
  // A single value (a setting on the command line, a stored backend value).
  static constexpr JsonLimits value() { return {1u << 20}; }
};

struct JsonRead {
  nlohmann::json json;  // discarded when the text could not be read
  std::string problem;  // why not ("not JSON", "nested deeper than 256 levels", ...)
  bool ok() const { return problem.empty(); }
};

// The deepest nesting of arrays and objects in `text`, counting no further than `stop_after`
// (strings are skipped, so brackets inside them do not count).
int json_nesting_depth(std::string_view text, int stop_after);

JsonRead read_json(std::string_view text, const JsonLimits& limits);
// As read_json, for order-keeping JSON (a tool that prints a file as it stands).
nlohmann::ordered_json read_ordered_json(std::string_view text, const JsonLimits& limits, std::string* problem = nullptr);

}  // namespace engine
