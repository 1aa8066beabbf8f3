#pragma once
// Composite formats and number formats for UI texts, locale-free ("en-US" rules).
//
// format("Got {0} apples, {1:#.#} honor", {12, 2.25}) == "Got 12 apples, 2.3 honor"
//
// Placeholders are "{index[,width][:spec]}": any count and order, an index used many times or
// not at all; "{{" and "}}" stand for literal braces. width pads to that many characters on
// the left (positive) or the right (negative). Specs:
//   (none)   the default text (double_to_text for reals, decimal for integers, text as is)
//   F<n>     fixed, n decimals (F0: whole number), rounded half away from zero: 4.5 -> "5"
//   #.#      at most one decimal, no trailing zero, no decimal point for whole values, no
//            leading zero (0.5 -> ".5") and empty text for values that round to zero;
//            "#.##" and so on allow more decimals, "0.#" keeps the leading zero ("0" for zero).
//   N<n>     like F<n> with "," between groups of thousands.
// Texts from the language files may be wrong; nothing here throws: a placeholder whose index
// has no argument, or a brace that opens nothing, is copied to the output as written, and a
// spec not listed above falls back to the default text.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class FormatArg {
 public:
  FormatArg(std::string_view text) : value_(std::string(text)) {}
  FormatArg(const char* text) : value_(std::string(text ? text : "")) {}
  FormatArg(const std::string& text) : value_(text) {}
  FormatArg(int v) : value_(static_cast<std::int64_t>(v)) {}
  FormatArg(long v) : value_(static_cast<std::int64_t>(v)) {}
  FormatArg(long long v) : value_(static_cast<std::int64_t>(v)) {}
  FormatArg(unsigned v) : value_(static_cast<std::int64_t>(v)) {}
  FormatArg(unsigned long v) : value_(static_cast<std::int64_t>(v)) {}
  FormatArg(float v) : value_(static_cast<double>(v)) {}
  FormatArg(double v) : value_(v) {}

  // The argument under one placeholder spec (see above).
  std::string text(std::string_view spec) const;

 private:
  std::variant<std::string, std::int64_t, double> value_;
};

std::string format(std::string_view pattern, std::initializer_list<FormatArg> args);
std::string format(std::string_view pattern, const std::vector<FormatArg>& args);

// "F<decimals>": fixed decimals, half away from zero on the value's shortest decimal text,
// so 2.5 -> "3", -2.5 -> "-3", 1.005 with 2 decimals -> "1.01". A result of zero has no sign.
std::string format_fixed(double value, int decimals);
// "#.#"-style: at most max_decimals decimals, trailing zeros dropped; without leading_zero a
// value below one loses its "0" and zero gives "" ("#.#"); with it zero gives "0" ("0.#").
std::string format_at_most(double value, int max_decimals, bool leading_zero = false);
// "N<decimals>": format_fixed with thousands separated by ",".
std::string format_grouped(double value, int decimals);

}  // namespace engine
