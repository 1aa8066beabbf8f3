/*
 * Writes a time as month/day/year with a 12-hour clock and reads such text back. The parser moves
 * one index through the text with small helpers that step past what they match, and it succeeds
 * only when the whole text is used up and the engine accepts the date.
 */
#include "game/core/time_text.h"

#include <cctype>
#include <charconv>
#include <cstdio>

namespace pawspa {

namespace {

// Reads an unsigned number of 1..max_digits digits at `p`.
bool read_number(std::string_view s, std::size_t& p, int max_digits, int& out) {
  const std::size_t start = p;
  // The cast matters because isdigit is undefined for negative char values. Digits beyond the
  // limit stay unread, so "123/" fails at the slash that must follow.
  while (p < s.size() && p - start < static_cast<std::size_t>(max_digits) && std::isdigit(static_cast<unsigned char>(s[p])))
    ++p;
  if (p == start) return false;
  std::from_chars(s.data() + start, s.data() + p, out);
  return true;
}

bool expect(std::string_view s, std::size_t& p, char c) {
  if (p < s.size() && s[p] == c) {
    ++p;
    return true;
  }
  return false;
}

void skip_spaces(std::string_view s, std::size_t& p) {
  while (p < s.size() && s[p] == ' ') ++p;
}

}  // namespace

std::string general_time_text(engine::DateTime t) {
  const auto c = t.civil();
  // Hours 0 and 12 both show as 12, told apart by AM and PM; 15 shows as 3 PM.
  const int h12 = c.hour % 12 == 0 ? 12 : c.hour % 12;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", c.month, c.day, c.year, h12, c.minute, c.second,
                c.hour < 12 ? "AM" : "PM");
  return buf;
}

std::optional<engine::DateTime> parse_general_time(std::string_view s) {
  std::size_t p = 0;
  skip_spaces(s, p);
  engine::CivilTime c;
  if (!read_number(s, p, 2, c.month) || !expect(s, p, '/') || !read_number(s, p, 2, c.day) || !expect(s, p, '/'))
    return std::nullopt;
  const std::size_t year_start = p;
  // The year needs exactly four digits, so "3/5/24" is refused.
  if (!read_number(s, p, 4, c.year) || p - year_start != 4) return std::nullopt;
  skip_spaces(s, p);
  if (p < s.size()) {
    if (!read_number(s, p, 2, c.hour) || !expect(s, p, ':') || !read_number(s, p, 2, c.minute) ||
        !expect(s, p, ':') || !read_number(s, p, 2, c.second))
      return std::nullopt;
    skip_spaces(s, p);
    if (p < s.size()) {
      const auto rest = s.substr(p, 2);
      const bool am = rest == "AM" || rest == "am", pm = rest == "PM" || rest == "pm";
      if (!am && !pm) return std::nullopt;
      // With a marker the hour may be at most 12; without one it is taken as it stands, so
      // "15:04:05" passes this step and "15:04:05 PM" does not.
      if (c.hour > 12) return std::nullopt;
      if (am && c.hour == 12) c.hour = 0;
      if (pm && c.hour != 12) c.hour += 12;
      p += 2;
      skip_spaces(s, p);
    }
    if (p != s.size()) return std::nullopt;
  }
  engine::DateTime t;
  // The digit limits alone would let month 13 through, so the ranges are left to this conversion.
  if (!engine::DateTime::from_civil(c, t)) return std::nullopt;
  return t;
}

}  // namespace pawspa
