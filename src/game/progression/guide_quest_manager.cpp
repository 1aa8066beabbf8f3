#include "game/progression/guide_quest_manager.h"

#include "game/core/game_manager.h"

namespace pawspa {

void GuideQuestManager::Tutorial_OpenGuide() {
  trace_call(world(), "GuideQuestManager.Tutorial_OpenGuide");
  if (auto* gm = GameManager::instance(world())) gm->Complete_OpenGuide();
}

}  // namespace pawspa
