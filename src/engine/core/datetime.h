#pragma once
// A calendar date and time of day, counted in 100-nanosecond ticks from 1/1/0001 00:00:00
// (proleptic Gregorian calendar). It carries no time zone: the clock that made it decides
// whether it is local or universal time. Text forms live in datetime_format.h.
#include <compare>
#include <cstdint>

namespace engine {

struct CivilTime {
  int year = 1;
  int month = 1;   // 1..12
  int day = 1;     // 1..31
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59
  int millisecond = 0;
};

class DateTime {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  // Ticks of 1/1/1970 00:00:00.
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  // Ticks of 12/31/9999 23:59:59.9999999.
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

  constexpr DateTime() = default;
  constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}

  // The earliest representable moment, 1/1/0001 12:00:00 AM.
  static constexpr DateTime min() { return DateTime(0); }
  static constexpr DateTime max() { return DateTime(kMaxTicks); }
  // Returns false (and leaves out untouched) when the fields do not name a real moment.
  static bool from_civil(const CivilTime& c, DateTime& out);
  static DateTime from_civil_or_min(const CivilTime& c);
  static DateTime from_unix_seconds(double seconds);

  constexpr std::int64_t ticks() const { return ticks_; }
  CivilTime civil() const;
  // 0 Sunday .. 6 Saturday.
  int day_of_week() const;
  // Midnight of the same calendar day.
  DateTime date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay); }
  double to_unix_seconds() const;

  // Adds seconds, saturating at the representable range.
  DateTime add_seconds(double seconds) const;
  DateTime add_days(double days) const { return add_seconds(days * 86400.0); }
  // (this - other) in seconds.
  double seconds_since(DateTime other) const;

  constexpr auto operator<=>(const DateTime&) const = default;

  static bool is_leap_year(int year);
  static int days_in_month(int year, int month);

 private:
  std::int64_t ticks_ = 0;
};

}  // namespace engine
