/*
 * Opens daily quests by honor, counts events on the accepted ones and works out whether one can be
 * claimed.
 */
#include "game/progression/json_daily_quest.h"

#include "game/player/json_user_data.h"
#include "game/progression/capped_count.h"

namespace pawspa {

void Json_Daily_Quest::Parsing() {
  parse_rows();
  // Without a player record honor is 0, so this loop opens only rows requiring 0 or less.
  const double honor = user_data ? user_data->UserData.UserData_Honor : 0.0;
  for (Data_DailtyQuest& row : List_Daily_Quest) {
    // Only ever opens: a row shipped open stays open.
    if (static_cast<double>(row.Daily_Quest_Require_Open_Value) <= honor) row.Daily_Quest_Open = 1;
  }
}

void Json_Daily_Quest::Count_DailyQuest(int type, int value) {
  for (Data_DailtyQuest& row : List_Daily_Quest) {
    if (row.Daily_Quest_Type != type || row.Daily_Quest_Complete != 0 || row.Daily_Quest_Accept != 1) continue;
    row.Daily_Quest_Count = add_capped(row.Daily_Quest_Count, value, row.Daily_Quest_Max_Count);
  }
  Check_Complete();
  Save_Json_Daily_Quest();
}

// Reads the flag afresh from all rows, so call it after changing counts, claims or acceptance.
void Json_Daily_Quest::Check_Complete() {
  isComplete = false;
  for (const Data_DailtyQuest& row : List_Daily_Quest) {
    if (row.Daily_Quest_Count >= row.Daily_Quest_Max_Count && row.Daily_Quest_Complete == 0 &&
        row.Daily_Quest_Accept == 1) {
      isComplete = true;
      return;
    }
  }
}

}  // namespace pawspa
