/*
 * Static functions map a kind and a level to a staff member's numbers, without any stored state.
 * The hair formulas for service and MaxHp call the massage ones, so a change there alters both,
 * while tips are separate.
 */
#pragma once
// Staff stats from kind (stat 0 to 3) and level; pure formulas. Any other kind gives 0.
#include <cstdint>

namespace pawspa {

struct CalcurationMassageStaff {
  static double CacurationMassageService(std::int32_t stat, std::int32_t lv) {
    // Level 1 takes no steps and gives the bare base; stat 2 at level 3 gives 0.15 + 0.25 * 2 =
    // 0.65.
    const double steps = static_cast<double>(lv - 1);
    switch (stat) {
      case 0:
      case 1: return 0.1 + 0.2 * steps;
      case 2: return 0.15 + 0.25 * steps;
      case 3: return 0.08 + 0.17 * steps;
      default: return 0.0;
    }
  }
  static std::int32_t CacurationMassageMaxHp(std::int32_t stat, std::int32_t lv) {
    switch (stat) {
      case 0: return 8 * lv + 12;
      case 1: return 13 * lv + 17;
      case 2: return 7 * lv + 10;
      case 3: return 8 * lv + 12;
      default: return 0;
    }
  }
  static std::int32_t CacurationMassageTip(std::int32_t stat, std::int32_t lv) {
    switch (stat) {
      // lv * (lv - 1) is 0 at level 1, so the constant is the level 1 tip. At level 3 it is 6, and
      // stat 0 gives 14 * 6 + 10 = 94.
      case 0: return 14 * lv * (lv - 1) + 10;
      case 1: return 10 * lv * (lv - 1) + 7;
      case 2: return 14 * lv * (lv - 1) + 10;
      case 3: return 20 * lv * (lv - 1) + 15;
      default: return 0;
    }
  }
  // One price curve for all kinds: 20, 80 and 200 at levels 1, 2 and 3.
  static std::int32_t CalcurationMassageUpgradePrice(std::int32_t lv) { return 30 * lv * (lv - 1) + 20; }
};

struct CalcurationHairStaff {
  static double CacurationHairService(std::int32_t stat, std::int32_t lv) {
    return CalcurationMassageStaff::CacurationMassageService(stat, lv);
  }
  static std::int32_t CacurationHairMaxHp(std::int32_t stat, std::int32_t lv) {
    return CalcurationMassageStaff::CacurationMassageMaxHp(stat, lv);
  }
  // Grows like the massage tip, but all four kinds start from 10.
  static std::int32_t CacurationHairTip(std::int32_t stat, std::int32_t lv) {
    switch (stat) {
      case 0: return 14 * lv * (lv - 1) + 10;
      case 1: return 10 * lv * (lv - 1) + 10;
      case 2: return 14 * lv * (lv - 1) + 10;
      case 3: return 20 * lv * (lv - 1) + 10;
      default: return 0;
    }
  }
  static std::int32_t CacurationHairMaterial(std::int32_t stat, std::int32_t lv) {
    return stat >= 0 && stat <= 3 ? lv : 0;
  }
  static std::int32_t CalcurationHairUpgradePrice(std::int32_t lv) { return 30 * lv * (lv - 1) + 20; }
};

}  // namespace pawspa
