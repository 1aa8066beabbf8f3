/*
 * Converts between tick counts and calendar fields, and does saturating arithmetic on ticks. Both
 * directions go through a day number that is 0 on 1/1/0001, using 400-year eras of 146097 days and
 * years that begin in March. Fields are checked before they become ticks; the way back assumes
 * ticks from 0 to kMaxTicks.
 */
#include "engine/core/datetime.h"

#include <cmath>

namespace engine {

namespace {

// Days from 1/1/0001 to the given civil date (month 1..12).
std::int64_t days_from_civil(int y, int m, int d) {
  // Shift so the year starts in March; the leap day is then the last day of the year.
  y -= m <= 2 ? 1 : 0;
  // Subtracting 399 makes the division round down for negative years, which keeps yoe in 0..399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = (m + 9) % 12;
  // Day of the March-based year, from 0: April 1 has mp 1, giving (153 + 2) / 5 = 31, the length
  // of March.
  const std::int64_t doy = (153 * mp + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719162 days from 1/1/0001 to 1/1/1970; 719468 from 0000-03-01 to 1970-01-01.
  return era * 146097 + doe - 719468 + 719162;
}

void civil_from_days(std::int64_t days, int& y, int& m, int& d) {
  const std::int64_t z = days - 719162 + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // Takes the leap days out of doe before dividing by 365; the last term keeps day 146096, the
  // era's closing leap day, in year 399 instead of 400.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Inverse of the month formula: doy 31 gives mp = 157 / 153 = 1, April, and day 31 - 31 + 1 = 1.
  const std::int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

}  // namespace

bool DateTime::is_leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::days_in_month(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && is_leap_year(year) ? 29 : kDays[month - 1];
}

bool DateTime::from_civil(const CivilTime& c, DateTime& out) {
  if (c.year < 1 || c.year > 9999 || c.month < 1 || c.month > 12) return false;
  if (c.day < 1 || c.day > days_in_month(c.year, c.month)) return false;
  if (c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 || c.second < 0 || c.second > 59) return false;
  if (c.millisecond < 0 || c.millisecond > 999) return false;
  const std::int64_t days = days_from_civil(c.year, c.month, c.day);
  const std::int64_t secs = days * 86400 + c.hour * 3600 + c.minute * 60 + c.second;
  out = DateTime(secs * kTicksPerSecond + static_cast<std::int64_t>(c.millisecond) * 10'000);
  return true;
}

DateTime DateTime::from_civil_or_min(const CivilTime& c) {
  DateTime d;
  return from_civil(c, d) ? d : min();
}

DateTime DateTime::from_unix_seconds(double seconds) { return DateTime(kUnixEpochTicks).add_seconds(seconds); }

CivilTime DateTime::civil() const {
  CivilTime c;
  const std::int64_t days = ticks_ / kTicksPerDay;
  civil_from_days(days, c.year, c.month, c.day);
  std::int64_t rest = ticks_ % kTicksPerDay;
  c.hour = static_cast<int>(rest / (3600 * kTicksPerSecond));
  rest %= 3600 * kTicksPerSecond;
  c.minute = static_cast<int>(rest / (60 * kTicksPerSecond));
  rest %= 60 * kTicksPerSecond;
  c.second = static_cast<int>(rest / kTicksPerSecond);
  rest %= kTicksPerSecond;
  // Ticks below a millisecond are dropped, so a round trip through from_civil can come back
  // slightly earlier.
  c.millisecond = static_cast<int>(rest / 10'000);
  return c;
}

int DateTime::day_of_week() const {
  // 1/1/0001 was a Monday.
  return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7);
}

double DateTime::to_unix_seconds() const {
  return static_cast<double>(ticks_ - kUnixEpochTicks) / static_cast<double>(kTicksPerSecond);
}

DateTime DateTime::add_seconds(double seconds) const {
  if (std::isnan(seconds)) return *this;
  // The whole range spans about 3.16e11 seconds, so a step past 4e11 saturates whatever the start;
  // the cut also keeps seconds * 1e7 within what llround can return.
  if (seconds > 4e11) return max();
  if (seconds < -4e11) return min();
  const long double t = static_cast<long double>(ticks_) + std::llround(seconds * 1e7);
  if (t <= 0) return min();
  if (t >= static_cast<long double>(kMaxTicks)) return max();
  return DateTime(static_cast<std::int64_t>(t));
}

double DateTime::seconds_since(DateTime other) const {
  return static_cast<double>(ticks_ - other.ticks_) / static_cast<double>(kTicksPerSecond);
}

}  // namespace engine
