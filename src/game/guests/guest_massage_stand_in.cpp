// Stand-in for what the guest behaviour does when a massage table calls it back, until the
// guests' payment and departure are built (that work replaces this file). Each call is recorded
// in the world's call trace; the state moves as the guest's would, a cancelled guest leaves the
// reservation list, and a guest whose massage ended or was called off walks out (is switched
// off). Nothing is paid and no staff member is freed here.
#include <algorithm>

#include "game/core/call_trace.h"
#include "game/guests/guest_behaviour_tree.h"
#include "game/rooms/massage_rest/massage_manager.h"

namespace pawspa {

void Guest_BehaviourTree::Complete_Massage() {
  trace_call(world(), "Guest_BehaviourTree.Complete_Massage");
  GS = Guest_State::None;
  object().set_active(false);
}

void Guest_BehaviourTree::Cancled() {
  trace_call(world(), "Guest_BehaviourTree.Cancled");
  if (GS == Guest_State::Massage_Reservation) {
    if (auto* room = MassageManager::instance(world())) std::erase(room->List_Massage_Waiting, &object());
  }
  GS = Guest_State::None;
  object().set_active(false);
}

}  // namespace pawspa
