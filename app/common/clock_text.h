#pragma once
// Reading the driver's clock arguments.
#include <optional>
#include <string_view>

namespace app {

// A plain non-negative decimal number ("780", "0.5").
std::optional<double> parse_seconds(std::string_view text);
// "+9:00", "-2:59", "+3" as minutes.
std::optional<int> parse_utc_offset(std::string_view text);

}  // namespace app
