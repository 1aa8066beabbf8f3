#pragma once
// Stand-in for ScreenControl: records each call in the world's call trace and does nothing else. The
// room camera replaces this file.
#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

class ScreenControl final : public engine::Singleton<ScreenControl> {
 public:
  void SwipeToMassage() { trace_call(world(), "ScreenControl.SwipeToMassage"); }
};

}  // namespace pawspa
