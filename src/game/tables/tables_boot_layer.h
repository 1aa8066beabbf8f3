/*
 * Declares a BootLayer that keeps no data of its own: it holds the world and finds the saved
 * tables anew through the private tables() for the calls that need them. Reads therefore see the
 * current record, and setters change it in memory until a save is asked for.
 */
#pragma once
// The boot layer on the table manager's 26 saved tables; the achievement count goes through the
// game's events.
#include "game/core/boot_layer.h"

namespace pawspa {

class SavedTables;

class TablesBootLayer final : public BootLayer {
 public:
  explicit TablesBootLayer(engine::World& world) : world_(world) {}

  std::string UserData_Login_Time() const override;
  void set_UserData_Login_Time(const std::string& text) override;
  int UserData_GetAttendance() const override;
  void set_UserData_GetAttendance(int v) override;
  int UserData_D_Day() const override;
  void set_UserData_D_Day(int v) override;
  void set_UserData_Free_Employee(int v) override;
  int UserData_Hair_Open() const override;
  double UserData_Honor() const override;
  void Save_Json_UserData() override;
  Data_User& UserData() override;
  int Get_MaxApple() const override;

  int Tutorial_Get(TutorialList list) const override;
  void set_Tutorial_Get(TutorialList list, int value) override;
  void Save_Json_Tutorial() override;

  void set_Shop_Buy_Count(StoreList list, int position, int value) override;
  void Save_Json_Store() override;

  int Report_Check_num(int position) const override;
  int Report_Max_Num(int position) const override;

  // The live list: adding or removing rows through it changes the guest table itself.
  std::vector<Data_Guest>& List_Guest_Normal() override;
  int Guide_Now_Value(int position) const override;
  void set_Guide_Now_Value(int position, int value) override;
  void Save_Json_GuideQuest() override;

  void Compare_Inven_Massage() override;
  void Compare_Inven_Hair() override;
  void Check_RestStaff() override;
  void Check_Open_Guest() override;
  void Count_Achievement(int type, int value) override;

  bool hasCloud() const override;
  // Step 0 is the options, later steps are the tables in their save order; a step past the last
  // one does nothing.
  void Save(std::size_t step) override;
  bool Record_Reachable() const override;

 private:
  SavedTables& tables() const;
  // Held by reference, so the world must outlive the layer.
  engine::World& world_;
};

}  // namespace pawspa
