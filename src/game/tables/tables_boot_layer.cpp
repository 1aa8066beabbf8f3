/*
 * Answers the boot layer's calls from the live saved tables: tables() resolves them through the
 * world's JsonManager on each call, so no table pointer is kept between calls. The getters and
 * setters work on the records in memory, and a changed value is handed on for saving by the
 * Save_Json methods or by Save. Reads by position return a default for a row that is absent, and
 * writes to such a row are dropped.
 */
#include "game/tables/tables_boot_layer.h"

#include "engine/core/world.h"
#include "game/save/json_manager.h"
#include "game/player/json_option_data.h"
#include "game/tables/saved_tables.h"
#include "game/core/game_events.h"

namespace pawspa {

// Both pointers are followed unchecked, so the JsonManager and its tables must exist;
// Record_Reachable tests for this.
SavedTables& TablesBootLayer::tables() const { return *JsonManager::instance(world_)->tables(); }

std::string TablesBootLayer::UserData_Login_Time() const { return tables().user_data.UserData.UserData_Login_Time; }
void TablesBootLayer::set_UserData_Login_Time(const std::string& text) {
  tables().user_data.UserData.UserData_Login_Time = text;
}
int TablesBootLayer::UserData_GetAttendance() const { return tables().user_data.UserData.UserData_GetAttendance; }
void TablesBootLayer::set_UserData_GetAttendance(int v) { tables().user_data.UserData.UserData_GetAttendance = v; }
int TablesBootLayer::UserData_D_Day() const { return tables().user_data.UserData.UserData_D_Day; }
void TablesBootLayer::set_UserData_D_Day(int v) { tables().user_data.UserData.UserData_D_Day = v; }
void TablesBootLayer::set_UserData_Free_Employee(int v) { tables().user_data.UserData.UserData_Free_Employee = v; }
int TablesBootLayer::UserData_Hair_Open() const { return tables().user_data.UserData.UserData_Hair_Open; }
double TablesBootLayer::UserData_Honor() const { return tables().user_data.UserData.UserData_Honor; }
void TablesBootLayer::Save_Json_UserData() { tables().user_data.Save_Json_UserData(); }
// The caller gets the live record, so its writes change the table directly; the reference must not
// outlive the tables.
Data_User& TablesBootLayer::UserData() { return tables().user_data.UserData; }
int TablesBootLayer::Get_MaxApple() const { return tables().massage_object.Get_MaxApple(); }

int TablesBootLayer::Tutorial_Get(TutorialList list) const {
  // kLists maps the enum value to a member pointer, which picks one list of the tutorial table.
  // The first row speaks for the whole list.
  const auto& rows = tables().tutorial.*Json_Tutorial::kLists[static_cast<std::size_t>(list)];
  return rows.empty() ? 0 : rows.front().Tutorial_Get;
}

void TablesBootLayer::set_Tutorial_Get(TutorialList list, int value) {
  // Every row gets the value, so the rows agree and Tutorial_Get can read just the first.
  for (auto& row : tables().tutorial.*Json_Tutorial::kLists[static_cast<std::size_t>(list)]) row.Tutorial_Get = value;
}

void TablesBootLayer::Save_Json_Tutorial() { tables().tutorial.Save_Json_Tutorial(); }

void TablesBootLayer::set_Shop_Buy_Count(StoreList list, int position, int value) {
  auto& store = tables().store;
  // Whatever is not the apple list lands in the wool list.
  auto& rows = list == StoreList::List_Data_Store_Apple ? store.List_Data_Store_Apple : store.List_Data_Store_Wool;
  // The sign is tested before the cast, since a negative position would turn into a huge index.
  if (position >= 0 && position < static_cast<int>(rows.size())) rows[static_cast<std::size_t>(position)].Shop_Buy_Count = value;
}

void TablesBootLayer::Save_Json_Store() { tables().store.Save_Json_Store(); }

int TablesBootLayer::Report_Check_num(int position) const {
  const auto& rows = tables().report.List_Report;
  return position >= 0 && position < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(position)].Report_Check_num : 0;
}

int TablesBootLayer::Report_Max_Num(int position) const {
  // A report that is not there can never be reached.
  const auto& rows = tables().report.List_Report;
  // An absent report reads as 0 checked of 1 needed; a default of 0 here would make it look
  // finished at 0 of 0.
  return position >= 0 && position < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(position)].Report_Max_Num : 1;
}

std::vector<Data_Guest>& TablesBootLayer::List_Guest_Normal() { return tables().guest.List_Guest_Normal; }

int TablesBootLayer::Guide_Now_Value(int position) const {
  const auto& rows = tables().guide_quest.List_GuideQuest;
  return position >= 0 && position < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(position)].Guide_Now_Value : 0;
}

void TablesBootLayer::set_Guide_Now_Value(int position, int value) {
  auto& rows = tables().guide_quest.List_GuideQuest;
  if (position >= 0 && position < static_cast<int>(rows.size())) rows[static_cast<std::size_t>(position)].Guide_Now_Value = value;
}

void TablesBootLayer::Save_Json_GuideQuest() { tables().guide_quest.Save_Json_GuideQuest(); }

void TablesBootLayer::Compare_Inven_Massage() {
  tables().staff_massage.Compare_Inven(tables().staff_massage_inven);
}
void TablesBootLayer::Compare_Inven_Hair() {
  tables().staff_hair.Compare_Inven(tables().staff_hair_inven);
}
void TablesBootLayer::Check_RestStaff() {
  tables().rest_cushion.Check_RestStaff(tables().staff_massage, tables().staff_hair);
}
void TablesBootLayer::Check_Open_Guest() { tables().guest.Check_Open_Guest(); }
// The qualifier picks the free function of the game's events; the plain name would find this
// member instead.
void TablesBootLayer::Count_Achievement(int type, int value) { pawspa::Count_Achievement(world_, type, value); }

bool TablesBootLayer::hasCloud() const { return JsonManager::instance(world_)->hasCloud; }

// Does not go through tables(), which would follow a null pointer, and so may be asked when the
// manager or its tables are gone.
bool TablesBootLayer::Record_Reachable() const {
  auto* jm = JsonManager::instance(world_);
  return jm && jm->tables();
}

void TablesBootLayer::Save(std::size_t step) {
  // Step 0 saves the options and leaves before the tables are touched, so it works without them.
  if (step == 0) {
    if (auto* options = Json_OptionData::instance(world_)) options->Save_Json_OptionData();
    return;
  }
  const auto order = tables().save_order();
  // Step 0 has returned, so step - 1 cannot wrap. With three tables in the order, steps 1 to 3
  // save places 0 to 2 and step 4 does nothing.
  if (step - 1 < order.size()) order[step - 1]->save_step();
}

}  // namespace pawspa
