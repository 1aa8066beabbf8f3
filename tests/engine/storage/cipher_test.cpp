/*
 * Seals texts and opens them again, then feeds open_text damaged input and checks which error
 * comes back. A sealed text is Base64 over a 16-byte vector followed by the cipher blocks, and the
 * failure cases are made by altering one of those layers. The last two tests check the Base64
 * functions on their own, since the cipher tests build their input with them.
 */
#include "engine/storage/cipher.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr std::string_view kKey = "PawspaSaveKey123";  // 16 ASCII letters and digits

TEST(Cipher, RoundTripsTextAndDrawsAFreshVectorEachTime) {
  const std::string plain = R"([{"index":1,"name":"Felindo \u00e9 \xEC\x95\x88"}])";
  const std::string a = engine::seal_text(kKey, plain);
  const std::string b = engine::seal_text(kKey, plain);
  ASSERT_FALSE(a.empty());
  EXPECT_NE(a, b);
  EXPECT_EQ(a.find_first_of("\r\n"), std::string::npos);
  for (const auto& sealed : {a, b}) {
    const auto opened = engine::open_text(kKey, sealed);
    ASSERT_TRUE(opened.ok()) << engine::to_string(opened.error);
    EXPECT_EQ(opened.text, plain);
  }
  // Vector (16) + cipher text padded to whole blocks, in Base64.
  EXPECT_EQ(engine::base64_decode(a)->size(), 16 + (plain.size() / 16 + 1) * 16);
}

TEST(Cipher, SealsEmptyAndBlockSizedTexts) {
  // All three lengths are multiples of 16, the case where the padding takes a block of its own.
  for (const std::string& plain : {std::string(), std::string(16, 'x'), std::string(65536, 'y')}) {
    const auto opened = engine::open_text(kKey, engine::seal_text(kKey, plain));
    ASSERT_TRUE(opened.ok()) << plain.size();
    EXPECT_EQ(opened.text, plain);
  }
}

TEST(Cipher, UsesOnlyTheFirstSixteenBytesOfTheKeyString) {
  const std::string sealed = engine::seal_text("PawspaSaveKey123 and more", "{}");
  const auto opened = engine::open_text(kKey, sealed);
  ASSERT_TRUE(opened.ok());
  EXPECT_EQ(opened.text, "{}");
}

TEST(Cipher, RefusesToSealWithAShortKeyOrTextThatIsNotUtf8) {
  // Refusal is reported as an empty string, which a successful seal never returns because the
  // vector alone fills 16 bytes.
  EXPECT_EQ(engine::seal_text("short", "{}"), "");
  EXPECT_EQ(engine::seal_text(kKey, "\xFF\xFE"), "");
}

TEST(Cipher, ReportsEachOpeningFailureDistinctly) {
  // A fixed envelope of {"a":1} under kKey, so the wrong-key case below is repeatable.
  const std::string good = "KjJpeIkpobqKME6e+8dLz3J9TVz7jk1sviAH8LHBbNc=";
  ASSERT_EQ(engine::open_text(kKey, good).text, "{\"a\":1}");
  // Taken from the fixed envelope because a garbled block can end in valid padding by chance,
  // about once in 256. A freshly drawn vector would repeat that gamble on every run.
  std::string tampered_last_block = *engine::base64_decode(good);
  tampered_last_block.back() ^= 0x01;
  // Flipping a vector byte flips the same byte of the first plain block and leaves the padding.
  const std::string not_utf8 = [] {
    // Seventeen letters make two blocks, which keeps the padding out of the first one. The change
    // therefore passes the padding check and reaches the UTF-8 check.
    std::string stored = *engine::base64_decode(engine::seal_text(kKey, "abcdefghijklmnopq"));
    stored[0] ^= static_cast<char>('a' ^ 0xFF);  // first plain byte becomes 0xFF
    return engine::base64_encode(stored);
  }();
  const std::string vector_only = engine::base64_encode(std::string(16, '\x01'));
  // 20 bytes after the vector are not a whole number of 16-byte blocks. This is reported as bad
  // padding, not as too short.
  const std::string ragged = engine::base64_encode(std::string(16 + 20, '\x01'));

  struct Case {
    const char* name;
    std::string_view key;
    std::string text;
    engine::OpenError error;
  };
  const Case cases[] = {
      {"empty file", kKey, "", engine::OpenError::too_short},
      {"not base64", kKey, "not base64!", engine::OpenError::bad_base64},
      {"unpadded tail", kKey, good.substr(0, good.size() - 1), engine::OpenError::bad_base64},
      {"vector only", kKey, vector_only, engine::OpenError::too_short},
      {"partial block", kKey, ragged, engine::OpenError::bad_padding},
      {"tampered padding", kKey, engine::base64_encode(tampered_last_block), engine::OpenError::bad_padding},
      {"wrong key", "OtherSaveKey4567", good, engine::OpenError::bad_padding},
      {"not utf8", kKey, not_utf8, engine::OpenError::not_utf8},
      {"short key", "abc", good, engine::OpenError::bad_key},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto opened = engine::open_text(c.key, c.text);
    EXPECT_EQ(opened.error, c.error) << engine::to_string(opened.error);
    EXPECT_FALSE(opened.ok());
    // A failed opening hands back no partial text.
    EXPECT_TRUE(opened.text.empty());
  }
}

TEST(Base64, MatchesTheStandardAlphabetAndPadding) {
  struct Case {
    std::string_view bytes, text;
  };
  // The pairs cover zero, one and two padding signs, and the last one brings in '+' and '/', which
  // the others do not contain.
  const Case cases[] = {
      {"", ""},       {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::base64_encode(c.bytes), c.text);
    EXPECT_EQ(engine::base64_decode(c.text), std::string(c.bytes));
  }
}

TEST(Base64, SkipsWhiteSpaceAndRejectsMalformedText) {
  EXPECT_EQ(engine::base64_decode("Zm9v\r\nYmFy\n"), "foobar");
  // Refused are wrong or missing padding, data after the padding, the '-' and '_' of the URL
  // alphabet, and a byte above 127.
  for (std::string_view bad : {"Zg=", "Z===", "Zg==Zg==", "Zm9v-_", "Zm9", "=Zm9", "Zm9v\x80"}) {
    EXPECT_FALSE(engine::base64_decode(bad).has_value()) << bad;
  }
}

}  // namespace
