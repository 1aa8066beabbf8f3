#pragma once
// The countdown text of a running rest ("1h 50m", "2h ", "5m 3s", "5m ", "42s"), taken in single
// precision through the clock's split; the trailing blank is part of the text.
#include <string>

#include "game/core/time_manager.h"

namespace pawspa {

inline std::string rest_countdown_text(double seconds) {
  const float t = static_cast<float>(seconds);
  const int h = TimeManager::GetHour(t);
  const int m = TimeManager::GetMinute(t);
  const int s = TimeManager::GetSecond(t);
  if (h >= 1) return std::to_string(h) + "h " + (m >= 1 ? std::to_string(m) + "m" : std::string());
  if (m >= 1) return std::to_string(m) + "m " + (s >= 1 ? std::to_string(s) + "s" : std::string());
  return std::to_string(s) + "s";
}

}  // namespace pawspa
