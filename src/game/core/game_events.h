#pragma once
// The calls every subsystem makes when an event of play happens, and the booster check of the
// income code. Call these, not the tables: the quest tables, the report counter and the store
// answer them as registered (CoreHooks.events, filled by progression); where nothing is
// registered they count nothing.
//
//   Count_Achievement(world, type, value)  an `AchievementType` event: every row of that type
//                                          (claimed rows too) gains value, capped at its goal;
//                                          milestones fire; the table is checked and saved.
//   Count_DailyQuest(world, type, value)   a `DailyQuestType` event: every accepted, unclaimed
//                                          row of that type gains value, capped; checked, saved.
//   Get_Report(world, position)            one event of the report at that position (0 to 56)
//                                          of the report list; completes it at its maximum.
//   Check_BoosterPack(world)               true while the store's booster pack runs (double
//                                          the apple and wool income then).
//
// Where an event belongs to both quest sets, count the achievement first.
#include "engine/core/world.h"

namespace pawspa {

void Count_Achievement(engine::World& world, int type, int value);
void Count_DailyQuest(engine::World& world, int type, int value);
void Get_Report(engine::World& world, int position);
bool Check_BoosterPack(engine::World& world);

}  // namespace pawspa
