/*
 * Computes the prices, craft time, wool need and level costs of wigs from an id, a level and, for
 * crafting, a count. Ids 100 to 115 each take their coefficients from one table row, mostly as
 * straight lines in the level. For other ids the prices and the time use a general formula, while
 * wool and upgrade price are 0. Integer sums are made in 64 bits and then cut to 32.
 */
#include "game/rooms/hair/calcuration_wig.h"

#include <array>
#include <cstdint>

#include "game/core/resources_manager.h"

namespace pawspa::Calcuration_Data_Hair {

namespace {

constexpr int kFirst = 100;
constexpr int kLast = 115;

// How the wool per wig grows with t = lv / 3.
enum class Wool { None, PlusOne, HalfSteps, Twice };

struct Recipe {
  int A, B;  // craft price: A + lv B
  int C, D;  // sale price: C + lv D
  int P, Q;  // craft seconds: P lv + Q
  Wool wool;
  int base;  // wool per wig at t = 0
};

// A row is found by its place, id minus `kFirst`, so rows must stay in id order and `kLast` must
// grow with the table.
constexpr std::array<Recipe, kLast - kFirst + 1> kRecipes = {{
    {50, 150, 200, 200, 60, 60, Wool::None, 0},               // 100
    {200, 200, 850, 450, 60, 80, Wool::None, 0},              // 101
    {260, 240, 1200, 500, 70, 110, Wool::PlusOne, 1},         // 102
    {400, 300, 1650, 550, 80, 130, Wool::PlusOne, 1},         // 103
    {460, 340, 1880, 620, 90, 140, Wool::HalfSteps, 2},       // 104
    {320, 280, 1350, 500, 60, 90, Wool::HalfSteps, 2},        // 105
    {650, 350, 2300, 650, 110, 150, Wool::Twice, 2},          // 106
    {840, 360, 3120, 680, 125, 175, Wool::Twice, 2},          // 107
    {1020, 380, 4000, 700, 130, 200, Wool::Twice, 3},         // 108
    {1340, 410, 5220, 780, 135, 245, Wool::Twice, 3},         // 109
    {1650, 450, 6940, 810, 145, 275, Wool::Twice, 3},         // 110
    {1100, 400, 3900, 750, 60, 180, Wool::Twice, 4},          // 111
    {2000, 500, 7800, 900, 155, 295, Wool::Twice, 4},         // 112
    {2230, 570, 9130, 970, 160, 340, Wool::Twice, 4},         // 113
    {2500, 600, 11000, 1000, 175, 365, Wool::Twice, 4},       // 114
    {2750, 700, 13750, 1250, 190, 410, Wool::Twice, 5},       // 115
}};

const Recipe* recipe(int id) { return id >= kFirst && id <= kLast ? &kRecipes[id - kFirst] : nullptr; }

// 32-bit arithmetic that wraps like the saved integers instead of overflowing.
int wrap(std::int64_t v) { return static_cast<int>(static_cast<std::uint32_t>(v)); }

int wool_per_wig(const Recipe& r, int lv) {
  // Integer division, so the wool need rises every third level. At level 7 `t` is 2, giving 5 for
  // `HalfSteps` and 6 for `Twice` from a base of 2. At level 3 `HalfSteps` gives 3.5, cut to 3.
  const int t = lv / 3;
  switch (r.wool) {
    case Wool::None: return 0;
    case Wool::PlusOne: return wrap(std::int64_t(r.base) + t);
    case Wool::HalfSteps: return static_cast<int>(static_cast<float>(r.base) + 1.5f * static_cast<float>(t));
    case Wool::Twice: return wrap(std::int64_t(r.base) + 2 * std::int64_t(t));
  }
  return 0;
}

}  // namespace

int CalcurationCraftWig::CalcurationCraftWigPrice(int id, int lv, int count) {
  const Recipe* r = recipe(id);
  // For id 102 at level 3 one wig costs 260 + 3 * 240 = 980, and two cost 1960. An unknown id is
  // priced like id 100.
  const std::int64_t one = r ? r->A + std::int64_t(lv) * r->B : 150 * std::int64_t(lv) + 50;
  return wrap(std::int64_t(count) * wrap(one));
}

double CalcurationCraftWig::CalcurationCraftWigTime(int id, int lv, int count) {
  const Recipe* r = recipe(id);
  // An unknown id starts at 1 second per wig and gains half a second per level: level 3 with two
  // wigs gives 4.
  if (!r) return (1 + (lv - 1) * 0.5) * count;
  return wrap(std::int64_t(count) * wrap(std::int64_t(r->P) * lv + r->Q));
}

int CalcurationCraftWig::CalcurationCraftWigMaterial(int id, int lv, int count) {
  const Recipe* r = recipe(id);
  return r ? wrap(std::int64_t(count) * wool_per_wig(*r, lv)) : 0;
}

int CalcurationCraftWig::CalcurationCraftMaximum(engine::World& world, int id, int lv) {
  const int one = CalcurationCraftWigPrice(id, lv, 1);
  const auto* res = ResourcesManager::instance(world);
  // A price of zero or less, which wrapping can produce, gives the full maximum and keeps the
  // division below from dividing by zero. A missing resources manager gives 0.
  if (!res || one <= 0) return one <= 0 ? kMaximum : 0;
  // Rounds down to whole wigs: 1100 apples at a price of 200 pay for 5, before the cap.
  const int most = res->Value_Apple / one;
  return most < kMaximum ? most : kMaximum;
}

int CalcurationWig::CalcurationWigSellPrice(int id, int lv) {
  const Recipe* r = recipe(id);
  return wrap(r ? r->C + std::int64_t(lv) * r->D : 200 + 200 * std::int64_t(lv));
}

int CalcurationWig::CalcurationWigMaxExp(int, int lv) {
  // The id plays no part. Levels 1, 2 and 3 need 50, 175 and 400.
  return wrap((std::int64_t(lv) - 1) * (50 * std::int64_t(lv) + 25) + 50);
}

// The id only decides whether there is a price; the amount depends on the level alone, 15000 at
// level 3.
int CalcurationWig::CalcurationWigUpgradePrice(int id, int lv) { return recipe(id) ? wrap(5000 * std::int64_t(lv)) : 0; }

}  // namespace pawspa::Calcuration_Data_Hair
