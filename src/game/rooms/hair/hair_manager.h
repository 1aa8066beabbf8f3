#pragma once
// Stand-in for HairManager: records each call in the world's call trace and does nothing else. The
// hair salon's manager replaces this file.

#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

// Stand-in component of a scene object (its manager points at it).
class Data_Hair_SaleStand final : public engine::Component {
 public:
  void Check_OfflineSale() { trace_call(world(), "Data_Hair_SaleStand.Check_OfflineSale"); }
};

class HairManager final : public engine::Singleton<HairManager> {
 public:
  void Initialize_HairRoom() { trace_call(world(), "HairManager.Initialize_HairRoom"); }
  void Check_OfflineTime() { trace_call(world(), "HairManager.Check_OfflineTime"); }
  // The sales stand's scene object, carrying Data_Hair_SaleStand.
  engine::GameObject* Object_SaleStand = nullptr;
};

}  // namespace pawspa
