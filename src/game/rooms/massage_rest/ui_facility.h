#pragma once
// Stand-in for UI_Facility, the facility shop window: records each call in the world's call trace
// and does nothing else. The facility shop replaces this file.
#include <string>

#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

class UI_Facility final : public engine::Component {
 public:
  void Select_Menu(int num) { trace_call(world(), "UI_Facility.Select_Menu(" + std::to_string(num) + ")"); }
  void Go_Menu_Detail_Massage(int id) {
    trace_call(world(), "UI_Facility.Go_Menu_Detail_Massage(" + std::to_string(id) + ")");
  }
};

}  // namespace pawspa
