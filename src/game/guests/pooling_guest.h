#pragma once
// Stand-in for Pooling_Guest: records each call in the world's call trace and does nothing else. The
// guest pool replaces this file.

#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

// Stand-in for the cricket guest: leaving hides its object.
class Guest_Special_Cricket final : public engine::Component {
 public:
  void Exit_Special_Guest() {
    trace_call(world(), "Guest_Special_Cricket.Exit_Special_Guest");
    object().set_active(false);
  }
};

class Pooling_Guest final : public engine::Singleton<Pooling_Guest> {
 public:
  bool Check_Active_Cricket() const { return Special_Cricket != nullptr && Special_Cricket->object().active_self(); }
  // The cricket guest's component (its object is inactive while the cricket is away).
  Guest_Special_Cricket* Special_Cricket = nullptr;
};

}  // namespace pawspa
