#pragma once
// Stand-in for MassageManager: records each call in the world's call trace and does nothing else. The
// massage room's manager replaces this file.

#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

// Stand-in component of a scene object (its manager points at it).
class Data_Counter final : public engine::Component {
 public:
  void Check_Offline_Apple() { trace_call(world(), "Data_Counter.Check_Offline_Apple"); }
};

class MassageManager final : public engine::Singleton<MassageManager> {
 public:
  void Initialize_MassageRoom() { trace_call(world(), "MassageManager.Initialize_MassageRoom"); }
  // The checkout counter's scene object, carrying Data_Counter.
  engine::GameObject* Object_Counter = nullptr;
};

}  // namespace pawspa
