// The room's looks that the game manager owns: night (its state, its overlay and background, its
// music) and the cloud puff over a room object.
#include "engine/tween/tween_actions.h"
#include "engine/ui/render.h"
#include "game/core/game_manager.h"
#include "game/core/object_pools.h"
#include "game/core/sound_manager.h"

namespace pawspa {

void GameManager::ChangeNightTime(int night) {
  if (night == 0) isNight = true;
  else if (night == 1) isNight = false;
}

void GameManager::SwitchNightTime() {
  if (NightObject && NightObject->active_self()) {
    OffNightTime();
    return;
  }
  if (NightObject) NightObject->set_active(true);
  if (NightBackground) engine::fade(*NightBackground, 1, kNightFadeSeconds);
  if (auto* s = SoundManager::instance(world())) s->Change_BGM(kNightMusic);
}

void GameManager::OffNightTime() {
  if (NightObject) NightObject->set_active(false);
  if (NightBackground) engine::fade(*NightBackground, 0, kNightFadeSeconds);
  if (auto* s = SoundManager::instance(world())) s->Change_BGM(kDayMusic);
}

void GameManager::Effect_Cloud(engine::GameObject& target) {
  if (!isGameInitialize) return;
  auto* pool = Pooling_PublicEffect::instance(world());
  auto* puff = pool ? pool->GetPooled_Effect_Cloud() : nullptr;
  if (!puff) return;
  puff->set_position(target.position());
  puff->set_active(true);
}

}  // namespace pawspa
