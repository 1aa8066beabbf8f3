/*
 * Checks a JSON text against its size and nesting limits and only then hands it to the parser.
 * Both public readers go through one template that differs just in the JSON type, so they refuse
 * the same texts with the same reasons. Failure shows as a discarded value together with a filled
 * problem text.
 */
#include "engine/storage/json_read.h"

namespace engine {

// A single pass with no recursion, so deep input costs no stack. `[{"a":"]"}]` gives 2, as the
// bracket in the string is passed over. With stop_after 2, "[[[[" returns 3 at the third bracket.
// Unmatched closing brackets cannot take the depth below zero; judging validity is left to the
// parser.
int json_nesting_depth(std::string_view text, int stop_after) {
  int depth = 0, deepest = 0;
  bool in_string = false, escaped = false;
  for (const char c : text) {
    if (in_string) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') in_string = false;
      continue;
    }
    if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest && (deepest = depth) > stop_after) return deepest;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

namespace {

template <class Json>
Json parse_within(std::string_view text, const JsonLimits& limits, std::string& problem) {
  // The cheap size test comes first and bounds the work of the scan and the parse. A text of
  // exactly max_bytes passes.
  if (text.size() > limits.max_bytes) {
    problem = "larger than " + std::to_string(limits.max_bytes) + " bytes";
    return Json(Json::value_t::discarded);
  }
  if (json_nesting_depth(text, limits.max_depth) > limits.max_depth) {
    problem = "nested deeper than " + std::to_string(limits.max_depth) + " levels";
    return Json(Json::value_t::discarded);
  }
  // The false turns exceptions off: a syntax error yields a discarded value. JsonRead::ok() looks
  // at the problem text alone, so every failing path has to set one.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) problem = "not JSON";
  return j;
}

}  // namespace

JsonRead read_json(std::string_view text, const JsonLimits& limits) {
  JsonRead r;
  r.json = parse_within<nlohmann::json>(text, limits, r.problem);
  return r;
}

nlohmann::ordered_json read_ordered_json(std::string_view text, const JsonLimits& limits, std::string* problem) {
  std::string why;
  auto j = parse_within<nlohmann::ordered_json>(text, limits, why);
  // Assigned on success too, which clears a text left from an earlier call.
  if (problem) *problem = why;
  return j;
}

}  // namespace engine
