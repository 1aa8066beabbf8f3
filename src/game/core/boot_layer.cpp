/*
 * Picks the boot layer that callers read and write the player's saved state through, and supplies
 * a fallback for a world without tables. The fallback keeps the player record in memory, so a
 * value set there reads back, while its tutorial, store and guide setters drop what they are
 * given. Its save calls do nothing.
 */
#include "game/core/boot_layer.h"

#include "engine/core/service.h"
#include "engine/core/world.h"
#include "game/save/json_manager.h"

namespace pawspa {

namespace {

// The boot layer of a world without saved tables (one whose table manager is gone or was never
// made): a blank record that nothing is read from or saved to.
class BlankBootLayer final : public BootLayer {
 public:
  explicit BlankBootLayer(engine::World& world) {
    world.log().warning("no saved tables: the game reads a blank record and saves nothing");
  }

  std::string UserData_Login_Time() const override { return user_.UserData_Login_Time; }
  void set_UserData_Login_Time(const std::string& text) override { user_.UserData_Login_Time = text; }
  int UserData_GetAttendance() const override { return user_.UserData_GetAttendance; }
  void set_UserData_GetAttendance(int v) override { user_.UserData_GetAttendance = v; }
  int UserData_D_Day() const override { return user_.UserData_D_Day; }
  void set_UserData_D_Day(int v) override { user_.UserData_D_Day = v; }
  void set_UserData_Free_Employee(int v) override { user_.UserData_Free_Employee = v; }
  int UserData_Hair_Open() const override { return user_.UserData_Hair_Open; }
  double UserData_Honor() const override { return user_.UserData_Honor; }
  void Save_Json_UserData() override {}
  Data_User& UserData() override { return user_; }
  int Get_MaxApple() const override { return 0; }
  int Tutorial_Get(TutorialList) const override { return 0; }
  void set_Tutorial_Get(TutorialList, int) override {}
  void Save_Json_Tutorial() override {}
  void set_Shop_Buy_Count(StoreList, int, int) override {}
  void Save_Json_Store() override {}
  int Report_Check_num(int) const override { return 0; }
  // With Report_Check_num at 0, a maximum of 1 keeps the count below the maximum; 0 would make the
  // two equal.
  int Report_Max_Num(int) const override { return 1; }
  std::vector<Data_Guest>& List_Guest_Normal() override { return guests_; }
  int Guide_Now_Value(int) const override { return 0; }
  void set_Guide_Now_Value(int, int) override {}
  void Save_Json_GuideQuest() override {}
  void Compare_Inven_Massage() override {}
  void Compare_Inven_Hair() override {}
  void Check_RestStaff() override {}
  void Check_Open_Guest() override {}
  void Count_Achievement(int, int) override {}
  bool hasCloud() const override { return true; }
  void Save(std::size_t) override {}
  // Overrides the base's true, so a caller can tell this blank record from a real one.
  bool Record_Reachable() const override { return false; }

 private:
  Data_User user_;
  std::vector<Data_Guest> guests_;
};

}  // namespace

// The choice is made anew at each call. A reference kept from before the tables were loaded still
// points at the blank record, so fetch the layer when it is needed.
BootLayer& boot_layer(engine::World& world) {
  if (auto* b = world.service<BootLayer>()) return *b;
  // The table manager must exist and hold its tables before the layer over them is used; a
  // registered layer alone is not enough.
  if (auto* jm = JsonManager::instance(world); jm && jm->tables())
    if (auto* on_tables = world.service<BootLayerOnTables>(); on_tables && on_tables->layer) return *on_tables->layer;
  return engine::ensure_service<BlankBootLayer>(world);
}

}  // namespace pawspa
