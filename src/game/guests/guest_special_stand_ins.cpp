#include "game/guests/guest_special_stand_ins.h"

#include "engine/ui/design.h"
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

void Guest_Special_Spacerabbit::Return_Spacerabbit() {
  trace_call(world(), "Guest_Special_Spacerabbit.Return_Spacerabbit");
}

void register_special_guest_stand_ins(engine::ComponentFactory& f) {
  f.add<Guest_Special_Spaceship>("Guest_Special_Spaceship");
  f.add<Guest_Special_Spacerabbit>("Guest_Special_Spacerabbit");
}

}  // namespace pawspa
