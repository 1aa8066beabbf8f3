/*
 * Finds the next day to receive on the attendance board and starts the board over once it is full.
 */
#include "game/progression/json_attendance.h"

#include <algorithm>

namespace pawspa {

void Json_Attendance::Reset_Attend() {
  // An empty list passes too and is saved with nothing cleared.
  const bool all = std::none_of(List_AttendData.begin(), List_AttendData.end(),
                                [](const Data_Attend& r) { return r.Attend_Reward_Get == 0; });
  if (!all) return;
  for (Data_Attend& r : List_AttendData) r.Attend_Reward_Get = 0;
  Save_Json_AttendData();
}

int Json_Attendance::Get_CurAttend() const {
  for (std::size_t i = 0; i < List_AttendData.size(); ++i)
    if (List_AttendData[i].Attend_Reward_Get == 0) return static_cast<int>(i);
  return 0;
}

}  // namespace pawspa
