#pragma once
// The saved tables held in memory, for tests and for runs before the saved tables are wired in.
// Every save and table operation is written to the world's call trace; nothing is written to disk
// but the options file, whose table exists (the first step of the game-wide save writes it).
#include <array>
#include <map>

#include "game/core/boot_layer.h"

namespace pawspa {

class StandInBootLayer final : public BootLayer {
 public:
  explicit StandInBootLayer(engine::World& world) : world_(world) {}

  std::string UserData_Login_Time() const override { return login_time; }
  void set_UserData_Login_Time(const std::string& text) override { login_time = text; }
  int UserData_GetAttendance() const override { return get_attendance; }
  void set_UserData_GetAttendance(int v) override { get_attendance = v; }
  int UserData_D_Day() const override { return d_day; }
  void set_UserData_D_Day(int v) override { d_day = v; }
  void set_UserData_Free_Employee(int v) override { free_employee = v; }
  int UserData_Hair_Open() const override { return user.UserData_Hair_Open; }
  double UserData_Honor() const override { return user.UserData_Honor; }
  void Save_Json_UserData() override;
  Data_User& UserData() override { return user; }
  int Get_MaxApple() const override { return max_apple; }

  int Tutorial_Get(TutorialList list) const override { return tutorial[static_cast<std::size_t>(list)]; }
  void set_Tutorial_Get(TutorialList list, int v) override { tutorial[static_cast<std::size_t>(list)] = v; }
  void Save_Json_Tutorial() override;
  // Marks every chapter done.
  void complete_all_tutorials() { tutorial.fill(1); }

  void set_Shop_Buy_Count(StoreList list, int position, int value) override;
  void Save_Json_Store() override;
  int Shop_Buy_Count(StoreList list, int position) const;

  int Report_Check_num(int position) const override;
  int Report_Max_Num(int position) const override;

  void Compare_Inven_Massage() override;
  void Compare_Inven_Hair() override;
  void Check_RestStaff() override;
  void Check_Open_Guest() override;
  void Count_Achievement(int type, int value) override;

  bool hasCloud() const override { return has_cloud; }

  void Save(std::size_t step) override;

  // Values, public so tests set up the case they need.
  std::string login_time;
  int get_attendance = 0;
  int d_day = 0;
  int free_employee = 0;
  Data_User user;          // the record's other fields (balances, honor, hair salon, counter)
  int max_apple = 2000;    // a new game's counter capacity
  std::array<int, kTutorialListCount> tutorial{};
  bool has_cloud = true;
  std::map<std::pair<int, int>, int> shop_buy_count;  // (list, position) -> count
  std::map<int, std::pair<int, int>> reports;         // position -> (check, max)

 private:
  engine::World& world_;
};

}  // namespace pawspa
