#pragma once
// Stand-in for the wig formulas: the sale price records its call and gives the fallback price of
// a wig, 200 + 200 per level, until wig crafting brings the wig table's own prices.
#include <string>

#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

struct CalcurationWig {
  static int CalcurationWigSellPrice(engine::World& world, int wig_id, int lv) {
    trace_call(world, "CalcurationWig.CalcurationWigSellPrice(" + std::to_string(wig_id) + "," + std::to_string(lv) + ")");
    return 200 + 200 * lv;
  }
};

}  // namespace pawspa
