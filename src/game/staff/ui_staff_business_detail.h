#pragma once
// UI_Staff_Business_Detail: the detail window of one business staff member ("UI-Popup_Staff_
// Business_Detail"): the stats of this level and the next by kind of staff, the hire for apples,
// the upgrade once the timer is full (up to level 20, with its gauge and countdown) and a
// rewarded ad that adds 7200 s to the timer.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/staff/staff_rows.h"

namespace pawspa {

class UI_Staff_Business_Detail final : public engine::Singleton<UI_Staff_Business_Detail> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Staff_Business_Detail";
  static constexpr double kAdDelay = 0.5;
  static constexpr double kAdSeconds = 7200;
  static constexpr int kHonorIcons = 5;

  int staff_num = 0;
  Data_Staff_Business* data_staff = nullptr;
  engine::Image* Field_Icon = nullptr;
  std::vector<std::string> Sprite_Business;
  engine::Image* Business_Icon = nullptr;
  std::vector<std::string> Sprite_Business_Icon;
  std::string Sprite_Working_Icon;
  engine::Label* Field_Name = nullptr;
  engine::Label* Field_Content = nullptr;
  std::vector<std::string> Sprite_Value_Icon;
  std::vector<std::string> TMP_Icons;  // icon sets of the stat labels by list position; 5 is honor
  engine::Label* Field_01_Text = nullptr;
  engine::Label* TMP_Field_02 = nullptr;
  engine::GameObject* Next_Field_02 = nullptr;
  engine::Label* Next_Field_02_Value_Text = nullptr;
  engine::Label* TMP_Field_03 = nullptr;
  engine::GameObject* Next_Field_03 = nullptr;
  engine::Label* Next_Field_03_Value_Text = nullptr;
  engine::GameObject* Field_04 = nullptr;
  int Field_04_Value = 0;
  engine::Label* TMP_Field_04 = nullptr;
  engine::GameObject* Next_Field_04 = nullptr;
  engine::Label* Next_Field_04_Value_Text = nullptr;
  engine::GameObject* Field_Employee = nullptr;
  engine::Label* Field_Employee_Price = nullptr;
  engine::GameObject* Field_Upgrade = nullptr;
  engine::Label* Field_Upgrade_Price = nullptr;
  engine::Image* Field_Upgrade_Gauge = nullptr;
  bool TimeOn = false;
  engine::Label* Field_Upgrade_RemainTime = nullptr;
  engine::GameObject* SFX_Upgrade = nullptr;
  engine::GameObject* AD_Object = nullptr;
  int MaxLv = 0;
  // The buttons (design wiring).
  engine::GameObject* Btn_Employee = nullptr;
  engine::GameObject* Btn_Upgrade = nullptr;
  engine::GameObject* Btn_AD = nullptr;
  engine::GameObject* Btn_Close = nullptr;

  void Get_Data();
  void Show_Data();
  void TimeCheck();
  void Buy_BusinessStaff();
  void Upgrade_BusiniessStaff();
  void View_Ad();
  void Ad_Complete();
  void Active_AD();
  int Get_BusinessLV() const { return data_staff ? data_staff->Staff_Business_lv : 0; }

  // Whether the upgrade may run: the row's timer full (single precision) or the level at the
  // maximum (the gauge's rule, read from the row).
  bool gauge_full() const;

 protected:
  void on_awake() override;
  void start() override;
  void fixed_update(double) override {
    if (TimeOn) TimeCheck();
  }

 private:
  void stat_lines(int i, int lv);
  void next_lines(int i, int lv);
};

}  // namespace pawspa
