#pragma once
// Stand-in for MassageManager: records each call in the world's call trace and does nothing else. The
// massage room's manager replaces this file.

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/core/call_trace.h"
#include "game/staff/staff_portraits.h"

namespace pawspa {

// Stand-in component of a scene object (its manager points at it).
class Data_Counter final : public engine::Component {
 public:
  void Check_Offline_Apple() { trace_call(world(), "Data_Counter.Check_Offline_Apple"); }
};

// Stand-in for a massage table: only its `id`, the group key of the pick-ups its guests drop (set
// in the scene; every table and chair has its own, never -1).
class Data_MassageTable final : public engine::Component {
 public:
  int id = 0;
};

class MassageManager final : public engine::Singleton<MassageManager> {
 public:
  // A guest waiting for this service may now find a free staff member.
  void Check_Massage_Reservation() { trace_call(world(), "MassageManager.Check_Massage_Reservation"); }
  // The staff portraits of the hire window, by look (their sprite names; 20 looks).
  std::vector<std::string> Sprite_Popup_MassageStaff = portraits("Sprite_Popup_MassageStaff");
  void Initialize_MassageRoom() { trace_call(world(), "MassageManager.Initialize_MassageRoom"); }
  // The checkout counter's scene object, carrying Data_Counter.
  engine::GameObject* Object_Counter = nullptr;
};

}  // namespace pawspa
