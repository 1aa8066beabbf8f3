/*
 * Gives each small popup its widget pointers, which are null until set from outside, and the
 * handlers that awake ties to the buttons. One template per popup serves both kinds, and the final
 * classes fix the kind, so that each is a component type of its own. Some fields are inputs:
 * data_staff must be set before ShowData, and staff_type with the matching row copy and icon list
 * before Show_Message, because those methods read them right away.
 */
#pragma once
// The small popups of training and dismissal: the training confirmation with its "don't ask
// again" toggle (UI_Staff_Massage_Training, UI_Staff_Hair_Training), the training result that
// raises the level (UI_Staff_Massage_Training_Result, UI_Staff_Hair_Training_Result), the
// dismissal confirmation (UI_Staff_Massage_Confirm_Dismiss, UI_Staff_Hair_Confirm_Dismiss) and
// the farewell message of either kind (UI_Staff_DismissMessage).
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/staff/staff_kinds.h"

namespace pawspa {

template <class K>
class StaffTraining : public engine::Component {
 public:
  // May stay null: awake then adds no listener, and confirming counts as switched off.
  engine::Toggle* toggle = nullptr;
  engine::GameObject* Btn_Confirm = nullptr;
  engine::GameObject* Btn_Close = nullptr;
  void IsToggle();
  void Training_Confirm();

 protected:
  void awake() override;
};
class UI_Staff_Massage_Training final : public StaffTraining<MassageStaffKind> {};
class UI_Staff_Hair_Training final : public StaffTraining<HairStaffKind> {};

template <class K>
class StaffTrainingResult : public engine::Component {
 public:
  // Points at the table's own row, so the raise in ShowData needs no copying back. The list must
  // not be resized between setting this and calling ShowData.
  typename K::Row* data_staff = nullptr;
  typename K::Slot* data_inven = nullptr;
  engine::Label* Field_01_Value_Text = nullptr;
  engine::Label* Field_01_TrainingValue_Text = nullptr;
  engine::Label* Field_02_Value_Text = nullptr;
  engine::Label* Field_02_TrainingValue_Text = nullptr;
  engine::GameObject* Btn_Confirm = nullptr;
  void ShowData();
  void Confirm();
  void GetReport_PayDay();
  void GetRand_Report_Training();

 protected:
  void awake() override;
};
class UI_Staff_Massage_Training_Result final : public StaffTrainingResult<MassageStaffKind> {};
// ShowData casts its base object to this class to reach the labels below, so no other class may
// derive from StaffTrainingResult<HairStaffKind>.
class UI_Staff_Hair_Training_Result final : public StaffTrainingResult<HairStaffKind> {
 public:
  engine::Label* Field_03_Value_Text = nullptr;
  engine::Label* Field_03_TrainingValue_Text = nullptr;
};

template <class K>
class StaffConfirmDismiss : public engine::Component {
 public:
  engine::GameObject* Btn_Confirm = nullptr;
  engine::GameObject* Btn_Cancel = nullptr;
  void Confirm_dismiss();
  void Cancle();

 protected:
  void awake() override;
};
class UI_Staff_Massage_Confirm_Dismiss final : public StaffConfirmDismiss<MassageStaffKind> {};
class UI_Staff_Hair_Confirm_Dismiss final : public StaffConfirmDismiss<HairStaffKind> {};

class UI_Staff_DismissMessage final : public engine::Component {
 public:
  static constexpr const char* kPopup = "UI-Popup_Dismiss_Message";
  // Upper end of the farewell draw, so the texts must be numbered from 1 up to this value without
  // gaps.
  static constexpr int kContents = 61;
  // 0 selects the massage copy and icons, 1 the hair ones; set it together with that pair.
  int staff_type = 0;
  engine::Image* Icon = nullptr;
  engine::Label* Name = nullptr;
  engine::Label* Content = nullptr;
  Data_Staff_Massage data_staff_massage;  // the dismissed row, kept after the table replaced it
  // Indexed by the row's type, so the sprite names must stand in the order of the looks.
  std::vector<std::string> massage_icon;
  Data_Staff_Hair data_staff_hair;
  std::vector<std::string> hair_icon;
  engine::GameObject* Btn_Close = nullptr;
  void Show_Message();
  std::string Get_Massage_Name();
  std::string Get_Hair_Name();
  std::string Get_Message_Content();
  // The farewell content key of draw n (1 to 61): "Staff_Dismissal_Content_01" to "_61".
  static std::string Content_Key(int n);

 protected:
  void awake() override;
};

// These keep other source files from instantiating the templates again; each line needs its
// counterpart at the end of staff_training.cpp.
extern template class StaffTraining<MassageStaffKind>;
extern template class StaffTraining<HairStaffKind>;
extern template class StaffTrainingResult<MassageStaffKind>;
extern template class StaffTrainingResult<HairStaffKind>;
extern template class StaffConfirmDismiss<MassageStaffKind>;
extern template class StaffConfirmDismiss<HairStaffKind>;

}  // namespace pawspa
