#pragma once
// Stand-in for UI_Report: records each call in the world's call trace and does nothing else. The
// report book window replaces this file.

#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

class UI_Report final : public engine::Singleton<UI_Report> {
 public:
  void Open_Report() { trace_call(world(), "UI_Report.Open_Report"); }
};

}  // namespace pawspa
