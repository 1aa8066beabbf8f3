/*
 * Adds one event's value to the matching achievement rows, collects the milestones this reaches,
 * then refreshes the claimable flag and saves.
 */
#include "game/progression/json_achievement_quest.h"

#include <string>

#include "game/progression/capped_count.h"

namespace pawspa {

std::vector<AchievementMilestone> Json_Achievement_Quest::Count_Achievement(int type, int value) {
  std::vector<AchievementMilestone> fired;
  for (Data_Achievement& row : List_Achievement_Quest) {
    if (row.Achievement_Quest_Type != type) continue;
    row.Achievement_Quest_Count = add_capped(row.Achievement_Quest_Count, value, row.Achievement_Quest_Max_Count);
    // At most one milestone per row and call.
    for (const AchievementMilestone& m : kMilestones) {
      if (m.type != type || m.count != row.Achievement_Quest_Count) continue;
      if (env_.prefs) {
        const std::string key(m.preference);
        const int seen = env_.prefs->get_int(key, 0);
        // A row resting at a milestone count matches again on later calls; the stored preference
        // stops a second firing. Without a preference store, each match fires.
        if (seen != 0) break;
        env_.prefs->set_int(key, seen + 1);
      }
      fired.push_back(m);
      break;
    }
  }
  // Runs after the loop because it reads the new counts.
  Check_Complete();
  Save_Json_Achievement_Quest();
  return fired;
}

void Json_Achievement_Quest::Check_Complete() {
  isComplete = false;
  for (const Data_Achievement& row : List_Achievement_Quest) {
    // Claimed rows are passed over, so they never hold the flag up.
    if (row.Achievement_Quest_Count >= row.Achievement_Quest_Max_Count && row.Achievement_Quest_Complete == 0) {
      isComplete = true;
      return;
    }
  }
}

}  // namespace pawspa
