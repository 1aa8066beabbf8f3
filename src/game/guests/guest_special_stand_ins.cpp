#include "game/guests/guest_special_stand_ins.h"

#include "engine/ui/design.h"
#include "game/core/call_trace.h"
#include "game/core/game_manager.h"

namespace pawspa {

void Guest_Special::Invite_Special_Guest() {
  trace_call(world(), "Guest_Special_" + kind_ + ".Invite_Special_Guest");
  if (!stays()) object().set_active(false);
}

void Guest_Special::Exit_Special_Guest() {
  trace_call(world(), "Guest_Special_" + kind_ + ".Exit_Special_Guest");
  // A guest that is not here has nothing to leave.
  if (!object().active_self()) return;
  on_exit();
  object().set_active(false);
}

void Guest_Special_EmperorNyang::Emperor_Active() { trace_call(world(), "Guest_Special_EmperorNyang.Emperor_Active"); }
void Guest_Special_Polibear::Active_Polibear() { trace_call(world(), "Guest_Special_Polibear.Active_Polibear"); }
void Guest_Special_Polibear::Popup_Special_Polibeaer() {
  trace_call(world(), "Guest_Special_Polibear.Popup_Special_Polibeaer");
}
void Guest_Special_Giraffe::Move_Special_Guest() { trace_call(world(), "Guest_Special_Giraffe.Move_Special_Guest"); }

void Guest_Special_Cricket::on_exit() {
  if (auto* gm = GameManager::instance(world())) {
    gm->ChangeNightTime(1);
    gm->OffNightTime();
  }
}

void register_special_guest_stand_ins(engine::ComponentFactory& f) {
  f.add<Guest_Special_EmperorNyang>("Guest_Special_EmperorNyang");
  f.add<Guest_Special_Hotdog>("Guest_Special_Hotdog");
  f.add<Guest_Special_Giraffe>("Guest_Special_Giraffe");
  f.add<Guest_Special_Polibear>("Guest_Special_Polibear");
  f.add<Guest_Special_Cricket>("Guest_Special_Cricket");
}

}  // namespace pawspa
