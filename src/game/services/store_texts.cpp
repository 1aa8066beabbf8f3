/*
 * Turns remaining seconds into short label texts and a day count into a capped gift amount,
 * without keeping any state.
 */
#include "game/services/store_texts.h"

#include <algorithm>

#include "game/core/time_manager.h"

namespace pawspa {

std::string booster_countdown(double seconds) {
  const float t = static_cast<float>(seconds);
  const int d = TimeManager::GetDay(t), h = TimeManager::GetHour(t), m = TimeManager::GetMinute(t),
            s = TimeManager::GetSecond(t);
  // The first part above 0 picks the form and the next smaller one is shown even when it is 0, so
  // 3600 s reads "1h 0m".
  if (d > 0) return std::to_string(d) + "d " + std::to_string(h) + "h";
  if (h > 0) return std::to_string(h) + "h " + std::to_string(m) + "m";
  if (m > 0) return std::to_string(m) + "m " + std::to_string(s) + "s";
  if (s > 0) return std::to_string(s) + "s";
  return {};
}

std::string cooldown_countdown(double seconds) {
  const float t = static_cast<float>(seconds);
  return std::to_string(TimeManager::GetMinute(t)) + "m " + std::to_string(TimeManager::GetSecond(t)) + "s";
}

int free_apple_gift(int day) {
  if (day <= 1) return 1000;
  // Day 2 still gives 1000, day 3 gives 2000 and day 11 reaches the cap. The long long product
  // cannot overflow for a large day.
  return static_cast<int>(std::min(1000LL * (day - 1), 10000LL));
}

int free_wool_gift(int day) {
  if (day < 1) day = 1;
  return static_cast<int>(std::min(5LL * day, 30LL));
}

}  // namespace pawspa
