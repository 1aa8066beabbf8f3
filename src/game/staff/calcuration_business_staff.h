#pragma once
// Business staff times, honor and prices from the row's `index` (10 to 14) and level; pure
// formulas. An index outside 10 to 14 takes each formula's fallback (the default case).
#include <cstdint>

namespace pawspa {

struct CalcurationBusinessStaff {
  static double CalcurationBusinessWorkTime(std::int32_t i, std::int32_t lv) {
    switch (i) {
      case 10: return 20 + 10 * lv;
      case 12: return 25 + 15 * lv;
      case 13: return 50 + 10 * lv;
      default: return 25 + 5 * lv;  // 11, 14 and any other index
    }
  }
  static double CalcurationBusinessRestTime(std::int32_t i, std::int32_t lv) {
    switch (i) {
      case 12: return 365 - 15 * lv;
      case 13: return 310 - 10 * lv;
      default: return 180 - 5 * lv;
    }
  }
  static std::int32_t CalcurationBusinessHonor(std::int32_t i, std::int32_t lv) {
    switch (i) {
      case 11: return 5 * lv;
      case 12: return 7 * lv + 1;
      case 13: return 8 * lv + 4;
      case 14: return 10 * lv + 3;
      default: return 3 * lv;
    }
  }
  static double CalcurationBusinessUpgradeTime(std::int32_t i, std::int32_t lv) {
    switch (i) {
      case 11: return lv * (1500 + 300 * lv);
      case 12: return lv * (2600 + 400 * lv);
      case 13: return lv * (4050 + 450 * lv);
      case 14: return lv * (5500 + 500 * lv);
      default: return lv * (400 + 200 * lv);
    }
  }
  // base(i) + 3000 (i - 9) lv (lv - 1); other indices price as the counter staff.
  static std::int32_t CalcurationBusinessUpgradePrice(std::int32_t i, std::int32_t lv) {
    switch (i) {
      case 11: return 3000 + 6000 * lv * (lv - 1);
      case 12: return 12000 + 9000 * lv * (lv - 1);
      case 13: return 27000 + 12000 * lv * (lv - 1);
      case 14: return 40000 + 15000 * lv * (lv - 1);
      default: return 1500 + 3000 * lv * (lv - 1);
    }
  }
  static double CalcurationBusinessPromoteTime(std::int32_t lv) { return 124 - 4 * lv; }
  static std::int32_t CalcurationBusinessCraftMaximum(std::int32_t lv) { return lv + 2; }
  static std::int32_t CalcurationBusinessMultipleCraft(std::int32_t lv) { return lv / 5 + 1; }
};

}  // namespace pawspa
