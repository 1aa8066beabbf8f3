#pragma once
// Stand-in for WaitingManager: records each call in the world's call trace and does nothing else. The
// waiting line replaces this file.
#include <vector>

#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

class WaitingManager final : public engine::Singleton<WaitingManager> {
 public:
  // The guests waiting for a seat, first in first out.
  std::vector<engine::GameObject*> List_Waiting;
  // Offers the head of the line a free seat.
  void Next_Guest() { trace_call(world(), "WaitingManager.Next_Guest"); }
};

}  // namespace pawspa
