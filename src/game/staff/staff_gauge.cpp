/*
 * Turns timers and tiredness into what the staff windows draw: ratios, bands, countdown texts and
 * the alternating fade of two labels. Ratios go through single_ratio, so a zero maximum gives an
 * infinity or a NaN, and tired_band counts on that NaN to leave its band at -1. The text functions
 * just build strings, while cross_fade starts tweens on the labels and hands control to a
 * callback, which is how a caller chains one half of the alternation to the next until
 * stop_alternation ends it.
 */
#include "game/staff/staff_gauge.h"

#include <cmath>
#include <limits>

#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "game/core/time_manager.h"
#include "game/staff/calcuration_business_staff.h"
#include "game/staff/staff_rows.h"

namespace pawspa {

namespace {

constexpr double kFadeSeconds = 1.5;

}  // namespace

// IEEE division without relying on the compiler's view of a zero divisor.
float single_ratio(double a, double b) {
  const float x = static_cast<float>(a), y = static_cast<float>(b);
  // A negative zero also compares equal to 0.0f, so both zeros reach the lines below, where the
  // sign bit decides: 5 / 0 gives +infinity, 5 / -0 gives -infinity, 0 / 0 gives NaN.
  if (y != 0.0f) return x / y;
  if (x == 0.0f || std::isnan(x)) return std::numeric_limits<float>::quiet_NaN();
  return (x > 0) == !std::signbit(y) ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
}

float upgrade_ratio(const Data_Staff_Business& row) {
  return single_ratio(row.Staff_Business_time,
                      CalcurationBusinessStaff::CalcurationBusinessUpgradeTime(row.index, row.Staff_Business_lv));
}

std::string upgrade_countdown_text(double seconds) {
  const float t = static_cast<float>(seconds);
  const int parts[] = {TimeManager::GetDay(t), TimeManager::GetHour(t), TimeManager::GetMinute(t), TimeManager::GetSecond(t)};
  const char* units[] = {"d ", "h ", "m ", "s "};
  std::string out;
  for (int k = 0; k < 4; ++k)
    if (parts[k] > 0) out += std::to_string(parts[k]) + units[k];
  return out;
}

TiredBand tired_band(double tired, int maximum) {
  TiredBand b;
  b.ratio = single_ratio(tired, maximum);
  // A NaN fails all three tests, which keeps band at -1. A tiredness of 30 of 100 is 0.3f, band 0;
  // 80 of 100 is 0.8f, which widened to double lies just above 0.8 and so lands in band 2.
  if (b.ratio <= 0.3f) b.band = 0;
  else if (static_cast<double>(b.ratio) <= 0.8) b.band = 1;
  else if (static_cast<double>(b.ratio) > 0.8) b.band = 2;
  return b;
}

std::string rest_countdown_text(double seconds) {
  const float t = static_cast<float>(seconds);
  const int h = TimeManager::GetHour(t), m = TimeManager::GetMinute(t), s = TimeManager::GetSecond(t);
  if (h > 0) return std::to_string(h) + "h " + (m > 0 ? std::to_string(m) + "m" : std::string());
  if (m > 0) return std::to_string(m) + "m " + (s > 0 ? std::to_string(s) + "s" : std::string());
  return std::to_string(s) + "s";
}

std::string staff_text_key(const std::string& prefix, int look, const std::string& suffix) {
  const int n = look + 1;
  return prefix + (n >= 0 && n <= 9 ? "0" : "") + std::to_string(n) + suffix;
}

void cross_fade(engine::Label* name, engine::Label* countdown, double name_to, double delay,
                std::function<void()> then) {
  // With a label missing nothing starts and `then` does not run, so a chained alternation ends
  // here.
  if (!name || !countdown) return;
  engine::fade(*name, name_to, kFadeSeconds).set_delay(delay).set_ease(engine::Ease::linear);
  // Both fades share delay and length, so one callback, on the countdown, marks the end of the
  // pair.
  engine::fade(*countdown, 1 - name_to, kFadeSeconds)
      .set_delay(delay)
      .set_ease(engine::Ease::linear)
      .on_complete(std::move(then));
}

void stop_alternation(engine::Label* name, engine::Label* countdown) {
  if (name) engine::kill_tweens(name->world(), name);
  if (countdown) engine::kill_tweens(countdown->world(), countdown);
}

}  // namespace pawspa
