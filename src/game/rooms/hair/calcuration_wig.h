#pragma once
// The wig formulas: what a wig costs to craft (apples, seconds, wool), what it sells for, the
// experience at which its price level can be raised, and the two figures nothing asks for yet
// (the largest batch the apples pay for, the old upgrade price). Recipes 100 to 115 take their
// figures from one table; any other id falls back on simple rules.
namespace engine {
class World;
}

namespace pawspa::Calcuration_Data_Hair {

struct CalcurationCraftWig {
  static constexpr int kMaximum = 99;

  static int CalcurationCraftWigPrice(int id, int lv, int count);
  static double CalcurationCraftWigTime(int id, int lv, int count);
  static int CalcurationCraftWigMaterial(int id, int lv, int count);
  // The largest batch the current apples pay for, at most 99.
  static int CalcurationCraftMaximum(engine::World& world, int id, int lv);
};

struct CalcurationWig {
  static int CalcurationWigSellPrice(int id, int lv);
  static int CalcurationWigMaxExp(int id, int lv);
  static int CalcurationWigUpgradePrice(int id, int lv);
};

}  // namespace pawspa::Calcuration_Data_Hair

namespace pawspa {
using Calcuration_Data_Hair::CalcurationCraftWig;
using Calcuration_Data_Hair::CalcurationWig;
}  // namespace pawspa
