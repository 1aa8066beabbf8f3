#pragma once
// Stand-in for UI_Staff_Business_Info, one business entry of the staff window: records each call
// in the world's call trace. The business staff's entries replace this file.
#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

class UI_Staff_Business_Info final : public engine::Component {
 public:
  int current_num = 0;  // the entry's position in the business list
  void Get_StaffData() { trace_call(world(), "UI_Staff_Business_Info.Get_StaffData(" + std::to_string(current_num) + ")"); }
  void Get_Status() { trace_call(world(), "UI_Staff_Business_Info.Get_Status(" + std::to_string(current_num) + ")"); }
};

}  // namespace pawspa
