#pragma once
// The guests' side of the hub's arrivals (CoreHooks.guests): the scene's guest pool sends the
// guests the game manager's spawn decisions ask for, and the waiting line says how many wait.
#include "game/core/core_hooks.h"

namespace pawspa {

class PoolArrivals final : public GuestHooks {
 public:
  bool Pool_Ready(engine::World& w) override;
  bool Free(engine::World& w, ArrivingGuest kind) override;
  // The free ordinary guest is put at `at`, shown, readied and invited.
  bool Send_Ordinary(engine::World& w, const engine::Vec3& at, int promote_type, bool tutorial) override;
  // The free special guest is put at `at`, shown, given its row and invited.
  std::string Send_Special(engine::World& w, ArrivingGuest kind, const Data_Guest& row,
                           const engine::Vec3& at) override;
  int Waiting(engine::World& w) override;
  bool Cricket_Present(engine::World& w) override;
  void Cricket_Leave(engine::World& w) override;
};

}  // namespace pawspa
