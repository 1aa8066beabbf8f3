#include "game/progression/json_daily_quest.h"

#include "game/player/json_user_data.h"

namespace pawspa {

void Json_Daily_Quest::Parsing() {
  parse_rows();
  const double honor = user_data ? user_data->UserData.UserData_Honor : 0.0;
  for (Data_DailtyQuest& row : List_Daily_Quest) {
    if (static_cast<double>(row.Daily_Quest_Require_Open_Value) <= honor) row.Daily_Quest_Open = 1;
  }
}

}  // namespace pawspa
