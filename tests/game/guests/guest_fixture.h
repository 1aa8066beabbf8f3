#pragma once
// Ordinary guests on the shipped tables and designs: the spa with every guest back in the pool
// and no table or chair bought, and the steps a guest test takes (to its seat, a tap).
#include "engine/ui/popup.h"
#include "game/guests/pooling_guest.h"
#include "game/progression/spa_fixture.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/massage/data_massage_table.h"
#include "game/rooms/massage/massage_manager.h"

namespace pawspa::testing {

class GuestFixture : public SpaFixture {
 protected:
  static constexpr int kSeatedWithin = 20;  // seconds: the longest walk in and the seating

  void SetUp() override {
    SpaFixture::SetUp();
    for (auto* g : pool().List_Guest) g->Exit_Guest();
    for (int k = 0; k < MassageManager::kTables; ++k) table(k).isEnable = false;
    for (auto* c : salon().List_Hair_Chair) c->isEnable = false;
  }
  Pooling_Guest& pool() { return *Pooling_Guest::instance(*world); }
  MassageManager& room() { return *MassageManager::instance(*world); }
  HairManager& salon() { return *HairManager::instance(*world); }
  Data_MassageTable& table(int k) { return *room().table(k); }
  // Steps until the guest waits at its seat (or the limit passes).
  void until_prepared(Guest_BehaviourTree& g) {
    for (double t = 0; t < kSeatedWithin && g.GS != Guest_State::Massage_Prepared && g.GS != Guest_State::Hair_Prepared;
         t += kFrame)
      world->frame(kFrame);
  }
  // The player's tap on a seated guest.
  void tap(Guest_BehaviourTree& g) {
    engine::popups(*world).hide_all();
    gm().Select_Scale(g.object());
    g.ReceiveService();
    gm().UnSelect_Scale(g.object());
  }
};

}  // namespace pawspa::testing
