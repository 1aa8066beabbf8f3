/*
 * Fills numbered placeholders in a pattern with mixed arguments and checks the number specs, then
 * calls the number formatters directly. Each table row is a pattern, its input and the exact text
 * wanted. A placeholder that cannot be filled stays in the output as written.
 */
#include "engine/text/text_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace {


TEST(CompositeFormat, FillsPlaceholdersInAnyOrder) {
  struct Case {
    std::string_view pattern;
    std::vector<engine::FormatArg> args;
    std::string_view text;
  };
  // Doubled braces give one literal brace. A positive width aligns right and a negative one left,
  // so "ab" in width 5 gets three spaces before or after it. The lowest int is written as a
  // subtraction because 2147483648 does not fit an int.
  const Case cases[] = {
      {"{0}", {"Felindo"}, "Felindo"},
      {"Got {0} apples", {1500}, "Got 1500 apples"},
      {"{1} and {0}, {1} again", {"a", "b"}, "b and a, b again"},
      {"no placeholder", {1}, "no placeholder"},
      {"{0}{1}{2}", {1, 2.5, "x"}, "12.5x"},
      {"{{0}} is {0}", {7}, "{0} is 7"},
      {"<color=#ff6161>{0}</color>", {"red"}, "<color=#ff6161>red</color>"},
      {"[{0,5}][{0,-5}]", {"ab"}, "[   ab][ab   ]"},
      {"{0}", {0.1 + 0.2}, "0.30000000000000004"},
      {"{0}", {3.0}, "3"},
      {"{0}", {-2147483647 - 1}, "-2147483648"},
      // Faulty texts are kept as written, never thrown at the player.
      {"{1}", {"only one"}, "{1}"},
      {"{x} {-1} {0", {"a"}, "{x} {-1} {0"},
      {"a } b", {}, "a } b"},
      {"", {}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::format(c.pattern, c.args), c.text) << c.pattern;
}

TEST(CompositeFormat, AppliesNumberSpecs) {
  struct Case {
    std::string_view pattern;
    engine::FormatArg arg;
    std::string_view text;
  };
  // Rounding follows the decimal text of a number, not its binary value: 1.005 is stored slightly
  // below 1.005 and still gives 1.01. Halves go away from zero, so 2.5 gives 3, and a result of
  // zero loses its minus sign. A # leaves out a zero digit where 0 keeps it, hence .5 against 0.5.
  const Case cases[] = {
      // At most one decimal; whole values without a point; zero (or what rounds to it) empty.
      {"{0:#.#}", 2.25, "2.3"},
      {"{0:#.#}", 2.0, "2"},
      {"{0:#.#}", 2.04, "2"},
      {"{0:#.#}", 0.0, ""},
      {"{0:#.#}", 0.04, ""},
      {"{0:#.#}", -0.04, ""},
      {"{0:#.#}", 0.5, ".5"},
      {"{0:#.#}", 0.15, ".2"},
      {"{0:#.#}", 1234567.89, "1234567.9"},
      {"{0:#.#}", 9.96, "10"},
      {"{0:#.#}", -1.25, "-1.3"},
      {"{0:#.#}", 7, "7"},
      {"{0:#.#}", 0, ""},
      {"{0:#.##}", 1.005, "1.01"},
      {"{0:0.#}", 0.0, "0"},
      {"{0:0.#}", 0.5, "0.5"},
      // Whole numbers, half away from zero.
      {"{0:F0}", 4.6, "5"},
      {"{0:F0}", 4.5, "5"},
      {"{0:F0}", 3.5, "4"},
      {"{0:F0}", 2.5, "3"},
      {"{0:F0}", 4.4999, "4"},
      {"{0:F0}", -2.5, "-3"},
      {"{0:F0}", -0.4, "0"},
      {"{0:F0}", 0.0, "0"},
      {"{0:F0}", 150.0, "150"},
      {"{0:F0}", 7, "7"},
      {"{0:F1}", 0.05, "0.1"},
      {"{0:F2}", 1.0, "1.00"},
      {"{0:N0}", 1234567.5, "1,234,568"},
      {"{0:N2}", -1234.5, "-1,234.50"},
      // Unknown specs fall back to the default text.
      {"{0:Q}", 2.5, "2.5"},
      {"{0:F}", 2.5, "2.50"},
      {"{0:F0}", "text", "text"},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::format(c.pattern, {c.arg}), c.text) << c.pattern << " " << c.text;
}

TEST(NumberFormats, HandleValuesAtTheEdges) {
  EXPECT_EQ(engine::format_fixed(std::numeric_limits<double>::quiet_NaN(), 0), "NaN");
  EXPECT_EQ(engine::format_at_most(std::numeric_limits<double>::infinity(), 1), "Infinity");
  // Large values are written out in full, without an exponent.
  EXPECT_EQ(engine::format_fixed(1e21, 0), "1000000000000000000000");
  EXPECT_EQ(engine::format_fixed(0.999, 2), "1.00");
  EXPECT_EQ(engine::format_fixed(1e-7, 3), "0.000");
  // Rounding carries through the digits to 1000.0, and the zero decimal is then dropped.
  EXPECT_EQ(engine::format_at_most(999.96, 1), "1000");
}

}  // namespace
