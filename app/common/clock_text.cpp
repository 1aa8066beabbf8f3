/*
 * Turns text arguments into seconds, counts and UTC offsets, giving nullopt rather than a partly
 * read value. Each number must be read by from_chars to its very end, so trailing text is refused.
 */
#include "common/clock_text.h"

#include <charconv>
#include <cmath>

namespace app {

std::optional<double> parse_seconds(std::string_view text, double max) {
  // Digits and one point only: no sign, exponent, "nan" or "inf".
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos) return std::nullopt;
  double v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // "1.2.3" passes the character check, but from_chars stops at the second point and leaves p
  // short of the end.
  if (ec != std::errc() || p != text.data() + text.size() || !std::isfinite(v) || v < 0 || v > max) return std::nullopt;
  return v;
}

std::optional<std::uint64_t> parse_count(std::string_view text, std::uint64_t max) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  std::uint64_t v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // Too many digits for 64 bits set ec, so an overflow is refused even with the highest `max`.
  if (ec != std::errc() || p != text.data() + text.size() || v > max) return std::nullopt;
  return v;
}

std::optional<int> parse_utc_offset(std::string_view t) {
  if (t.empty() || (t[0] != '+' && t[0] != '-')) return std::nullopt;
  const int sign = t[0] == '-' ? -1 : 1;
  t.remove_prefix(1);
  // One sign, then digits ("--5:00" is no offset).
  if (t.empty() || t[0] < '0' || t[0] > '9') return std::nullopt;
  int h = 0, m = 0;
  const auto colon = t.find(':');
  auto hs = t.substr(0, colon);
  auto [p, ec] = std::from_chars(hs.data(), hs.data() + hs.size(), h);
  if (ec != std::errc() || p != hs.data() + hs.size() || h > 14) return std::nullopt;
  if (colon != std::string_view::npos) {
    auto ms = t.substr(colon + 1);
    if (ms.size() != 2 || ms.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    auto [p2, ec2] = std::from_chars(ms.data(), ms.data() + ms.size(), m);
    if (ec2 != std::errc() || p2 != ms.data() + ms.size() || ms.size() != 2 || m > 59) return std::nullopt;
  }
  // The sign covers both parts: "-2:59" gives -(120 + 59) = -179, and "-0:30" keeps its minus,
  // which an hour of 0 would lose.
  return sign * (h * 60 + m);
}

}  // namespace app
