#pragma once
// UI_Staff_Employee_Result: the result window ("UI-Popup_Employee_Staff_Result"). It shows the
// hiring service's candidate (portrait, name, kind, a greeting, a badge for a look not yet in the
// collection book) with pick, repick (rewarded ad) and share. It has no close control: the paid
// candidate leaves it only by the pick.
#include <string>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace pawspa {

class UI_Staff_Employee_Result final : public engine::Singleton<UI_Staff_Employee_Result> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Employee_Staff_Result";
  static constexpr int kShowSound = 6;

  engine::GameObject* UI = nullptr;
  engine::Image* Employee_Staff = nullptr;
  engine::GameObject* UI_New = nullptr;
  engine::GameObject* UI_Repick = nullptr;
  engine::GameObject* UI_Share = nullptr;
  engine::Label* T_Name = nullptr;
  engine::Label* T_Type = nullptr;
  engine::Label* T_Content = nullptr;
  engine::GameObject* Btn_Pick = nullptr;

  void Show_StaffData();
  std::string Get_TypeText(int type);
  std::string Get_Massage_Content();
  std::string Get_Hair_Content();
  void Get_NewStaff();
  void Employee_Pick();
  void Employee_Repick();
  void Employee_AD_Complete();
  void Share();

  // The text key of a look's name: "<prefix>NN_Name", NN = look + 1 in two digits.
  static std::string Name_Key(const std::string& prefix, int look);
  // A paid candidate still waiting in the window is picked as by the pick button (at pause and
  // at quit), and the window closes.
  static void Pick_Pending(engine::World& world);

  void fixed_update(double dt) override;

 protected:
  void on_awake() override;

 private:
  engine::Routine share_routine();
};

}  // namespace pawspa
