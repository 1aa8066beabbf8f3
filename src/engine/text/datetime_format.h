#pragma once
// Date and time text, always with the "en-US" rules and never the process locale.
//
//   general  "M/d/yyyy h:mm:ss AM"   the default date-and-time text ("3/5/2024 1:07:09 PM");
//                                    login, pause and upload times are stored in it
//   iso      "yyyy-MM-dd HH:mm:ss"   24-hour clock ("2024-03-05 13:07:09"), the cloud copy's date
//
// Neither text carries fractions of a second or a time zone; formatting drops the fraction.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/datetime.h"

namespace engine {

// The general text of the earliest representable moment, DateTime::min().
inline constexpr std::string_view kEarliestDateText = "1/1/0001 12:00:00 AM";

std::string format_general(DateTime t);
std::string format_iso(DateTime t);

// The lenient reading of a date-and-time text, as the standard en-US date parse takes it.
// Accepted, with white space around and between the parts (several spaces are one):
//   date:  M/d/yyyy (month and day of one or two digits, a four-digit year), or
//          yyyy-M-d / yyyy/M/d (year first)
//   then, optionally, a time after white space or a 'T':
//          H:mm, H:mm:ss or H:mm:ss.fffffff (hour of one or two digits), followed by an optional
//          AM/PM designator (any case, with or without a space before it; then the hour
//          is 1..12, or 0 taken as 0), and an optional trailing 'Z'
//   no time: midnight.
// Both texts written above therefore read back. Refused (nullopt): empty text, words other
// than AM/PM, a month, day, hour, minute or second out of range (2/30/2024, 13:00 PM, 24:00),
// a year outside 1..9999, and anything left over.
std::optional<DateTime> parse_general(std::string_view text);

// Strict "yyyy-MM-dd HH:mm:ss": exactly two-digit fields, one space, nothing around it.
std::optional<DateTime> parse_iso(std::string_view text);

}  // namespace engine
