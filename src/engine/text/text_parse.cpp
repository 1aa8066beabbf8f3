/*
 * Reads numbers from text and JSON values and writes numbers back as text, the same in every
 * locale. The parsers trim white space and then demand that all the rest is one number, giving
 * nothing otherwise instead of a partial result. The JSON readers send strings through the same
 * parsers, so "12" and 12 give the same answer. For finite values double_to_text uses the shortest
 * digits that read back to the same double.
 */
#include "engine/text/text_parse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine {
namespace {

bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The result points into the caller's text and is valid no longer than that text.
std::string_view trim(std::string_view text) {
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  return text;
}

// Power of ten of the leading significant digit of a checked, unsigned number text
// ("120" 2, "0.05" -2, "5e-3" -3). Only its sign matters to the caller.
long decimal_magnitude(std::string_view text) {
  const std::size_t e = text.find_first_of("eE");
  const std::string_view mantissa = text.substr(0, e);
  long exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view ex = text.substr(e + 1);
    const bool neg = !ex.empty() && ex.front() == '-';
    if (!ex.empty() && (ex.front() == '+' || ex.front() == '-')) ex.remove_prefix(1);
    for (char c : ex) {
      exponent = exponent * 10 + (c - '0');
      if (exponent > 1'000'000'000L) break;  // far beyond any double either way
    }
    if (neg) exponent = -exponent;
  }
  const std::size_t point = mantissa.find('.');
  const std::string_view whole = mantissa.substr(0, point);
  const std::size_t first = whole.find_first_not_of('0');
  if (first != std::string_view::npos) return static_cast<long>(whole.size() - first) - 1 + exponent;
  // The exponent is left out on purpose for zero: "0e9" must count as tiny, not as too large.
  if (point == std::string_view::npos) return -1'000'000'000'000L;  // zero
  const std::string_view frac = mantissa.substr(point + 1);
  const std::size_t nz = frac.find_first_not_of('0');
  if (nz == std::string_view::npos) return -1'000'000'000'000L;  // zero
  // In "0.05" the fraction "05" has its first nonzero digit at 1, so -1 - 1 gives -2.
  return -static_cast<long>(nz) - 1 + exponent;
}

// A template because nlohmann::json and ordered_json are separate types. Booleans, null, arrays
// and objects give nothing.
template <class Json>
std::optional<std::int32_t> json_to_int32_impl(const Json& value) {
  if (value.is_string()) return parse_int32(value.template get_ref<const std::string&>());
  // The unsigned test comes first because is_number_integer also holds for unsigned values, and
  // those above the int64 range would turn negative.
  if (value.is_number_unsigned()) {
    const auto v = value.template get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
    return static_cast<std::int32_t>(v);
  }
  if (value.is_number_integer()) {
    const auto v = value.template get<std::int64_t>();
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
      return std::nullopt;
    }
    return static_cast<std::int32_t>(v);
  }
  if (value.is_number_float()) {
    const double v = value.template get<double>();
    // 3.0 passes as 3; 3.5 is refused, not rounded.
    if (!std::isfinite(v) || v != std::trunc(v)) return std::nullopt;
    // Checked before the cast, which is undefined for values outside the int32 range.
    if (v < -2147483648.0 || v > 2147483647.0) return std::nullopt;
    return static_cast<std::int32_t>(v);
  }
  return std::nullopt;
}

template <class Json>
std::optional<double> json_to_double_impl(const Json& value) {
  if (value.is_string()) return parse_double(value.template get_ref<const std::string&>());
  if (value.is_number()) return value.template get<double>();
  return std::nullopt;
}

template <class Json>
std::optional<std::string> json_to_text_impl(const Json& value) {
  if (value.is_string()) return value.template get<std::string>();
  // Goes through uint64 so that values above the int64 range keep their digits.
  if (value.is_number_unsigned()) return std::to_string(value.template get<std::uint64_t>());
  if (value.is_number_integer()) return int_to_text(value.template get<std::int64_t>());
  if (value.is_number_float()) return double_to_text(value.template get<double>());
  return std::nullopt;
}

}  // namespace

std::optional<std::int32_t> parse_int32(std::string_view text) {
  text = trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  std::int64_t magnitude = 0;
  for (char c : text) {
    if (!is_digit(c)) return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    // Stopping past 2147483648 keeps a long run of digits from overflowing the int64. That value
    // itself is let through because "-2147483648" is valid; without the minus the check after the
    // loop refuses it.
    if (magnitude > 2147483648LL) return std::nullopt;
  }
  const std::int64_t v = negative ? -magnitude : magnitude;
  if (v > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(v);
}

std::optional<double> parse_double(std::string_view text) {
  text = trim(text);
  bool negative = false;
  // The sign is taken off here because from_chars doesn't accept a '+'. What follows must be
  // unsigned, so "+-5" fails the shape check.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Check the whole shape first; from_chars alone would also take "inf", "nan" and prefixes.
  std::size_t i = 0;
  std::size_t mantissa_digits = 0;
  while (i < text.size() && is_digit(text[i])) ++i, ++mantissa_digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && is_digit(text[i])) ++i, ++mantissa_digits;
  }
  // ".5" and "5." pass; "." and "e5" have no mantissa digit.
  if (mantissa_digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t exponent_start = i;
    while (i < text.size() && is_digit(text[i])) ++i;
    if (i == exponent_start) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;

  double value = 0.0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value,
                                         std::chars_format::general);
  // from_chars reports too large and too small alike and leaves value unchanged, so the text
  // itself has to tell: "1e400" has magnitude 400 and is refused, "1e-400" has -400 and reads as
  // 0.
  if (ec == std::errc::result_out_of_range) {
    // Too large is refused; too small (a decimal magnitude far below zero) reads as zero.
    if (decimal_magnitude(text) >= 0) return std::nullopt;
    value = 0.0;
  } else if (ec != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  if (!std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

std::string int_to_text(std::int64_t value) { return std::to_string(value); }

// Exponents from -4 to 14 are written plain, others with an 'E': 0.0001 stays "0.0001", 0.00001 is
// "1E-05" and 1e15 is "1E+15".
std::string double_to_text(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Also catches -0.0, which would otherwise print as "-0".
  if (value == 0.0) return "0";

  // Shortest round-trip digits in scientific form: "d.ddde[+-]xx".
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
  std::string out;
  if (sci.front() == '-') {
    out.push_back('-');
    sci.remove_prefix(1);
  }
  const std::size_t e = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e)) {
    if (c != '.') digits.push_back(c);
  }
  int exponent = 0;
  // from_chars takes a '-' but no '+', so a plus is stepped over.
  std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);

  if (exponent >= 15 || exponent < -4) {
    out.push_back(digits[0]);
    if (digits.size() > 1) {
      out.push_back('.');
      out.append(digits, 1, std::string::npos);
    }
    out.push_back('E');
    out.push_back(exponent < 0 ? '-' : '+');
    const int a = exponent < 0 ? -exponent : exponent;
    if (a < 10) out.push_back('0');
    out += std::to_string(a);
    return out;
  }
  if (exponent < 0) {
    out += "0.";
    // 0.05 has exponent -2 and digits "5", so one zero goes between the point and the 5.
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
    return out;
  }
  const auto int_len = static_cast<std::size_t>(exponent) + 1;
  // 1200 has digits "12" and int_len 4, so two zeros follow; 12.5 has "125" and int_len 2, so the
  // point goes after "12".
  if (digits.size() <= int_len) {
    out += digits;
    out.append(int_len - digits.size(), '0');
  } else {
    out.append(digits, 0, int_len);
    out.push_back('.');
    out.append(digits, int_len, std::string::npos);
  }
  return out;
}

// Each pair of overloads shares one template, so both JSON types are read by the same rules.
std::optional<std::int32_t> json_to_int32(const nlohmann::json& value) { return json_to_int32_impl(value); }
std::optional<std::int32_t> json_to_int32(const nlohmann::ordered_json& value) {
  return json_to_int32_impl(value);
}
std::optional<double> json_to_double(const nlohmann::json& value) { return json_to_double_impl(value); }
std::optional<double> json_to_double(const nlohmann::ordered_json& value) {
  return json_to_double_impl(value);
}
std::optional<std::string> json_to_text(const nlohmann::json& value) { return json_to_text_impl(value); }
std::optional<std::string> json_to_text(const nlohmann::ordered_json& value) {
  return json_to_text_impl(value);
}

}  // namespace engine
