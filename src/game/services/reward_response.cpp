/*
 * Turns a reply body into a record in two stages: the outer shape is checked first and can refuse
 * the whole text, then lenient readers take the members one by one, so an odd member does not cost
 * the rest.
 */
#include "game/services/reward_response.h"

#include <cmath>
#include <limits>

#include "engine/storage/json_read.h"

namespace pawspa::Quobrix::Http {

namespace {

std::string text_field(const nlohmann::json& o, const char* key) {
  auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A float is accepted when its value is whole: 5.0 gives 5, while 2.5 and the string "5" give
// none.
std::optional<long long> whole_number(const nlohmann::json& o, const char* key) {
  auto it = o.find(key);
  if (it == o.end()) return std::nullopt;
  if (it->is_number_integer()) {
    // The library counts unsigned values as integers too, so one too big for long long is clamped:
    // 9223372036854775808 becomes 9223372036854775807 instead of turning negative.
    if (it->is_number_unsigned() && it->get<unsigned long long>() > static_cast<unsigned long long>(
                                        std::numeric_limits<long long>::max()))
      return std::numeric_limits<long long>::max();
    return it->get<long long>();
  }
  if (it->is_number_float()) {
    const double d = it->get<double>();
    // The bound stays below 2^63, about 9.22e18, beyond which the cast would be undefined.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9e18) return static_cast<long long>(d);
  }
  return std::nullopt;
}

}  // namespace

std::optional<RewardResponse> RewardResponseParser::ParseData(const std::string& text) {
  if (text.empty() || text.size() > kMaxText) return std::nullopt;
  auto parsed = engine::read_json(text, engine::JsonLimits{kMaxText, 32});
  if (!parsed.ok() || !parsed.json.is_object()) return std::nullopt;
  const nlohmann::json& j = parsed.json;
  auto bundles = j.find("bundles");
  if (bundles == j.end() || !bundles->is_array()) return std::nullopt;
  RewardResponse r;
  // A value that is absent, not whole or outside int leaves success at 0 instead of being
  // truncated.
  if (auto s = whole_number(j, "success"); s && *s >= std::numeric_limits<int>::min() &&
                                           *s <= std::numeric_limits<int>::max())
    r.success = static_cast<int>(*s);
  r.reply = text_field(j, "reply");
  r.message = text_field(j, "message");
  r.game = text_field(j, "game");
  for (const auto& b : *bundles) {
    if (!b.is_object()) continue;
    r.bundles.push_back({text_field(b, "reply"), whole_number(b, "quantity"), text_field(b, "reward_type"),
                         text_field(b, "reward_name")});
  }
  return r;
}

}  // namespace pawspa::Quobrix::Http
