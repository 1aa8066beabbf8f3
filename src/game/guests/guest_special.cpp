#include "game/guests/guest_special.h"

namespace pawspa {

void Guest_Special::Exit_Special_Guest() {
  // A guest that is not here has nothing to leave.
  if (!object().active_self()) return;
  object().set_active(false);
}

}  // namespace pawspa
