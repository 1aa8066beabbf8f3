/*
 * Redraws the accepted daily quests in the saved table: all rows are reset, the open ones
 * shuffled, and the first of each type taken until the limit is reached or no type is left.
 */
#include "game/progression/quest_manager.h"

#include <string>
#include <utility>
#include <vector>

#include "game/tables/saved_tables_of.h"
#include "game/core/time_manager.h"
#include "game/tables/saved_tables.h"

namespace pawspa {

void QuestManager::Accept_DailyQuest(int ForceAble) {
  engine::World& w = world();
  auto* tables = saved_tables_of(w);
  auto* tm = TimeManager::instance(w);
  if (!tables || (ForceAble != 1 && !(tm && tm->Change_Day))) return;
  Json_Daily_Quest& daily = tables->daily_quest;
  auto& rows = daily.List_Daily_Quest;

  // The bonus row keeps its accept flag.
  if (!rows.empty()) {
    rows[0].Daily_Quest_Count = 0;
    rows[0].Daily_Quest_Complete = 0;
  }
  std::vector<std::size_t> candidates;
  // Starts at 1 because row 0 is the bonus row, which must not enter the draw.
  for (std::size_t i = 1; i < rows.size(); ++i) {
    rows[i].Daily_Quest_Count = 0;
    rows[i].Daily_Quest_Accept = 0;
    rows[i].Daily_Quest_Complete = 0;
    if (rows[i].Daily_Quest_Open == 1) candidates.push_back(i);
  }
  const int k = static_cast<int>(candidates.size());
  for (int i = 0; i < k; ++i) {
    const int j = w.random().range(i, k);  // i <= j <= k - 1
    std::swap(candidates[static_cast<std::size_t>(i)], candidates[static_cast<std::size_t>(j)]);
  }
  for (int round = 0; round < kDailyQuests && !candidates.empty(); ++round) {
    Data_DailtyQuest& taken = rows[candidates.front()];
    taken.Daily_Quest_Accept = 1;
    const int type = taken.Daily_Quest_Type;
    // This drops the taken row as well as its rivals, so each round sees a new type. Open rows of
    // types 1, 1, 2 give two accepted quests, then the loop ends early.
    std::erase_if(candidates, [&](std::size_t c) { return rows[c].Daily_Quest_Type == type; });
  }
  daily.Save_Json_Daily_Quest();
}

}  // namespace pawspa
