#pragma once
// UI_Staff_Employee: the hire window ("UI-Popup_Employee_Staff_Select"). Its hire buttons check
// the churu balance, the open salon and a free slot with an unhired row, take the price and start
// the draw; it also gives the once-a-day free churu gift and the churu gift paid by an ad.
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/staff/staff_rows.h"

namespace pawspa {

class EmployeeManager;
class ResourcesManager;
class SavedTables;

class UI_Staff_Employee final : public engine::Singleton<UI_Staff_Employee> {
 public:
  static constexpr int kHirePrice = 30;
  static constexpr int kGiftChuru = 30;
  static constexpr double kDelaySeconds = 0.3;
  static constexpr const char* kPopup = "UI-Popup_Employee_Staff_Select";
  static constexpr const char* kResultPopup = "UI-Popup_Employee_Staff_Result";

  engine::GameObject* UI = nullptr;
  engine::GameObject* GuideArrow = nullptr;
  pawspa::Data_Massage_Inven* data_massage_inven = nullptr;
  int staff_massage_inven = -1;
  int massage_employee_price = 0;
  engine::Label* massage_price_txt = nullptr;
  pawspa::Data_Hair_Inven* data_hair_inven = nullptr;
  int staff_hair_inven = -1;
  int hair_employee_price = 0;
  engine::Label* hair_price_txt = nullptr;
  engine::GameObject* selectBtn = nullptr;
  engine::GameObject* Churu_Icon = nullptr;
  engine::GameObject* Get_Churu = nullptr;
  engine::GameObject* Video_Churu = nullptr;
  bool isDelay = false;
  // The two hire buttons of the design.
  engine::GameObject* Btn_Massage = nullptr;
  engine::GameObject* Btn_Hair = nullptr;
  engine::GameObject* Btn_Close = nullptr;

  void OnDelay() { isDelay = false; }
  void _SelectButton(engine::GameObject* obj) { selectBtn = obj; }
  void Employee_Staff_Massage(engine::GameObject* obj);
  void Employee_Staff_Hair(engine::GameObject* obj);
  void Get_FreeChuru();
  void GetYuPiao_Video();
  void GetYuPiao_success();
  void Show_Price();
  void Check_FreeChuru();
  void GuideQuest_EmployeeStaff();
  void GuideQuest_FreeChuru();
  void UnActive_GuideQuest();

  // The ad gift when its window is gone: the churu go straight to the balance.
  static void GetYuPiao_windowless(engine::World& world);

 protected:
  void on_awake() override;
  void start() override;

 private:
  // The button checks every hire makes first (ready, click, same button), and the services.
  bool hire_checks_pass(engine::GameObject* obj, SavedTables*& t, ResourcesManager*& res, EmployeeManager*& em);
  void show_result();
  // The gift's steps 2 to 6; false when no churu flyer was free.
  bool give_gift();
  void guide_arrow(double x, double y, double end_y);
};

}  // namespace pawspa
