#include "common/clock_text.h"

#include <charconv>
#include <cstdio>

namespace app {

std::optional<double> parse_seconds(std::string_view text) {
  if (text.empty()) return std::nullopt;
  double v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || p != text.data() + text.size() || v < 0 || v > 1e9) return std::nullopt;
  return v;
}

std::optional<int> parse_utc_offset(std::string_view t) {
  if (t.empty() || (t[0] != '+' && t[0] != '-')) return std::nullopt;
  const int sign = t[0] == '-' ? -1 : 1;
  t.remove_prefix(1);
  int h = 0, m = 0;
  const auto colon = t.find(':');
  auto hs = t.substr(0, colon);
  auto [p, ec] = std::from_chars(hs.data(), hs.data() + hs.size(), h);
  if (ec != std::errc() || p != hs.data() + hs.size() || h > 14) return std::nullopt;
  if (colon != std::string_view::npos) {
    auto ms = t.substr(colon + 1);
    auto [p2, ec2] = std::from_chars(ms.data(), ms.data() + ms.size(), m);
    if (ec2 != std::errc() || p2 != ms.data() + ms.size() || ms.size() != 2 || m > 59) return std::nullopt;
  }
  return sign * (h * 60 + m);
}

std::optional<engine::DateTime> parse_clock_text(std::string_view text) {
  // M/d/yyyy h:mm:ss AM|PM
  engine::CivilTime c;
  char ampm[3] = {};
  std::string s(text);
  int consumed = 0;
  if (std::sscanf(s.c_str(), "%d/%d/%d %d:%d:%d %2s%n", &c.month, &c.day, &c.year, &c.hour, &c.minute, &c.second,
                  ampm, &consumed) != 7 ||
      consumed != static_cast<int>(s.size()))
    return std::nullopt;
  const std::string ap(ampm);
  if (c.hour < 1 || c.hour > 12 || (ap != "AM" && ap != "PM")) return std::nullopt;
  if (ap == "AM" && c.hour == 12) c.hour = 0;
  if (ap == "PM" && c.hour != 12) c.hour += 12;
  engine::DateTime t;
  if (!engine::DateTime::from_civil(c, t)) return std::nullopt;
  return t;
}

std::string clock_text(engine::DateTime t) {
  const auto c = t.civil();
  const int h12 = c.hour % 12 == 0 ? 12 : c.hour % 12;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", c.month, c.day, c.year, h12, c.minute, c.second,
                c.hour < 12 ? "AM" : "PM");
  return buf;
}

}  // namespace app
