/*
 * Answers the hub's questions about guests and carries out its arrivals by way of the scene's
 * guest pool and waiting line. Both are looked up anew at each call, and a missing one is answered
 * with false, zero or an empty result. A send finds a switched-off guest, places it, switches it
 * on, which marks it as taken, and then starts its own invitation.
 */
#include "game/guests/pool_arrivals.h"

#include "game/guests/guest_behaviour_tree.h"
#include "game/guests/guest_row_ref.h"
#include "game/guests/pooling_guest.h"
#include "game/guests/waiting_manager.h"

namespace pawspa {

namespace {

// The free special guest of a kind (the space ship only with its rabbit free), or null.
Guest_Special* free_special(const Pooling_Guest& pool, ArrivingGuest kind) {
  switch (kind) {
    case ArrivingGuest::HumanBird:
      return pool.Get_Special_HumanBird();
    case ArrivingGuest::EmperorNyang:
      return pool.Get_Special_EmperorNyang();
    case ArrivingGuest::Giraffe:
      return pool.Get_Special_Giraffe();
    case ArrivingGuest::Hotdog:
      return pool.Get_Special_Hotdog();
    case ArrivingGuest::SpaceShip:
      // The rabbit is only tested here; the ship is what gets returned and sent.
      return pool.Get_Special_SpaceRabbit() ? pool.Get_Special_SpaceShip() : nullptr;
    case ArrivingGuest::Polibear:
      return pool.Get_Special_Polibear();
    case ArrivingGuest::Cricket:
      return pool.Get_Special_Cricket();
    case ArrivingGuest::Ordinary:
      return nullptr;
  }
  // Reached when the value matches no case; without it the function could end with no return
  // value, which is undefined.
  return nullptr;
}

}  // namespace

bool PoolArrivals::Pool_Ready(engine::World& w) { return Pooling_Guest::instance(w) != nullptr; }

bool PoolArrivals::Free(engine::World& w, ArrivingGuest kind) {
  auto* pool = Pooling_Guest::instance(w);
  if (!pool) return false;
  // This only looks and reserves nothing, so a later send searches again and can still find
  // nobody.
  return kind == ArrivingGuest::Ordinary ? pool->GetPooled_Guest() != nullptr : free_special(*pool, kind) != nullptr;
}

bool PoolArrivals::Send_Ordinary(engine::World& w, const engine::Vec3& at, int promote_type, bool tutorial) {
  auto* pool = Pooling_Guest::instance(w);
  auto* guest = pool ? pool->GetPooled_Guest() : nullptr;
  if (!guest) return false;
  // The position is set before the guest is switched on, so it does not appear where its last
  // visit ended.
  guest->object().set_position(at);
  guest->object().set_active(true);
  // State and promote type are set before the invitation, so that it starts from this visit's
  // values and not from those of the last one.
  guest->GS = Guest_State::None;
  guest->promote_type = promote_type;
  if (tutorial)
    guest->Invite_Guest_Tutorial();
  else
    guest->Invite_Guest();
  return true;
}

std::string PoolArrivals::Send_Special(engine::World& w, ArrivingGuest kind, const Data_Guest& row,
                                       const engine::Vec3& at) {
  auto* pool = Pooling_Guest::instance(w);
  auto* guest = pool ? free_special(*pool, kind) : nullptr;
  if (!guest) return {};
  guest->object().set_position(at);
  guest->object().set_active(true);
  // The row must be in place before the invitation starts, as the object is reused between visits.
  guest->data_special = GuestRowRef(w, row);
  guest->Invite_Special_Guest();
  // The kind name tells the caller who came; an empty string means that nobody was free.
  return guest->kind();
}

int PoolArrivals::Waiting(engine::World& w) {
  auto* line = WaitingManager::instance(w);
  // Without a waiting line in the scene the count is 0, the same as for an empty line.
  return line ? static_cast<int>(line->List_Waiting.size()) : 0;
}

bool PoolArrivals::Cricket_Present(engine::World& w) {
  auto* pool = Pooling_Guest::instance(w);
  return pool && pool->Check_Active_Cricket();
}

void PoolArrivals::Cricket_Leave(engine::World& w) {
  auto* pool = Pooling_Guest::instance(w);
  // The second test covers a cricket that was never made, either because the pool is not filled
  // yet or because its template was missing.
  if (pool && pool->Special_Guest_Cricket) pool->Special_Guest_Cricket->Exit_Special_Guest();
}

}  // namespace pawspa
