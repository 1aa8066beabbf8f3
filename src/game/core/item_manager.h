#pragma once
// Stand-in for ItemManager: records each call in the world's call trace and does nothing else. The
// item manager (pick-ups and litter) replaces this file.

#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

class ItemManager final : public engine::Singleton<ItemManager> {
 public:
  void Initialize_Trash() { trace_call(world(), "ItemManager.Initialize_Trash"); }
};

}  // namespace pawspa
