#pragma once
// Stand-in for StaffTimeManager: records each call in the world's call trace and does nothing else. The
// staff timer manager replaces this file.

#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

class StaffTimeManager final : public engine::Singleton<StaffTimeManager> {
 public:
  void Initialize_Time() { trace_call(world(), "StaffTimeManager.Initialize_Time"); }
};

}  // namespace pawspa
