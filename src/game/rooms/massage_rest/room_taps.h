#pragma once
// What every tappable room object does with a press and with the pointer leaving it: a press
// selects the object (the game manager's select scale) when it is not selected already and no
// popup shows; leaving the pressed object ends its selection. The release is each object's own.
#include "engine/core/world.h"
#include "game/core/core_popups.h"
#include "game/core/game_manager.h"

namespace pawspa::room_taps {

inline void pressed(engine::GameObject& o) {
  auto* gm = GameManager::instance(o.world());
  if (gm && gm->Select_Guest != &o && !any_popup_visible(o.world())) gm->Select_Scale(o);
}

inline void left(engine::GameObject& o) {
  auto* gm = GameManager::instance(o.world());
  if (gm && gm->Select_Guest == &o) gm->UnSelect_Scale(o);
}

}  // namespace pawspa::room_taps
