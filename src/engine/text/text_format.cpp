/*
 * Fills placeholders in patterns and turns numbers into text by working on decimal digits instead
 * of binary values. format cuts a placeholder into index, width and spec, FormatArg::text picks
 * the route by the argument's type, and number_text maps the spec to format_fixed, format_grouped
 * or format_at_most. Those three share the same steps: to_decimal splits the value into digits,
 * round_to rounds them, and the sign is decided after that, so a value rounded to zero shows none.
 */
#include "engine/text/text_format.h"

#include <charconv>
#include <cmath>

#include "engine/text/text_parse.h"

namespace engine {
namespace {

// A finite value as sign, integer digits and fraction digits, from its shortest text.
struct Decimal {
  bool negative = false;
  std::string whole;  // no leading zeros; empty for values below one
  std::string fraction;
};

// Splits the value's shortest scientific text at its exponent: 1234.5 is "1.2345e+03", so the
// digits "12345" and exponent 3 give whole "1234" and fraction "5". Zero, NaN and infinity all
// give an empty Decimal, so callers must sort out the last two first.
Decimal to_decimal(double value) {
  Decimal d;
  if (value == 0.0 || !std::isfinite(value)) return d;
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
  if (sci.front() == '-') {
    d.negative = true;
    sci.remove_prefix(1);
  }
  const std::size_t e = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e)) {
    if (c != '.') digits.push_back(c);
  }
  int exponent = 0;
  std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);
  if (exponent >= 0) {
    const auto n = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= n) {
      // 1200 has the digits "12" and needs four, so two zeros are added.
      d.whole = digits + std::string(n - digits.size(), '0');
    } else {
      d.whole = digits.substr(0, n);
      d.fraction = digits.substr(n);
    }
  } else {
    // 0.05 is "5e-02": one zero goes before the 5, giving the fraction "05".
    d.fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  return d;
}

// Rounds to `decimals` fraction digits, half away from zero.
void round_to(Decimal& d, int decimals) {
  // Works on the digits without the sign, hence away from zero. 1.005 with two decimals has the
  // fraction "005"; the third digit is 5, so "100" becomes "101" and is cut into "1" and "01". A
  // short fraction is padded with zeros to the wanted length.
  const auto keep = static_cast<std::size_t>(decimals < 0 ? 0 : decimals);
  if (d.fraction.size() <= keep) {
    d.fraction.append(keep - d.fraction.size(), '0');
    return;
  }
  const bool up = d.fraction[keep] >= '5';
  d.fraction.resize(keep);
  if (!up) return;
  std::string all = d.whole + d.fraction;
  int i = static_cast<int>(all.size()) - 1;
  for (; i >= 0; --i) {
    if (all[static_cast<std::size_t>(i)] == '9') {
      all[static_cast<std::size_t>(i)] = '0';
    } else {
      ++all[static_cast<std::size_t>(i)];
      break;
    }
  }
  // The carry ran off the front. 9.99 to one decimal turns "99" into "00" and then "100", cut as
  // "10" and "0"; 0.5 to no decimals starts with no digits at all and becomes "1".
  if (i < 0) all.insert(all.begin(), '1');
  const std::size_t whole_len = all.size() - keep;
  d.whole = all.substr(0, whole_len);
  d.fraction = all.substr(whole_len);
}

bool all_zero(const std::string& s) { return s.find_first_not_of('0') == std::string::npos; }

std::string strip_leading_zeros(std::string s) {
  const std::size_t nz = s.find_first_not_of('0');
  return nz == std::string::npos ? std::string() : s.substr(nz);
}

std::string group_thousands(const std::string& whole) {
  std::string out;
  const std::size_t n = whole.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A comma goes where a multiple of three digits is left: "1234567" gets one before the 2 and
    // one before the 5.
    if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
    out.push_back(whole[i]);
  }
  return out;
}

std::string special_text(double value) { return double_to_text(value); }

// Reads a non-negative decimal count; -1 when the text is not one.
int read_count(std::string_view s) {
  if (s.empty() || s.size() > 2) return -1;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

std::string number_text(double value, std::string_view spec) {
  if (spec.empty()) return double_to_text(value);
  const char kind = spec.front();
  if (kind == 'F' || kind == 'f' || kind == 'N' || kind == 'n') {
    // A bare "F" or "N" means two decimals.
    const int decimals = spec.size() == 1 ? 2 : read_count(spec.substr(1));
    if (decimals < 0) return double_to_text(value);
    return kind == 'F' || kind == 'f' ? format_fixed(value, decimals) : format_grouped(value, decimals);
  }
  // "#.#", "#.##", "0.#", "#", "0": an integer part of '#' or '0', optional '.' and '#'s.
  if (kind == '#' || kind == '0') {
    const std::size_t point = spec.find('.');
    const std::string_view whole = spec.substr(0, point);
    const std::string_view frac = point == std::string_view::npos ? std::string_view() : spec.substr(point + 1);
    // Specs such as "##", "0." and "0.0" don't fit and fall through to the default text.
    if (whole.size() == 1 && frac.find_first_not_of('#') == std::string_view::npos &&
        (point == std::string_view::npos || !frac.empty())) {
      return format_at_most(value, static_cast<int>(frac.size()), whole == "0");
    }
  }
  return double_to_text(value);
}

}  // namespace

std::string format_fixed(double value, int decimals) {
  if (!std::isfinite(value)) return special_text(value);
  Decimal d = to_decimal(value);
  round_to(d, decimals);
  std::string out;
  // -0.04 to one decimal leaves only zeros and prints "0.0" without a sign; an empty part counts
  // as zero too.
  if (d.negative && !(all_zero(d.whole) && all_zero(d.fraction))) out.push_back('-');
  out += d.whole.empty() ? "0" : d.whole;
  if (!d.fraction.empty()) out += "." + d.fraction;
  return out;
}

std::string format_grouped(double value, int decimals) {
  if (!std::isfinite(value)) return special_text(value);
  Decimal d = to_decimal(value);
  round_to(d, decimals);
  std::string out;
  if (d.negative && !(all_zero(d.whole) && all_zero(d.fraction))) out.push_back('-');
  out += d.whole.empty() ? "0" : group_thousands(d.whole);
  if (!d.fraction.empty()) out += "." + d.fraction;
  return out;
}

std::string format_at_most(double value, int max_decimals, bool leading_zero) {
  if (!std::isfinite(value)) return special_text(value);
  Decimal d = to_decimal(value);
  round_to(d, max_decimals);
  while (!d.fraction.empty() && d.fraction.back() == '0') d.fraction.pop_back();
  std::string whole = strip_leading_zeros(d.whole);
  // Returning here also drops the sign of a value that rounded to zero.
  if (whole.empty() && d.fraction.empty()) return leading_zero ? "0" : "";
  std::string out;
  if (d.negative) out.push_back('-');
  out += whole.empty() && leading_zero ? "0" : whole;
  if (!d.fraction.empty()) out += "." + d.fraction;
  return out;
}

std::string FormatArg::text(std::string_view spec) const {
  if (const auto* s = std::get_if<std::string>(&value_)) return *s;
  if (const auto* i = std::get_if<std::int64_t>(&value_)) {
    // Without a spec the integer isn't sent through double, which holds every whole number exactly
    // only up to 2^53.
    if (spec.empty()) return int_to_text(*i);
    return number_text(static_cast<double>(*i), spec);
  }
  return number_text(std::get<double>(value_), spec);
}

std::string format(std::string_view pattern, const std::vector<FormatArg>& args) {
  std::string out;
  out.reserve(pattern.size() + 16 * args.size());
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '}') {
      out.push_back('}');
      i += i + 1 < pattern.size() && pattern[i + 1] == '}' ? 2 : 1;
      continue;
    }
    if (c != '{') {
      out.push_back(c);
      ++i;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out.push_back('{');
      i += 2;
      continue;
    }
    const std::size_t close = pattern.find('}', i + 1);
    if (close == std::string_view::npos) {
      out.append(pattern.substr(i));
      break;
    }
    const std::string_view inner = pattern.substr(i + 1, close - i - 1);
    // "{0,-8:F1}" gives the head "0,-8" and the spec "F1". The colon is looked for first, so a
    // comma inside a spec isn't taken for a width.
    const std::size_t colon = inner.find(':');
    const std::string_view head = inner.substr(0, colon);
    const std::string_view spec = colon == std::string_view::npos ? std::string_view() : inner.substr(colon + 1);
    const std::size_t comma = head.find(',');
    const std::string_view index_text = head.substr(0, comma);
    const auto index = parse_int32(index_text);
    std::optional<std::int32_t> width = 0;
    if (comma != std::string_view::npos) width = parse_int32(head.substr(comma + 1));
    // parse_int32 also takes spaces and signs, so the digits-only test is what refuses "{ 0 }" and
    // "{+0}".
    const bool index_ok = index && *index >= 0 && static_cast<std::size_t>(*index) < args.size() &&
                          index_text.find_first_not_of("0123456789") == std::string_view::npos;
    // The limit of 1000 bounds the padding one placeholder can add, and means that negating width
    // below can't overflow.
    if (!index_ok || !width || *width > 1000 || *width < -1000) {
      out.append(pattern.substr(i, close - i + 1));  // left as written
      i = close + 1;
      continue;
    }
    std::string piece = args[static_cast<std::size_t>(*index)].text(spec);
    const std::size_t w = static_cast<std::size_t>(*width < 0 ? -*width : *width);
    if (piece.size() < w) {
      if (*width > 0) {
        piece.insert(0, w - piece.size(), ' ');
      } else {
        piece.append(w - piece.size(), ' ');
      }
    }
    out += piece;
    i = close + 1;
  }
  return out;
}

std::string format(std::string_view pattern, std::initializer_list<FormatArg> args) {
  return format(pattern, std::vector<FormatArg>(args));
}

}  // namespace engine
