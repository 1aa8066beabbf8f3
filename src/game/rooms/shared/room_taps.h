#pragma once
// What every tappable room object does with a press and with the pointer leaving it: a press
// selects the object (the game manager's select scale) when it is not selected already and no
// popup shows; leaving the pressed object ends its selection. The release is each object's own.
#include "engine/core/world.h"
#include "engine/ui/pointer.h"
#include "game/core/core_popups.h"
#include "game/core/game_manager.h"
#include "game/guests/special_guest_manager.h"

namespace pawspa::room_taps {

inline void pressed(engine::GameObject& o) {
  auto* gm = GameManager::instance(o.world());
  if (gm && gm->Select_Guest != &o && !any_popup_visible(o.world())) gm->Select_Scale(o);
}

inline void left(engine::GameObject& o) {
  auto* gm = GameManager::instance(o.world());
  if (gm && gm->Select_Guest == &o) gm->UnSelect_Scale(o);
}

// Leaving `o` ends whatever selection there is (the bubbles and the computer).
inline void left_any(engine::GameObject& o) {
  if (auto* gm = GameManager::instance(o.world())) gm->UnSelect_Scale(o);
}

// Whether the special guests' story panel shows (releases on the room's objects then open nothing).
inline bool story_shown(engine::World& w) {
  const auto* special = SpecialGuestManager::instance(w);
  return special && special->SpecialStory_Canvas && special->SpecialStory_Canvas->active_in_hierarchy();
}

// Whether a release on `o` may act: over it, on the selected object, no popup shown, no story.
inline bool release_acts(engine::GameObject& o, const engine::PointerEvent& e) {
  auto* gm = GameManager::instance(o.world());
  return gm && e.over && gm->Select_Guest == &o && !any_popup_visible(o.world()) && !story_shown(o.world());
}

}  // namespace pawspa::room_taps
