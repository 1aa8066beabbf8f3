#pragma once
// Locale-independent reading and writing of numbers as text.
//
// Saved and shipped table values are read through their text form: an integer field by
// parsing its text as a signed 32-bit integer, a real field by parsing it as a double, with
// the "en-US" rules whatever the process locale is. Those rules are the standard number
// parse: optional white space (tab, line feed, vertical tab, form feed, carriage return,
// space) before and after the number, an optional leading sign, then the number itself and
// nothing else. So " 3" and "3\n" read as 3, while "3x", "", "0x10", "1,000" and "3.0" (as an
// integer) are refused. Values that do not fit (an integer outside 32 bits, a real beyond
// the double range) are refused, never clamped.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Digits 0-9 only, optional sign, surrounding white space allowed (see above).
std::optional<std::int32_t> parse_int32(std::string_view text);

// [sign] digits [. digits] or [sign] . digits, then an optional exponent e/E [sign] digits;
// surrounding white space allowed. No group separators, no "Infinity"/"NaN", no hex.
// A value too small to represent reads as zero of its sign; one too large is refused.
std::optional<double> parse_double(std::string_view text);

// The default text of a double: the shortest digits that read back to the same value.
// Whole values show no decimals ("3"), plain notation for decimal exponents -4..14
// ("0.1", "0.0001"; but "1E-05", and "123456789012345" stays plain) and "d.dddE+XX" outside it
// ("1E+15", "1E+21", "1.5E-07"). Negative zero shows as "0"; NaN "NaN"; infinities
// "Infinity" and "-Infinity".
std::string double_to_text(double value);

// Text of a 32-bit integer, "-12".
std::string int_to_text(std::int64_t value);

// Saved values may be JSON strings ("3") or JSON numbers (3); both read alike.
// json_to_int32: a string by parse_int32; an integer number in range; a real number only
// when it is whole and in range (3.0 reads as 3, 3.5 is refused). Anything else: nullopt.
std::optional<std::int32_t> json_to_int32(const nlohmann::json& value);
std::optional<std::int32_t> json_to_int32(const nlohmann::ordered_json& value);
// json_to_double: a string by parse_double; any number as it is. Anything else: nullopt.
std::optional<double> json_to_double(const nlohmann::json& value);
std::optional<double> json_to_double(const nlohmann::ordered_json& value);
// json_to_text: a text field as it stands; a number as its default text; else nullopt.
std::optional<std::string> json_to_text(const nlohmann::json& value);
std::optional<std::string> json_to_text(const nlohmann::ordered_json& value);

}  // namespace engine
