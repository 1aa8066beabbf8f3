/*
 * Puts a pooled guest on a table and moves it on by direct calls, each of which returns an empty
 * string on success or the reason for refusing. Claim links guest and table in both directions;
 * Reserve and Serve then find the guest through the table. Reserve may be left out, since Serve
 * takes a guest that has not reserved. The refusals come before the first change to guest or
 * table, so a refused call does not leave them half linked.
 */
#include "game/rooms/massage/massage_table_guest.h"

#include <algorithm>

#include "engine/ui/animator.h"
#include "game/core/boot_layer.h"
#include "game/tables/saved_tables_of.h"
#include "game/guests/pooling_guest.h"
#include "game/rooms/massage/data_massage_table.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/tables/saved_tables.h"

namespace pawspa::massage_table_guest {

namespace {

// The table's guest, or nullptr with the reason in `error`.
Guest_BehaviourTree* holder(MassageManager& room, int position, std::string& error) {
  Data_MassageTable* t = room.table(position);
  if (!t) {
    error = "no table at position " + std::to_string(position);
    return nullptr;
  }
  // A table held by a special guest also ends in this error, because only ordinary guests are
  // returned.
  Guest_BehaviourTree* g = t->ordinary_guest();
  if (!g) error = "no guest holds table " + std::to_string(position) + " (massage guest K ROW first)";
  return g;
}

}  // namespace

std::string Claim(MassageManager& room, int position, int row) {
  engine::World& w = room.world();
  Data_MassageTable* t = room.table(position);
  if (!t) return "no table at position " + std::to_string(position);
  if (!t->isEnable || !t->isEmpty || t->Guest) return "table " + std::to_string(position) + " is not free";
  const auto& rows = boot_layer(w).List_Guest_Normal();
  // The row is tested before the pool is asked, so a bad row number does not take a guest.
  if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return "no guest row " + std::to_string(row);
  auto* pool = Pooling_Guest::instance(w);
  Guest_BehaviourTree* free = pool ? pool->GetPooled_Guest() : nullptr;
  if (!free) return pool ? "every guest of the pool is in play" : "no guest pool here";
  Guest_BehaviourTree& guest = *free;
  guest.object().set_active(true);
  guest.object().set_position(t->Bed_Postion);
  if (auto* a = guest.guest_anim ? guest.guest_anim->get_component<engine::Animator>() : nullptr)
    a->set_bool("Massage", true);  // it lies on the table, as a guest that walked in does
  guest.data_Guest = GuestRowRef(w, rows[static_cast<std::size_t>(row)]);
  guest.GS = Guest_State::Massage_Waiting;
  t->isEmpty = false;
  // The table finds its guest through this pointer when it releases it, while Target_Table and
  // Table_Num below are the guest's side of the link.
  t->Guest = &guest.object();
  guest.isMassage = true;
  guest.prev_behaviour = 1;
  guest.Target_Table = t;
  guest.Table_Num = position;
  guest.GS = Guest_State::Massage_Prepared;
  // The choice comes last because Select_Behaviour needs the guest row that was set above.
  if (boot_layer(w).Tutorial_Get(TutorialList::Tutorial_Working) == 0) t->Select_Behaviour_Tutorial();
  else if (const Data_Guest* kind = guest.data_Guest.get()) t->Select_Behaviour(*kind);
  return {};
}

std::string Reserve(MassageManager& room, int position) {
  std::string error;
  Guest_BehaviourTree* g = holder(room, position, error);
  if (!g) return error;
  if (g->GS == Guest_State::Massage_Reservation || g->GS == Guest_State::Massage) return "the guest is not waiting to order";
  g->Reservation_Massage();
  return {};
}

std::string Serve(MassageManager& room, int position, int staff) {
  std::string error;
  Guest_BehaviourTree* g = holder(room, position, error);
  if (!g) return error;
  if (g->GS == Guest_State::Massage) return "the guest is already served";
  auto* t = saved_tables_of(room.world());
  if (!t) return "the saved tables are not loaded";
  auto& rows = t->staff_massage.List_Massage_Staff;
  if (staff < 0 || static_cast<std::size_t>(staff) >= rows.size()) return "no massage staff row " + std::to_string(staff);
  // Erasing does nothing when the guest never reserved, so both ways into the service share this
  // line.
  std::erase(room.List_Massage_Waiting, &g->object());
  g->GS = Guest_State::Massage;
  // The table stores both the row and its number, and serving_staff later looks the row up by that
  // number.
  room.table(position)->Working_Massage(rows[static_cast<std::size_t>(staff)], staff);
  return {};
}

}  // namespace pawspa::massage_table_guest
