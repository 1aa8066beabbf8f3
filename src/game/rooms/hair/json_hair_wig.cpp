/*
 * Scans the wig rows in order, to tell whether one has craft time above zero or to find one by
 * index.
 */
#include "game/rooms/hair/json_hair_wig.h"

#include <algorithm>

namespace pawspa {

bool Json_Hair_Wig::Check_Wig_Crafting() const {
  return std::ranges::any_of(List_Hair_Wig, [](const Data_Wig& w) { return w.Hair_Wig_Craft_Time > 0; });
}

// The pointer aims into List_Hair_Wig and goes stale when the list reallocates.
Data_Wig* Json_Hair_Wig::wig(std::int32_t id) {
  for (auto& w : List_Hair_Wig)
    if (w.index == id) return &w;
  return nullptr;
}

}  // namespace pawspa
