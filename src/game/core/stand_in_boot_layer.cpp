/*
 * Answers the boot layer's calls from plain members in memory. Setters change those members, while
 * save and table operations leave a named entry in the world's call trace. Lookups that find
 * nothing return a default instead of failing. The first step of Save does more: it also has the
 * options manager, if there is one, save its data.
 */
#include "game/core/stand_in_boot_layer.h"

#include "engine/core/world.h"
#include "game/player/json_option_data.h"
#include "game/core/call_trace.h"

namespace pawspa {

void StandInBootLayer::Save_Json_UserData() { trace_call(world_, "Json_UserData.Save_Json_UserData"); }

void StandInBootLayer::set_Shop_Buy_Count(StoreList list, int position, int value) {
  shop_buy_count[{static_cast<int>(list), position}] = value;
}

int StandInBootLayer::Shop_Buy_Count(StoreList list, int position) const {
  auto it = shop_buy_count.find({static_cast<int>(list), position});
  // Uses find rather than the index operator, so asking about a position that was never set reads
  // 0 and adds no entry.
  return it == shop_buy_count.end() ? 0 : it->second;
}

void StandInBootLayer::Save_Json_Tutorial() { trace_call(world_, "Json_Tutorial.Save_Json_Tutorial"); }

void StandInBootLayer::Save_Json_Store() { trace_call(world_, "Json_Store.Save_Json_Store"); }

int StandInBootLayer::Report_Check_num(int position) const {
  auto it = reports.find(position);
  return it == reports.end() ? 0 : it->second.first;
}

int StandInBootLayer::Report_Max_Num(int position) const {
  auto it = reports.find(position);
  // The default is 1 where Report_Check_num gives 0, so a position without an entry reads as 0 out
  // of 1.
  return it == reports.end() ? 1 : it->second.second;
}

int StandInBootLayer::Guide_Now_Value(int position) const {
  return position >= 0 && position < static_cast<int>(guide_now_value.size()) ? guide_now_value[static_cast<std::size_t>(position)] : 0;
}

void StandInBootLayer::set_Guide_Now_Value(int position, int value) {
  // A position outside the array is ignored here and reads as 0 in the getter, so neither touches
  // memory beyond it.
  if (position >= 0 && position < static_cast<int>(guide_now_value.size())) guide_now_value[static_cast<std::size_t>(position)] = value;
}

void StandInBootLayer::Save_Json_GuideQuest() { trace_call(world_, "Json_GuideQuest.Save_Json_GuideQuest"); }

void StandInBootLayer::Compare_Inven_Massage() { trace_call(world_, "Json_Staff_Massage.Compare_Inven"); }
void StandInBootLayer::Compare_Inven_Hair() { trace_call(world_, "Json_Staff_Hair.Compare_Inven"); }
void StandInBootLayer::Check_RestStaff() { trace_call(world_, "Json_Rest_Cushion.Check_RestStaff"); }
void StandInBootLayer::Check_Open_Guest() { trace_call(world_, "Json_Guest.Check_Open_Guest"); }
void StandInBootLayer::Count_Achievement(int type, int value) {
  // The arguments are part of the traced text: the call made on a new day ends in
  // "Count_Achievement(0,1)", without a space.
  trace_call(world_, "Json_Achievement_Quest.Count_Achievement(" + std::to_string(type) + "," + std::to_string(value) + ")");
}

void StandInBootLayer::Save(std::size_t step) {
  // A step past the end of the save order does nothing and leaves no trace.
  if (step >= kGameSaveOrder.size()) return;
  if (step == 0) {
    if (auto* options = Json_OptionData::instance(world_)) options->Save_Json_OptionData();
  }
  trace_call(world_, std::string(kGameSaveOrder[step]));
}


}  // namespace pawspa
