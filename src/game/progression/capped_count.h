#pragma once
// Adding to a quest or report count: the sum is taken in 64 bits and clamped to [0, max], so a
// count saturates at its goal and never wraps, whatever the value added.
#include <algorithm>
#include <cstdint>

namespace pawspa {

inline std::int32_t add_capped(std::int32_t count, std::int64_t value, std::int32_t max) {
  const std::int64_t sum = static_cast<std::int64_t>(count) + value;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::max<std::int32_t>(max, 0)));
}

}  // namespace pawspa
