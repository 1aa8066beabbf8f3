#pragma once
// Stand-in for CraftManager: records each call in the world's call trace and does nothing else. The
// wig crafting manager replaces this file.

#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

class CraftManager final : public engine::Singleton<CraftManager> {
 public:
  void Check_MultipleCraft() { trace_call(world(), "CraftManager.Check_MultipleCraft"); }
  void Check_OfflineTime() { trace_call(world(), "CraftManager.Check_OfflineTime"); }
};

}  // namespace pawspa
