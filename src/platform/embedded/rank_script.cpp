#include "platform/embedded/rank_script.h"

#include <cmath>
#include <limits>

namespace platform {

RankHonor rank_honor_of(const nlohmann::json& arguments) {
  if (!arguments.is_object()) return {std::nullopt, "the arguments are not an object"};
  const auto it = arguments.find("Honor");
  if (it == arguments.end()) return {std::nullopt, "no Honor given"};
  if (!it->is_number()) return {std::nullopt, "Honor is not a number"};
  constexpr double kMax = std::numeric_limits<int>::max();
  if (it->is_number_unsigned()) {
    const auto v = it->get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(kMax)) return {std::nullopt, "Honor is beyond the 32-bit range"};
    return {static_cast<int>(v), {}};
  }
  if (it->is_number_integer()) {
    const auto v = it->get<std::int64_t>();
    if (v < 0) return {std::nullopt, "Honor is negative"};
    if (v > static_cast<std::int64_t>(kMax)) return {std::nullopt, "Honor is beyond the 32-bit range"};
    return {static_cast<int>(v), {}};
  }
  const double v = it->get<double>();
  if (!std::isfinite(v) || v != std::trunc(v)) return {std::nullopt, "Honor is not a whole number"};
  if (v < 0) return {std::nullopt, "Honor is negative"};
  if (v > kMax) return {std::nullopt, "Honor is beyond the 32-bit range"};
  return {static_cast<int>(v), {}};
}

}  // namespace platform
