#pragma once
// ADManager: the rewarded-ad dispatcher. A button asks `ViewAD` for an ad of its placement; the
// dispatcher remembers the placement (one slot: the last request wins), counts the request for
// achievement 18 and daily quest 0 at once (also when no ad can be shown), and asks the SDK bridge
// for a rewarded ad. When the bridge reports a pending ad as watched it calls
// `List_Reward_Complete`, which runs the reward row of the placement, its steps in order.
//
// Reward rows are declared once (ad_reward_rows.cpp). A row that pays through a window runs only
// while that window is open; when it is gone the row is dropped with a log line. Rows that act on
// managers or the player's record always run. Each row run or dropped is kept for the dump.
#include <array>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace pawspa {

enum class ADType {
  none = -1,
  InstantRest_Massage = 0,
  InstantRest_Hair = 1,
  Repick_Employee = 2,
  Facility_Massage = 3,
  Facility_Hair = 4,
  Facility_Restroom = 5,
  CounterReward = 6,
  Open_Salestand = 7,
  Learn_Skill_Massage = 8,
  Increase_BusinessStaff_UpgradeTime = 9,
  Store_Apple = 10,
  Store_Wool = 11,
  BoostMode = 12,
  Special_Humanbird = 13,
  Special_SpaceRabbit = 14,
  Special_Polibear = 15,
  Achievement_Bonus = 16,
  TrainReward = 17,
  InstantRest_Yupiao = 18,
  Facility_Hair_Reducetime = 19,
  Promote = 20,
};

inline constexpr std::array<const char*, 21> kADTypeNames = {
    "InstantRest_Massage", "InstantRest_Hair", "Repick_Employee", "Facility_Massage", "Facility_Hair",
    "Facility_Restroom", "CounterReward", "Open_Salestand", "Learn_Skill_Massage",
    "Increase_BusinessStaff_UpgradeTime", "Store_Apple", "Store_Wool", "BoostMode", "Special_Humanbird",
    "Special_SpaceRabbit", "Special_Polibear", "Achievement_Bonus", "TrainReward", "InstantRest_Yupiao",
    "Facility_Hair_Reducetime", "Promote"};
// "none" and the names above.
std::string ad_type_name(ADType type);

class ADManager final : public engine::Singleton<ADManager> {
 public:
  // Analytics group of the reward rows' events (entry 3 of Consts.strId).
  static constexpr const char* kAnalyticsGroup = "AdBtn_Vclick";
  // The achievement and daily-quest events of a rewarded-ad request.
  static constexpr int kAchievementAdRequested = 18;
  static constexpr int kDailyAdRequested = 0;
  // The id every rewarded request carries over the bridge.
  static constexpr int kRequestVideoId = 1;
  // How many reward rows the dispatcher remembers for the dump.
  static constexpr std::size_t kKeptRows = 32;

  struct RowRun {
    ADType type = ADType::none;
    bool run = false;  // false: dropped (its window was gone)
    std::string why;   // for a dropped row
  };

  bool Cheat_Ad = false;
  ADType AD_Placement = ADType::InstantRest_Massage;
  int videoId = 0;
  std::vector<RowRun> rows;  // the last kKeptRows, oldest first

  // The label sent with a request: the placement's name, or "Store_Apple_" / "Store_Wool_" + id.
  static std::string Placement_Label(ADType type, int id);
  void ViewAD(ADType type, int id);
  void List_Reward_Complete();

 protected:
  void start() override { Cheat_Ad = true; }

 private:
  void keep(RowRun run);
};

}  // namespace pawspa
