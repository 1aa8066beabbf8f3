/*
 * Formats dates in a 12-hour general form and a 24-hour ISO form and reads both back. One parser
 * is lenient and takes either form with many variations; the other takes the exact ISO layout.
 * Refused text gives an empty optional, which the tables compare directly with the expected value.
 */
#include "engine/text/datetime_format.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using engine::CivilTime;
using engine::DateTime;

// Uses EXPECT because the ASSERT macros return without a value and so cannot stand in a function
// that returns one. An invalid date is reported as a failure, and t is still returned.
DateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  DateTime t;
  EXPECT_TRUE(DateTime::from_civil(CivilTime{y, mo, d, h, mi, s, ms}, t));
  return t;
}

TEST(DateText, FormatsBothForms) {
  struct Case {
    DateTime t;
    std::string_view general, iso;
  };
  // On the 12-hour clock both hour 0 and hour 12 are written as 12, and 13 becomes 1. The general
  // form pads the year, minutes and seconds but not the month, day or hour. Fractions are cut, not
  // rounded: 23:59:59.999 stays 11:59:59 PM.
  const Case cases[] = {
      {DateTime::min(), "1/1/0001 12:00:00 AM", "0001-01-01 00:00:00"},
      {at(2024, 3, 5, 13, 7, 9), "3/5/2024 1:07:09 PM", "2024-03-05 13:07:09"},
      {at(2024, 3, 5, 12, 0, 0), "3/5/2024 12:00:00 PM", "2024-03-05 12:00:00"},    // noon
      {at(2024, 3, 6, 0, 0, 0), "3/6/2024 12:00:00 AM", "2024-03-06 00:00:00"},     // midnight
      {at(2024, 3, 5, 0, 59, 59), "3/5/2024 12:59:59 AM", "2024-03-05 00:59:59"},
      {at(2024, 12, 31, 23, 59, 59, 999), "12/31/2024 11:59:59 PM", "2024-12-31 23:59:59"},
      {at(2024, 2, 29, 11, 5, 0), "2/29/2024 11:05:00 AM", "2024-02-29 11:05:00"},
      {DateTime::max(), "12/31/9999 11:59:59 PM", "9999-12-31 23:59:59"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::format_general(c.t), c.general);
    EXPECT_EQ(engine::format_iso(c.t), c.iso);
  }
  EXPECT_EQ(engine::format_general(DateTime::min()), engine::kEarliestDateText);
}

TEST(DateText, GeneralAndIsoTextsReadBackToTheWholeSecond) {
  // These are whole seconds, because neither text form carries a fraction.
  for (const DateTime t : {DateTime::min(), at(2024, 3, 5, 13, 7, 9), at(2024, 3, 5, 12), at(2024, 3, 6),
                           at(1999, 12, 31, 23, 59, 59), at(9999, 12, 31, 23, 59, 59)}) {
    EXPECT_EQ(engine::parse_general(engine::format_general(t)), t) << engine::format_general(t);
    EXPECT_EQ(engine::parse_general(engine::format_iso(t)), t) << engine::format_iso(t);
    EXPECT_EQ(engine::parse_iso(engine::format_iso(t)), t) << engine::format_iso(t);
  }
  // The fraction is dropped on the way out.
  EXPECT_EQ(engine::parse_general(engine::format_general(at(2024, 3, 5, 1, 2, 3, 456))), at(2024, 3, 5, 1, 2, 3));
}

TEST(DateText, ParsesLenientlyLikeTheEnUsDateParse) {
  struct Case {
    std::string_view text;
    std::optional<DateTime> value;
  };
  // Seconds or the whole time may be missing, but an hour needs its minutes, and minutes need two
  // digits. PM does not go with hour 13, and the year needs exactly four digits. The fraction .25
  // is read as 250 ms, and a trailing Z is accepted without shifting the time.
  const Case cases[] = {
      {"3/5/2024 1:07:09 PM", at(2024, 3, 5, 13, 7, 9)},
      {"03/05/2024 01:07:09 PM", at(2024, 3, 5, 13, 7, 9)},
      {"3/5/2024 1:07:09 pm", at(2024, 3, 5, 13, 7, 9)},
      {"3/5/2024 1:07:09PM", at(2024, 3, 5, 13, 7, 9)},
      {"  3/5/2024   1:07:09 PM  ", at(2024, 3, 5, 13, 7, 9)},
      {"3/5/2024 12:00:00 AM", at(2024, 3, 5, 0)},
      {"3/5/2024 12:30:00 PM", at(2024, 3, 5, 12, 30)},
      {"3/5/2024 13:07:09", at(2024, 3, 5, 13, 7, 9)},
      {"3/5/2024 1:07 PM", at(2024, 3, 5, 13, 7)},
      {"3/5/2024", at(2024, 3, 5)},
      {"2024-03-05 13:07:09", at(2024, 3, 5, 13, 7, 9)},
      {"2024-03-05T13:07:09.25Z", at(2024, 3, 5, 13, 7, 9, 250)},
      {"2024/3/5 1:07:09 AM", at(2024, 3, 5, 1, 7, 9)},
      {"1/1/0001 12:00:00 AM", DateTime::min()},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"Not Cloud Data", std::nullopt},
      {"2/30/2024 1:00:00 AM", std::nullopt},
      {"2/29/2023 1:00:00 AM", std::nullopt},
      {"13/1/2024 1:00:00 AM", std::nullopt},
      {"3/5/2024 13:00:00 PM", std::nullopt},
      {"3/5/2024 24:00:00", std::nullopt},
      {"3/5/2024 1:60:00 PM", std::nullopt},
      {"3/5/2024 1:07:09 PM x", std::nullopt},
      {"3/5/24 1:07:09 PM", std::nullopt},
      {"3/5/10000 1:07:09 PM", std::nullopt},
      {"0/5/2024", std::nullopt},
      {"3/5/2024 1", std::nullopt},
      {"3/5/2024 1:7:09 PM", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::parse_general(c.text), c.value) << '"' << c.text << '"';
}

TEST(DateText, IsoParseIsStrict) {
  EXPECT_EQ(engine::parse_iso("2024-03-05 13:07:09"), at(2024, 3, 5, 13, 7, 9));
  // Unpadded numbers, a leading space and the T separator are refused here, though the general
  // parser accepts a T.
  for (std::string_view bad : {"2024-3-5 13:07:09", " 2024-03-05 13:07:09", "2024-03-05T13:07:09",
                               "2024-02-30 13:07:09", "2024-03-05 24:00:00", "3/5/2024 1:07:09 PM", ""}) {
    EXPECT_EQ(engine::parse_iso(bad), std::nullopt) << bad;
  }
}

}  // namespace
