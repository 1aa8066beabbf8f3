#pragma once
// Stand-in for RestManager: records each call in the world's call trace and does nothing else. The
// rest room's manager replaces this file.

#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

class RestManager final : public engine::Singleton<RestManager> {
 public:
  void Initialize_RestRoom() { trace_call(world(), "RestManager.Initialize_RestRoom"); }
  void Check_StaffTired_OfflineTime() { trace_call(world(), "RestManager.Check_StaffTired_OfflineTime"); }
  void Check_Rest_OfflineTime() { trace_call(world(), "RestManager.Check_Rest_OfflineTime"); }
};

}  // namespace pawspa
