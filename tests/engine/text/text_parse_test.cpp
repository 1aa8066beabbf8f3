/*
 * Covers the conversions between text, numbers and JSON values. Parsing must use up the whole text
 * apart from surrounding white space, and gives an empty optional otherwise. Writing a double
 * gives text that the parser reads back to the same value, whatever the process locale. The JSON
 * helpers apply these text rules to strings and range checks to numbers.
 */
#include "engine/text/text_parse.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <cmath>
#include <limits>
#include <optional>
#include <random>

namespace {

using nlohmann::json;

TEST(ParseInt32, ReadsWholeTextsOnly) {
  struct Case {
    std::string_view text;
    std::optional<std::int32_t> value;
  };
  // One sign and leading zeros are accepted, and 007 is decimal 7. The rows around 2147483647 and
  // -2147483648 check that one step past either end is refused instead of wrapping round.
  const Case cases[] = {
      {"3", 3},
      {"-12", -12},
      {"+7", 7},
      {"007", 7},
      {" 3", 3},
      {"3 \r\n", 3},
      {"\t-4\t", -4},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"3x", std::nullopt},
      {"x3", std::nullopt},
      {"3 4", std::nullopt},
      {"3.0", std::nullopt},
      {"1,000", std::nullopt},
      {"0x10", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-", std::nullopt},
      {"+-3", std::nullopt},
      {"\xC2\xA0" "3", std::nullopt},  // a no-break space is not white space here
  };
  for (const auto& c : cases) EXPECT_EQ(engine::parse_int32(c.text), c.value) << '"' << c.text << '"';
}

TEST(ParseDouble, ReadsWholeTextsOnly) {
  struct Case {
    std::string_view text;
    std::optional<double> value;
  };
  // Too small and too large are treated differently: 1e-400 becomes 0, while 1e400 is refused. The
  // long literal is one text made of joined pieces, and it is also too small for a double. The
  // names for infinity and NaN are refused, although double_to_text writes them.
  const Case cases[] = {
      {"3", 3.0},
      {"0.1", 0.1},
      {"-2.5", -2.5},
      {"+.5", 0.5},
      {"5.", 5.0},
      {" 1.25 ", 1.25},
      {"1e3", 1000.0},
      {"1.5E-2", 0.015},
      {"2e+2", 200.0},
      {"1e-400", 0.0},
      {"0.0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
       0.0},
      {"1.7976931348623157e308", std::numeric_limits<double>::max()},
      {"1e400", std::nullopt},
      {"3x", std::nullopt},
      {"", std::nullopt},
      {".", std::nullopt},
      {"e5", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"1,5", std::nullopt},
      {"inf", std::nullopt},
      {"NaN", std::nullopt},
      {"Infinity", std::nullopt},
      {"0x1p3", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::parse_double(c.text), c.value) << '"' << c.text << '"';
}

TEST(ParseDouble, IgnoresTheProcessLocale) {
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  // Copied, because a later setlocale call may overwrite the text that the returned pointer refers
  // to.
  const std::string saved = old ? old : "C";
  // A call that fails returns null and leaves the locale as it was, so nothing has to be restored
  // before skipping.
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8")) {
    GTEST_SKIP() << "no comma-decimal locale installed";
  }
  // EXPECT and not ASSERT, so that a failure still reaches the line that puts the old locale back.
  EXPECT_EQ(engine::parse_double("1.5"), 1.5);
  EXPECT_EQ(engine::parse_double("1,5"), std::nullopt);
  EXPECT_EQ(engine::double_to_text(1.5), "1.5");
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(DoubleToText, WritesTheShortestTextThatReadsBack) {
  struct Case {
    double value;
    std::string_view text;
  };
  // Plain digits are used from 0.0001 up to below 1e15; outside that range the text has an
  // exponent of at least two digits, as in 1E-05. Minus zero loses its sign.
  const Case cases[] = {
      {3.0, "3"},
      {-3.0, "-3"},
      {0.0, "0"},
      {-0.0, "0"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {2.5, "2.5"},
      {1234.5, "1234.5"},
      {100.0, "100"},
      {1.0 / 3.0, "0.3333333333333333"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {1.5e-7, "1.5E-07"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E+15"},
      {1e21, "1E+21"},
      {1.2345678901234568e17, "1.2345678901234568E+17"},
      {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::double_to_text(c.value), c.text) << c.text;
}

TEST(DoubleToText, RoundTripsThroughParseDouble) {
  // The fixed seed makes a failing value come up again on the next run.
  std::mt19937_64 gen(12345);
  std::uniform_int_distribution<std::uint64_t> bits;
  for (int i = 0; i < 20000; ++i) {
    double v = 0;
    const std::uint64_t b = bits(gen);
    // Random bits are copied into the double, so the values spread over the whole range of
    // exponents and include very small and very large ones.
    std::memcpy(&v, &b, sizeof v);
    // Infinity and NaN are left out because parse_double refuses their texts.
    if (!std::isfinite(v)) continue;
    const std::string text = engine::double_to_text(v);
    const auto back = engine::parse_double(text);
    ASSERT_TRUE(back) << text;
    // The comparison is exact, without a tolerance. Minus zero is written as "0", so plain zero is
    // expected back.
    EXPECT_EQ(*back, v == 0.0 ? 0.0 : v) << text;
  }
}

TEST(JsonValues, ReadStringsAndNumbersAlike) {
  struct IntCase {
    json value;
    std::optional<std::int32_t> result;
  };
  // The number 3.0 counts as an integer, but the string "3.0" does not, since strings follow
  // parse_int32. The largest unsigned 64-bit value must be refused and not wrap to -1, and
  // booleans are not read as 0 or 1.
  const IntCase ints[] = {
      {"3", 3},          {3, 3},
      {3.0, 3},          {-3.0, -3},
      {" 3", 3},         {"3x", std::nullopt},
      {3.5, std::nullopt}, {"3.0", std::nullopt},
      {2147483648LL, std::nullopt}, {2147483648.0, std::nullopt},
      {-2147483648.0, std::numeric_limits<std::int32_t>::min()},
      {std::uint64_t{18446744073709551615ULL}, std::nullopt},
      {true, std::nullopt}, {nullptr, std::nullopt},
      {json::array(), std::nullopt}, {json::object(), std::nullopt},
  };
  for (const auto& c : ints) EXPECT_EQ(engine::json_to_int32(c.value), c.result) << c.value.dump();

  struct DoubleCase {
    json value;
    std::optional<double> result;
  };
  const DoubleCase doubles[] = {
      {"2.5", 2.5}, {2.5, 2.5}, {3, 3.0}, {"3", 3.0}, {"", std::nullopt}, {"abc", std::nullopt},
      {false, std::nullopt}, {nullptr, std::nullopt},
  };
  for (const auto& c : doubles) EXPECT_EQ(engine::json_to_double(c.value), c.result) << c.value.dump();

  // The parsed forms of the same saved text agree, ordered or not.
  const auto row = nlohmann::ordered_json::parse(R"({"a":"7","b":7,"c":7.0,"d":0.25,"e":"Felindo"})");
  EXPECT_EQ(engine::json_to_int32(row["a"]), 7);
  EXPECT_EQ(engine::json_to_int32(row["b"]), 7);
  EXPECT_EQ(engine::json_to_int32(row["c"]), 7);
  EXPECT_EQ(engine::json_to_double(row["d"]), 0.25);
  EXPECT_EQ(engine::json_to_text(row["e"]), "Felindo");
  EXPECT_EQ(engine::json_to_text(row["d"]), "0.25");
  EXPECT_EQ(engine::json_to_text(row["b"]), "7");
  // A default-constructed value is null, which has no text; that differs from an empty string.
  EXPECT_EQ(engine::json_to_text(nlohmann::ordered_json()), std::nullopt);
}

}  // namespace
