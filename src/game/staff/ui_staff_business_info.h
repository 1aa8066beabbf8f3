#pragma once
// UI_Staff_Business_Info: one business entry of the staff window: the staff member's portrait
// and name, locked, hireable or hired (with its work icon), and the upgrade-ready badge once its
// timer is full. A press opens the business detail window.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/staff/staff_rows.h"

namespace pawspa {

class UI_Staff_Business_Info final : public engine::Component {
 public:
  static constexpr int kWigStaff = 14;
  engine::GameObject* Staff_Info = nullptr;
  engine::GameObject* Staff_Locked = nullptr;
  engine::GameObject* Staff_Upgrade = nullptr;
  engine::Image* Staff_Icon = nullptr;
  engine::Label* Staff_Name = nullptr;
  std::vector<std::string> Staff_Sprites;
  engine::Image* Work_Icon = nullptr;
  std::vector<std::string> Work_Sprites;
  std::string Work_time_sprite;
  engine::Image* Staff_Unique_Icon = nullptr;
  Data_Staff_Business* Staff_Business = nullptr;
  int current_num = 0;

  void Refresh() {
    Get_StaffData();
    Get_Status();
  }
  void Get_StaffData();
  void Get_Status();
  void TimeCheck();
  void Open_Staff_Detail();
  // Puts the shown row back into the table where its index is, and saves (unused).
  void Insert_To_Json_Staff_Business();

  // What a press on the entry of list position `position` does (the driver's business_open).
  static void Open_Detail(engine::World& w, int position);

 protected:
  void awake() override;
  void start() override { Refresh(); }
  void fixed_update(double) override { TimeCheck(); }
};

}  // namespace pawspa
