/*
 * Writes dates as two fixed texts and reads them back. Each parser moves a Reader from left to
 * right over the text, fills a CivilTime and hands it to DateTime::from_civil at the end. The
 * Reader checks only shape, such as how many digits a field has, so a month of 13 gets as far as
 * from_civil, whose false result becomes nullopt. parse_general takes many spellings, parse_iso
 * exactly one.
 */
#include "engine/text/datetime_format.h"

#include <cstdio>

namespace engine {
namespace {

bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A small cursor over the text being read.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}
  bool done() const { return pos_ >= text_.size(); }
  // The '\0' at the end makes eat fail there by itself, as long as it isn't asked for '\0'.
  char peek() const { return done() ? '\0' : text_[pos_]; }
  void skip_spaces() {
    while (!done() && is_space(text_[pos_])) ++pos_;
  }
  bool eat(char c) {
    if (peek() != c) return false;
    ++pos_;
    return true;
  }
  // Reads min..max digits; returns the number of digits read (0 when fewer than min).
  int digits(int min, int max, int& value) {
    const std::size_t start = pos_;
    long v = 0;
    while (!done() && is_digit(text_[pos_]) && static_cast<int>(pos_ - start) < max) {
      v = v * 10 + (text_[pos_] - '0');
      ++pos_;
    }
    const int n = static_cast<int>(pos_ - start);
    // A longer run of digits is refused, not cut: with max 2, "123" gives 0, the cursor goes back
    // and value is untouched.
    if (n < min || (!done() && is_digit(text_[pos_]))) {
      pos_ = start;
      return 0;
    }
    value = static_cast<int>(v);
    return n;
  }
  // Reads "am"/"pm" (any case); returns 'a', 'p' or 0.
  char designator() {
    if (text_.size() - pos_ < 2) return 0;
    const char a = lower(text_[pos_]);
    const char m = lower(text_[pos_ + 1]);
    if ((a != 'a' && a != 'p') || m != 'm') return 0;
    pos_ += 2;
    return a;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::string format_general(DateTime t) {
  const CivilTime c = t.civil();
  // Hour 0 gives 12, 12 stays 12 and 13 gives 1.
  const int h12 = c.hour % 12 == 0 ? 12 : c.hour % 12;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", c.month, c.day, c.year, h12, c.minute, c.second,
                c.hour < 12 ? "AM" : "PM");
  return buf;
}

std::string format_iso(DateTime t) {
  const CivilTime c = t.civil();
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute, c.second);
  return buf;
}

std::optional<DateTime> parse_general(std::string_view text) {
  Reader r(text);
  CivilTime c;
  r.skip_spaces();

  // Date: month first with '/', or year first with '-' or '/'.
  int a = 0;
  const int na = r.digits(1, 4, a);
  if (na == 0) return std::nullopt;
  // Four digits mean the year comes first, one or two mean a month, and three fit neither.
  if (na == 4) {
    c.year = a;
    const char sep = r.peek();
    if (sep != '-' && sep != '/') return std::nullopt;
    r.eat(sep);
    // The second separator must equal the first, so "2024-3/5" is refused.
    if (!r.digits(1, 2, c.month) || !r.eat(sep) || !r.digits(1, 2, c.day)) return std::nullopt;
  } else if (na <= 2) {
    c.month = a;
    if (!r.eat('/') || !r.digits(1, 2, c.day) || !r.eat('/') || r.digits(4, 4, c.year) != 4) return std::nullopt;
  } else {
    return std::nullopt;
  }

  // Optional time.
  const bool had_space = !r.done() && is_space(r.peek());
  r.skip_spaces();
  // A 'T' counts only right after the date; after a space it is left in place and the hour then
  // fails to read.
  const bool t_sep = !had_space && r.eat('T');
  if (!r.done()) {
    if (!had_space && !t_sep) return std::nullopt;
    if (!r.digits(1, 2, c.hour) || !r.eat(':') || !r.digits(2, 2, c.minute)) return std::nullopt;
    if (r.eat(':')) {
      if (!r.digits(2, 2, c.second)) return std::nullopt;
      if (r.eat('.')) {
        int frac = 0;
        const int n = r.digits(1, 7, frac);
        if (n == 0) return std::nullopt;
        // ".5" is read as 5 with n = 1 and grows to 500; ".1234567" shrinks from 1234567 to 123.
        for (int i = n; i < 3; ++i) frac *= 10;
        for (int i = n; i > 3; --i) frac /= 10;
        c.millisecond = frac;
      }
    }
    r.skip_spaces();
    if (const char d = r.designator()) {
      if (c.hour > 12) return std::nullopt;
      // 12 AM becomes hour 0, 12 PM stays 12 and 1 PM becomes 13.
      if (d == 'a') {
        if (c.hour == 12) c.hour = 0;
      } else if (c.hour != 12) {
        c.hour += 12;
      }
      r.skip_spaces();
    }
    // The 'Z' is accepted and dropped; the time isn't shifted.
    if (r.eat('Z')) r.skip_spaces();
  }
  if (!r.done()) return std::nullopt;

  DateTime out;
  if (!DateTime::from_civil(c, out)) return std::nullopt;
  return out;
}

std::optional<DateTime> parse_iso(std::string_view text) {
  if (text.size() != 19) return std::nullopt;
  Reader r(text);
  CivilTime c;
  if (r.digits(4, 4, c.year) != 4 || !r.eat('-') || r.digits(2, 2, c.month) != 2 || !r.eat('-') ||
      r.digits(2, 2, c.day) != 2 || !r.eat(' ') || r.digits(2, 2, c.hour) != 2 || !r.eat(':') ||
      r.digits(2, 2, c.minute) != 2 || !r.eat(':') || r.digits(2, 2, c.second) != 2 || !r.done()) {
    return std::nullopt;
  }
  DateTime out;
  if (!DateTime::from_civil(c, out)) return std::nullopt;
  return out;
}

}  // namespace engine
