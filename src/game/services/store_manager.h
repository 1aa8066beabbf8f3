#pragma once
// Stand-in for StoreManager: records each call in the world's call trace and does nothing else. The
// store replaces this file.

#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

class StoreManager final : public engine::Singleton<StoreManager> {
 public:
  void Check_OfflineTime() { trace_call(world(), "StoreManager.Check_OfflineTime"); }
};

}  // namespace pawspa
