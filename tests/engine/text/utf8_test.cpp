/*
 * Checks UTF-8 validation, counting, decoding and encoding, and two conversions for text to be
 * shown: replacing broken bytes and swapping ordinary spaces for no-break ones. Malformed input
 * makes counting and decoding return an empty optional, while the replacing function always has to
 * return valid text.
 */
#include "engine/text/utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, CountsBytesAndCodePoints) {
  struct Case {
    std::string_view text;
    std::size_t bytes, code_points;
  };
  // The literal is split before b because b is a hex digit and would otherwise be taken into the
  // escape \xA0.
  const Case cases[] = {
      {"", 0, 0},
      {"Felindo", 7, 7},
      {"\xEC\x95\x88\xEB\x85\x95", 6, 2},  // two Hangul syllables
      {"a\xC2\xA0" "b", 4, 3},
      {"\xF0\x9F\x90\xB1", 4, 1},  // a cat face, outside the basic plane
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(engine::valid_utf8(c.text)) << c.text;
    EXPECT_EQ(engine::utf8::byte_length(c.text), c.bytes) << c.text;
    EXPECT_EQ(engine::utf8::code_point_count(c.text), c.code_points) << c.text;
  }
}

TEST(Utf8, RejectsMalformedSequences) {
  for (std::string_view bad : {
           "\x80",              // stray continuation
           "\xC0\xAF",          // overlong '/'
           "\xE0\x80\xAF",      // overlong, three bytes
           "\xED\xA0\x80",      // surrogate half
           "\xF4\x90\x80\x80",  // above U+10FFFF
           "\xE3\x81",          // cut off
           "\xFF",
       }) {
    EXPECT_FALSE(engine::valid_utf8(bad));
    EXPECT_FALSE(engine::utf8::code_point_count(bad).has_value());
    EXPECT_FALSE(engine::utf8::decode(bad).has_value());
  }
}

TEST(Utf8, DecodesAndEncodesBothWays) {
  // One character of each encoded length: 1 + 2 + 3 + 4 bytes make four code points.
  const std::string text = "A\xC2\xA0\xEC\x95\x88\xF0\x9F\x90\xB1";
  const auto cps = engine::utf8::decode(text);
  ASSERT_TRUE(cps);
  EXPECT_EQ(*cps, (std::vector<char32_t>{U'A', engine::utf8::kNoBreakSpace, U'\uC548', U'\U0001F431'}));
  EXPECT_EQ(engine::utf8::encode(*cps), text);
  std::string out;
  // A surrogate half is not a character and cannot be encoded, so the replacement character U+FFFD
  // is appended instead.
  engine::utf8::append(out, 0xD800);
  EXPECT_EQ(out, "\xEF\xBF\xBD");
}

TEST(Utf8, BytesOutsideACharacterBecomeReplacementCharacters) {
  struct Case {
    std::string_view text, want;
  };
  // Each bad byte gets its own replacement, not each bad sequence: the three bytes of a surrogate
  // half give three, and the "!" after them is kept.
  const Case cases[] = {
      {"plain \xEC\x95\x88", "plain \xEC\x95\x88"},
      {"\xFF", "\xEF\xBF\xBD"},
      {"a\xFF\xFE" "b", "a\xEF\xBF\xBD\xEF\xBF\xBD" "b"},
      {"\xE3\x81", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // cut off at the end
      {"\xED\xA0\x80!", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD!"},  // a surrogate half
  };
  for (const auto& c : cases) {
    const std::string out = engine::utf8::with_replacements(c.text);
    EXPECT_EQ(out, c.want);
    EXPECT_TRUE(engine::valid_utf8(out));
  }
}

TEST(Utf8, ReplacesOrdinarySpacesWithNoBreakSpaces) {
  EXPECT_EQ(engine::utf8::with_no_break_spaces("Lv. 10 max"), "Lv.\xC2\xA0" "10\xC2\xA0max");
  EXPECT_EQ(engine::utf8::with_no_break_spaces("none"), "none");
}

}  // namespace
