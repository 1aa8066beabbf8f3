#pragma once
// Reading the driver's clock arguments.
#include <cstdint>
#include <optional>
#include <string_view>

namespace app {

// The longest `wait`, `--seconds` and `clock +S` the driver takes: 30 days of virtual time
// (`frames` takes as many frames at 60 a second).
inline constexpr double kMaxWaitSeconds = 30.0 * 86400.0;
// The largest jump of the device or network clock (`clock +S`, `clock net +S`): 100 years.
inline constexpr double kMaxClockJumpSeconds = 100.0 * 365.0 * 86400.0;

// A plain non-negative finite decimal number ("780", "0.5") no larger than `max`.
std::optional<double> parse_seconds(std::string_view text, double max = kMaxWaitSeconds);
// A whole number from 0 to `max` in decimal digits only ("42").
std::optional<std::uint64_t> parse_count(std::string_view text, std::uint64_t max);
// "+9:00", "-2:59", "+3" as minutes: one sign, then digits.
std::optional<int> parse_utc_offset(std::string_view text);

}  // namespace app
