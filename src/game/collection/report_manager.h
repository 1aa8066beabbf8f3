#pragma once
// Stand-in for ReportManager: records each call in the world's call trace and does nothing else. The
// report book's manager replaces this file.

#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

class ReportManager final : public engine::Singleton<ReportManager> {
 public:
  void Get_Report(int position) { trace_call(world(), "ReportManager.Get_Report(" + std::to_string(position) + ")"); }
};

}  // namespace pawspa
