/*
 * Forwards each event to the handler registered in the world's CoreHooks; an empty slot makes the
 * call do nothing.
 */
#include "game/core/game_events.h"

#include "game/core/core_hooks.h"

namespace pawspa {

void Count_Achievement(engine::World& world, int type, int value) {
  if (auto& f = core_hooks(world).events.Count_Achievement) f(world, type, value);
}

void Count_DailyQuest(engine::World& world, int type, int value) {
  if (auto& f = core_hooks(world).events.Count_DailyQuest) f(world, type, value);
}

void Get_Report(engine::World& world, int position) {
  if (auto& f = core_hooks(world).events.Get_Report) f(world, position);
}

bool Check_BoosterPack(engine::World& world) {
  auto& f = core_hooks(world).events.Check_BoosterPack;
  // With no check registered the answer is false, so income is not doubled.
  return f && f(world);
}

}  // namespace pawspa
