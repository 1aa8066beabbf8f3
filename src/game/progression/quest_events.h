#pragma once
// What answers the game's events (game/core/game_events.h): the achievement and daily-quest tables
// count them (in a world without the saved tables the call is recorded), the report counter counts
// a report's event and the store says whether the booster pack runs.
#include "engine/core/world.h"
#include "game/core/core_hooks.h"

namespace pawspa {

void Quest_Count_Achievement(engine::World& world, int type, int value);
void Quest_Count_DailyQuest(engine::World& world, int type, int value);
void Book_Get_Report(engine::World& world, int position);
bool Store_Check_BoosterPack(engine::World& world);

// The four above as the world's event targets.
void fill_game_events(GameEventTargets& events);

}  // namespace pawspa
