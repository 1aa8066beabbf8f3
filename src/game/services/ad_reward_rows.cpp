/*
 * Holds the fixed table of what each rewarded placement pays and looks rows up in it. A
 * placement's numeric value is its position in the table, so a lookup is a range check and an
 * index, with no search. The rows are plain data: a step names a kind, a target and sometimes a
 * value, and nothing is carried out here.
 */
#include "game/services/ad_reward_rows.h"

#include <array>

namespace pawspa {

namespace {

using K = RewardStep::Kind;

const std::array<RewardRow, 21>& rows() {
  // The row order must follow the ADType values from 0 to 20, because reward_row picks by position
  // and does not compare the row's own type field. Swapping two rows would pay the wrong reward
  // without any error. Steps are ordered too: CounterReward doubles the counter before
  // Get_CounterReward is called, and Open_Salestand takes 7200 off the cooldown before the record
  // is saved.
  static const std::array<RewardRow, 21> table = {{
      {ADType::InstantRest_Massage, "UI-Popup_Staff_Massage_Detail",
       {{K::call, "UI_Staff_Massage_Detail.Rest_AD_Complete"}}},
      {ADType::InstantRest_Hair, "UI-Popup_Staff_Hair_Detail", {{K::call, "UI_Staff_Hair_Detail.Rest_AD_Complete"}}},
      {ADType::Repick_Employee, "UI-Popup_Employee_Staff_Result",
       {{K::call, "UI_Staff_Employee_Result.Employee_AD_Complete"}}},
      {ADType::Facility_Massage, "UI-Popup_Facility_Info_Massage",
       {{K::call, "UI_Facility_Menu_Detail_Massage.View_Ad_Complete"}}},
      {ADType::Facility_Hair, "UI-Popup_Facility_Info_Hair", {{K::call, "UI_Facility_Menu_Detail_Hair.View_Ad_Complete"}}},
      {ADType::Facility_Restroom, "UI-Popup_Facility_Info_Restroom",
       {{K::call, "UI_Facility_Menu_Detail_Restroom.View_Ad_Complete"}}},
      {ADType::CounterReward, "",
       {{K::report, "", 49},
        {K::double_counter, ""},
        {K::call, "ResourcesManager.Get_CounterReward"},
        {K::hide, "UI-Popup_Confirm_Counter_Apple"}}},
      {ADType::Open_Salestand, "",
       {{K::salestand_cool, "", 7200}, {K::save_user, ""}, {K::hide, "UI-Popup_Confirm_SalestandToAd"}}},
      {ADType::Learn_Skill_Massage, "UI-Popup_Massage_Skill_Info", {{K::call, "UI_Popup_Massage_Skill_Info.View_Ad_Complete"}}},
      {ADType::Increase_BusinessStaff_UpgradeTime, "UI-Popup_Staff_Business_Detail",
       {{K::call, "UI_Staff_Business_Detail.Ad_Complete"}}},
      // The store's packs are paid also when the window has closed meanwhile.
      {ADType::Store_Apple, "",
       {{K::call_with_slot, "UI_Store.Buy_Complete_Apple"}, {K::analytics, "CoinUI_Getcoin_Vclick"}}},
      {ADType::Store_Wool, "", {{K::call_with_slot, "UI_Store.Buy_Complete_Wool"}}},
      {ADType::BoostMode, "",
       {{K::call, "GameManager.Active_Boostmode"}, {K::hide, "UI-Popup_AD_Boostmode"}, {K::analytics, "GetDoubleCoin_Vclick"}}},
      {ADType::Special_Humanbird, "",
       {{K::call, "SpecialGuestManager.Special_Promote"}, {K::report, "", 51}, {K::hide, "UI-Popup_Special_Humanbird"}}},
      {ADType::Special_SpaceRabbit, "",
       {{K::call, "Guest_Special_Spacerabbit.Start_Minigame"}, {K::hide, "UI-Popup_Special_SpaceRabbitToAD"}}},
      {ADType::Special_Polibear, "",
       {{K::call, "SpecialGuestManager.Special_Polibear"}, {K::hide, "UI-Popup_Special_Polibear"}}},
      {ADType::Achievement_Bonus, "UI-Popup_Confirm_AchievementBonus", {{K::call, "UI_Popup_AchievementBonus.Ad_Complete"}}},
      {ADType::TrainReward, "", {{K::call, "UI_Popup_Train_Adventure.Ad_Complete"}}},
      {ADType::InstantRest_Yupiao, "",
       {{K::call, "UI_Staff_Employee.GetYuPiao_success"}, {K::analytics, "GetTicket_Vclick"}}},
      // Paid also when the detail window has closed during the ad: the cut is of the wig the
      // ad was asked for.
      {ADType::Facility_Hair_Reducetime, "", {{K::call, "UI_Salestand_Wig_Detail.DecreaseTime_success"}}},
      {ADType::Promote, "",
       {{K::call, "SpecialGuestManager.Special_Promote"},
        {K::report, "", 51},
        {K::hide, "UI-Popup_Special_Humanbird"},
        {K::analytics, "OneClickPro_Vclick"}}},
  }};
  return table;
}

}  // namespace

// The pointer refers to the static table, so it stays valid after the call and the caller must not
// free it.
const RewardRow* reward_row(ADType type) {
  const int i = static_cast<int>(type);
  // ADType::none is -1 and stops at the first test; Promote is 20, the last index of the 21 rows,
  // and 21 would give null.
  if (i < 0 || i >= static_cast<int>(rows().size())) return nullptr;
  return &rows()[static_cast<std::size_t>(i)];
}

}  // namespace pawspa
