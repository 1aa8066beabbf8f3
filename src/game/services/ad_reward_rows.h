#pragma once
// The reward table of the rewarded-ad placements, declared once: for each placement the window
// it pays through (none for rows on managers or the player's record) and its steps in order.
#include <optional>
#include <string_view>
#include <vector>

#include "game/services/ad_manager.h"

namespace pawspa {

struct RewardStep {
  enum class Kind {
    call,             // a window or manager operation, by its name ("UI_Store.Buy_Complete_Apple")
    call_with_slot,   // the same with (videoId, 0)
    report,           // Get_Report(value): one event of the report at that position
    double_counter,   // UserData_Counter_Apple *= 2, not saved
    salestand_cool,   // UserData_Hair_Salestand_Cooltime -= value
    save_user,        // Json_UserData.Save_Json_UserData
    hide,             // hide the popup `name`
    analytics,        // the analytics hook: group "AdBtn_Vclick", event `name`
  };
  Kind kind;
  std::string_view name;
  int value = 0;
};

struct RewardRow {
  ADType type;
  std::string_view window;  // the popup the reward goes to; empty: it always runs
  std::vector<RewardStep> steps;
};

// The row of a placement; none outside 0 to 20.
const RewardRow* reward_row(ADType type);

}  // namespace pawspa
