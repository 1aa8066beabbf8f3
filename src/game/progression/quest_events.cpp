/*
 * Connects the world's game events to the objects that count or answer them. Each function looks
 * its table or manager up in the world at the moment of the call and forwards the arguments, so an
 * object absent from the scene is dealt with call by call. fill_game_events only stores the
 * function pointers.
 */
#include "game/progression/quest_events.h"

#include <string>

#include "game/collection/report_manager.h"
#include "game/services/sdk_manager.h"
#include "game/services/store_manager.h"
#include "game/tables/saved_tables.h"
#include "game/tables/saved_tables_of.h"

namespace pawspa {

void fill_game_events(GameEventTargets& events) {
  events.Count_Achievement = Quest_Count_Achievement;
  events.Count_DailyQuest = Quest_Count_DailyQuest;
  events.Get_Report = Book_Get_Report;
  events.Check_BoosterPack = Store_Check_BoosterPack;
}

void Quest_Count_Achievement(engine::World& world, int type, int value) {
  auto* tables = saved_tables_of(world);
  if (!tables) return;
  // The count goes ahead without an SDK manager; only the reporting of the milestones just fired
  // depends on one.
  const auto fired = tables->achievement_quest.Count_Achievement(type, value);
  auto* sdk = SdkManager::instance(world);
  for (const AchievementMilestone& m : fired) {
    if (sdk) sdk->ShowYouMeng(std::string(Json_Achievement_Quest::kMilestoneCategory), std::string(m.label));
  }
}

void Quest_Count_DailyQuest(engine::World& world, int type, int value) {
  if (auto* tables = saved_tables_of(world))
    tables->daily_quest.Count_DailyQuest(type, value);
}

void Book_Get_Report(engine::World& world, int position) {
  if (auto* reports = ReportManager::instance(world)) reports->Get_Report(position);
  else world.log().warning("Get_Report(" + std::to_string(position) + "): no report manager in this scene");
}

bool Store_Check_BoosterPack(engine::World& world) {
  auto* store = StoreManager::instance(world);
  // A world with no store manager answers false, the same as a pack that is not running.
  return store && store->Check_BoosterPack();
}

}  // namespace pawspa
