#pragma once
// The rest room's formula: how long a rest lasts before the cushion's owned variants shorten it.
#include <cmath>

namespace pawspa::Calcuration_Data_Restroom {

struct CalcurationRestroom {
  // Base rest in seconds for a fill of tiredness over maximum, compared in single precision:
  // 600 below 0.31, 1800 below 0.61, 4200 below 1, else 6600; 0 for a fill that is not a number.
  static float CalcurationRestTime(float fill) {
    if (std::isnan(fill)) return 0.0f;
    if (fill < 0.31f) return 600.0f;
    if (fill < 0.61f) return 1800.0f;
    if (fill < 1.0f) return 4200.0f;
    return 6600.0f;
  }
};

}  // namespace pawspa::Calcuration_Data_Restroom
