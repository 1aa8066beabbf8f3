#include "game/guests/guest_special_stand_ins.h"

#include "game/core/call_trace.h"

namespace pawspa {

void Guest_Special::Invite_Special_Guest() {
  trace_call(world(), "Guest_Special_" + kind_ + ".Invite_Special_Guest");
  object().set_active(false);
}

void Guest_Special::Exit_Special_Guest() {
  trace_call(world(), "Guest_Special_" + kind_ + ".Exit_Special_Guest");
  // A guest that is not here has nothing to leave.
  if (!object().active_self()) return;
  object().set_active(false);
}

}  // namespace pawspa
