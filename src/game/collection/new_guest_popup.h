#pragma once
// The new-guest popup: a guest kind collected at its first service (or a special guest kind at
// the end of its visit, event or story) is entered in the book and shown in its detail popup.
// The guests' service and the special guests call these; until they are built, the driver's
// `guest-collect` does.
#include "engine/core/world.h"

namespace pawspa {

// The ordinary path (`Guest_BehaviourTree.GetDictionary_Guest`): for the kind with that `index`
// when it is open and not collected: sound 32, collects it, shows "UI-Popup_Dictionary_Info_Guest"
// on its row, sets the book's red dot and counts achievement 3 (without that popup it is only
// collected, logged). False when nothing happened.
bool GetDictionary_Guest(engine::World& w, int index);
// The special path (`SpecialGuestManager.GetDictionary_SpecialGuest(n)`): the special kind with
// `Guest_Sprite_Num` n, likewise, in "UI-Popup_Dictionary_Info_Special" (no achievement).
bool GetDictionary_SpecialGuest(engine::World& w, int n);

}  // namespace pawspa
