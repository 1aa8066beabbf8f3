/*
 * Runs one endless tween on the hint's own local height; nothing here stops or restarts it.
 */
#include "game/progression/ui_promote_guide.h"

#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"

namespace pawspa {

void UI_PromoteGuide::Moving() {
  engine::move_local_y(object(), kMovingY, kMovingSeconds)
      .set_ease(engine::Ease::linear)
      .set_loops(engine::kEndless, engine::LoopType::yoyo);
}

}  // namespace pawspa
