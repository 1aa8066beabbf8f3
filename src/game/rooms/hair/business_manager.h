#pragma once
// Stand-in for BusinessManager: records each call in the world's call trace and does nothing else. The
// business staff's work-cycle manager replaces this file.

#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

class BusinessManager final : public engine::Singleton<BusinessManager> {
 public:
  void Check_OfflineTime() { trace_call(world(), "BusinessManager.Check_OfflineTime"); }
};

}  // namespace pawspa
