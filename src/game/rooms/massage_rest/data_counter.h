#pragma once
// Stand-in for Data_Counter: records each call in the world's call trace and does nothing else. The
// counter's income replaces this file.
#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

// Stand-in component of the checkout counter's scene object (MassageManager.Object_Counter).
class Data_Counter final : public engine::Component {
 public:
  void Check_Offline_Apple() { trace_call(world(), "Data_Counter.Check_Offline_Apple"); }
};

}  // namespace pawspa
