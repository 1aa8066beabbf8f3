/*
 * Requests reward ads and pays out their rewards. ViewAD remembers the placement and slot, counts
 * the request and hands over to the SDK bridge; List_Reward_Complete later reads those two fields,
 * finds the placement's reward row and runs its steps in order. Since only one placement is
 * remembered, a newer request replaces the older one. Steps reach their targets by name, and the
 * outcome of each row found goes into a short history.
 */
#include "game/services/ad_manager.h"

#include "game/boot/boot_popups.h"
#include "game/core/game_manager.h"
#include "game/core/resources_manager.h"
#include "game/guests/guest_special_spacerabbit.h"
#include "game/guests/special_guest_manager.h"
#include "game/player/json_user_data.h"
#include "game/core/game_events.h"
#include "game/progression/ui_popup_achievement_bonus.h"
#include "game/rooms/hair/ui_salestand_wig_detail.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/hair/ui_popup_train_adventure.h"
#include "game/rooms/facility/ui_facility_detail.h"
#include "game/rooms/skills/ui_popup_massage_skill_info.h"
#include "game/save/json_manager.h"
#include "game/tables/saved_tables.h"
#include "game/services/ad_reward_rows.h"
#include "game/services/sdk_manager.h"
#include "game/services/ui_store.h"
#include "game/staff/ui_staff_business_detail.h"
#include "game/staff/ui_staff_detail.h"
#include "game/staff/ui_staff_employee.h"
#include "game/staff/ui_staff_employee_result.h"

namespace pawspa {

namespace {

// The player's record once the tables are loaded; null before.
Json_UserData* user_record(engine::World& w) {
  auto* jm = JsonManager::instance(w);
  return jm && jm->tables() ? &jm->tables()->user_data : nullptr;
}

// A facility panel's shortfall top-up, paid to the panel still open.
template <class Panel>
bool top_up(engine::World& w) {
  if (auto* panel = Panel::instance(w)) panel->View_Ad_Complete();
  else w.log().warning("ADManager: the facility top-up is dropped: its panel is gone");
  // True means the name was dealt with, not that something was paid: with the panel gone, the row
  // can still be kept as completed and only the log tells of the drop.
  return true;
}

// The reward targets, by name; false when the target's manager is not in the scene.
bool call_built_target(engine::World& w, std::string_view target) {
  // When the manager is missing, control falls past the other comparisons to the final false,
  // which marks the row as dropped.
  if (target == "GameManager.Active_Boostmode") {
    if (auto* gm = GameManager::instance(w)) {
      gm->Active_Boostmode();
      return true;
    }
  }
  if (target == "SpecialGuestManager.Special_Promote" || target == "SpecialGuestManager.Special_Polibear") {
    if (auto* special = SpecialGuestManager::instance(w)) {
      if (target == "SpecialGuestManager.Special_Promote") special->Special_Promote();
      else special->Special_Polibear();
      return true;
    }
  }
  if (target == "Guest_Special_Spacerabbit.Start_Minigame") {
    if (auto* rabbit = Guest_Special_Spacerabbit::instance(w)) {
      rabbit->Start_Minigame();
      return true;
    }
  }
  if (target == "ResourcesManager.Get_CounterReward") {
    if (auto* r = ResourcesManager::instance(w)) {
      r->Get_CounterReward();
      return true;
    }
  }
  if (target == "UI_Staff_Employee_Result.Employee_AD_Complete") {
    // Window targets differ from the manager targets above: a closed window gives a warning and
    // still returns true, so the row is not recorded as missing its target.
    if (auto* result = UI_Staff_Employee_Result::instance(w)) result->Employee_AD_Complete();
    else w.log().warning("ADManager: the repick reward is dropped: its window is gone");
    return true;
  }
  if (target == "UI_Popup_Massage_Skill_Info.View_Ad_Complete") {
    if (auto* info = UI_Popup_Massage_Skill_Info::instance(w)) info->View_Ad_Complete();
    else w.log().warning("ADManager: the learn-by-ad reward is dropped: its window is gone");
    return true;
  }
  if (target == "UI_Salestand_Wig_Detail.DecreaseTime_success") {
    // A static call that takes the world, so it needs no window instance.
    UI_Salestand_Wig_Detail::DecreaseTime_reward(w);
    return true;
  }
  if (target == "UI_Facility_Menu_Detail_Massage.View_Ad_Complete") return top_up<UI_Facility_Menu_Detail_Massage>(w);
  if (target == "UI_Facility_Menu_Detail_Hair.View_Ad_Complete") return top_up<UI_Facility_Menu_Detail_Hair>(w);
  if (target == "UI_Facility_Menu_Detail_Restroom.View_Ad_Complete") return top_up<UI_Facility_Menu_Detail_Restroom>(w);
  if (target == "UI_Popup_AchievementBonus.Ad_Complete") {
    // Only the offer still open pays; after a cancel the answer finds none.
    if (auto* offer = UI_Popup_AchievementBonus::instance(w)) offer->Ad_Complete();
    else w.log().warning("ADManager: the achievement bonus is dropped: its offer is gone");
    return true;
  }
  if (target == "UI_Staff_Massage_Detail.Rest_AD_Complete") {
    // Without the panel nothing is called or logged, and the step still counts as handled.
    if (auto* detail = UI_Staff_Massage_Detail::instance(w)) detail->Rest_AD_Complete();
    return true;
  }
  if (target == "UI_Staff_Business_Detail.Ad_Complete") {
    if (auto* detail = UI_Staff_Business_Detail::instance(w)) detail->Ad_Complete();
    return true;
  }
  if (target == "UI_Staff_Hair_Detail.Rest_AD_Complete") {
    if (auto* detail = UI_Staff_Hair_Detail::instance(w)) detail->Rest_AD_Complete();
    return true;
  }
  if (target == "UI_Popup_Train_Adventure.Ad_Complete") {
    // The reward remembered at the request is paid also when the popup has gone.
    if (auto* popup = UI_Popup_Train_Adventure::instance(w)) popup->Ad_Complete();
    else if (auto* salon = HairManager::instance(w); salon && salon->_Train) salon->_Train->Pay_Ad_Reward();
    else w.log().warning("ADManager: the train reward is dropped: no train");
    return true;
  }
  if (target == "UI_Staff_Employee.GetYuPiao_success") {
    // The churu gift is paid also when its window has closed meanwhile.
    auto* window = UI_Staff_Employee::instance(w);
    // The window object can exist while its popup is hidden, so both are checked before the reward
    // goes through the window.
    if (window && popup_visible(w, UI_Staff_Employee::kPopup)) window->GetYuPiao_success();
    else UI_Staff_Employee::GetYuPiao_windowless(w);
    return true;
  }
  // Reached by an unknown name as well as by a known one whose manager is absent; the caller
  // cannot tell the two apart.
  return false;
}

// The store's pack rewards, by slot: to the open window, else paid from the pack's row.
bool call_store_target(engine::World& w, std::string_view target, int videoId) {
  const bool apple = target == "UI_Store.Buy_Complete_Apple";
  // Only the two store names pass, so below this line "not apple" means wool.
  if (!apple && target != "UI_Store.Buy_Complete_Wool") return false;
  auto* store = UI_Store::instance(w);
  if (store && popup_visible(w, UI_Store::kPopup)) {
    if (apple) store->Buy_Complete_Apple(videoId, 0);
    else store->Buy_Complete_Wool(videoId, 0);
  } else {
    // For example, the wool target with slot 2 and the store closed pays slot 2 of the wool
    // column.
    UI_Store::Buy_Complete_Closed(w, apple ? StoreColumn::apple : StoreColumn::wool, videoId);
  }
  return true;
}

// Runs one step of a reward row; false when the step's target is missing.
bool run_step(engine::World& w, const RewardStep& s, int videoId) {
  using K = RewardStep::Kind;
  // Only the two call kinds can report a missing target. The others break out to the final true
  // even when the player's record or the SDK bridge is absent.
  switch (s.kind) {
    case K::call: return call_built_target(w, s.name);
    case K::call_with_slot: return call_store_target(w, s.name, videoId);
    case K::report: Get_Report(w, s.value); break;
    case K::double_counter:
      // Changes the record in memory only; a row that wants it written at once needs a save_user
      // step after this one.
      if (auto* u = user_record(w)) u->UserData.UserData_Counter_Apple *= 2;
      else w.log().warning("ADManager: no player record; the counter apples are not doubled");
      break;
    case K::salestand_cool:
      // With 600 left and a step value of 300, 300 remain. As with the doubling, saving is a
      // separate step.
      if (auto* u = user_record(w)) u->UserData.UserData_Hair_Salestand_Cooltime -= s.value;
      else w.log().warning("ADManager: no player record; the sales-stand cool-down is not shortened");
      break;
    case K::save_user:
      if (auto* u = user_record(w)) u->Save_Json_UserData();
      break;
    case K::hide: hide_popup(w, std::string(s.name)); break;
    case K::analytics:
      if (auto* sdk = SdkManager::instance(w)) sdk->ShowYouMeng(ADManager::kAnalyticsGroup, std::string(s.name));
      break;
  }
  return true;
}

}  // namespace

std::string ad_type_name(ADType type) {
  const int i = static_cast<int>(type);
  // Checked as a signed number before the cast to an index, so a value below or beyond the name
  // list gives "none" instead of reading outside it.
  if (i < 0 || i >= static_cast<int>(kADTypeNames.size())) return "none";
  return kADTypeNames[static_cast<std::size_t>(i)];
}

std::string ADManager::Placement_Label(ADType type, int id) {
  std::string label = ad_type_name(type);
  // Only the store placements carry the slot: Store_Wool with id 3 gets "_3" after its name, while
  // other types ignore the id.
  if (type == ADType::Store_Apple || type == ADType::Store_Wool) label += "_" + std::to_string(id);
  return label;
}

void ADManager::ViewAD(ADType type, int id) {
  engine::World& w = world();
  // Both fields are set before ShowAd, because List_Reward_Complete depends on them and has no
  // arguments of its own.
  AD_Placement = type;
  videoId = id;
  const std::string label = Placement_Label(type, id);
  // Counted at the request, whether or not an ad can be shown.
  Count_Achievement(w, kAchievementAdRequested, 1);
  Count_DailyQuest(w, kDailyAdRequested, 1);
  // The callback passed here is empty, so it pays nothing; the reward comes through
  // List_Reward_Complete.
  if (auto* sdk = SdkManager::instance(w)) sdk->ShowAd(SdkManager::VideoType::RewardAd, [] {}, label, kRequestVideoId);
  else w.log().warning("ADManager: no SDK bridge; no ad for " + label);
}

void ADManager::List_Reward_Complete() {
  engine::World& w = world();
  const RewardRow* row = reward_row(AD_Placement);
  // A placement without a reward row ends here and leaves no entry in the history.
  if (!row) return;
  // An empty window name means the reward needs no window. Otherwise a closed window drops the
  // whole row before its first step, so no part of it is paid, saved or reported.
  if (!row->window.empty() && !popup_visible(w, std::string(row->window))) {
    const std::string why = "its window " + std::string(row->window) + " is gone";
    w.log().warning("ADManager: the reward of " + ad_type_name(row->type) + " is dropped: " + why);
    keep({row->type, false, why});
    return;
  }
  // A row whose target is not in the scene runs its other steps and is kept as dropped.
  std::string missing;
  // run_step stands first in the condition so that it runs for every step, even after a miss;
  // swapping the two tests would skip the steps after the first missing target. Only the first
  // missing name is kept.
  for (const auto& step : row->steps)
    if (!run_step(w, step, videoId) && missing.empty()) missing = std::string(step.name);
  // Steps that did run are not undone, so a row kept as dropped may still have saved or hidden
  // something.
  if (!missing.empty()) {
    const std::string why = "its target " + missing + " is missing";
    w.log().warning("ADManager: the reward of " + ad_type_name(row->type) + " is dropped: " + why);
    keep({row->type, false, why});
    return;
  }
  keep({row->type, true, {}});
}

void ADManager::keep(RowRun run) {
  rows.push_back(std::move(run));
  // One entry is added per call, so removing the single oldest is enough to hold the limit.
  if (rows.size() > kKeptRows) rows.erase(rows.begin());
}

}  // namespace pawspa
