#pragma once
// UI_Staff_Massage_Detail and UI_Staff_Hair_Detail: the detail window of one massage or hair
// staff member: portrait, name, description, tiredness, stats, training count and price, and
// while the member rests the countdown with the instant-rest button. From it an idle, tired
// member is sent to a free cushion; the instant rest shortens a running rest by an hour.
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/staff/staff_kinds.h"

namespace pawspa {

template <class K, class D>
class StaffDetail : public engine::Singleton<D> {
 public:
  using Row = typename K::Row;
  using Slot = typename K::Slot;
  static constexpr const char* kPopupName = K::kDetailPopup;
  static constexpr double kAdDelay = 0.5;
  static constexpr int kStaffTrainingChapter = 220;
  static constexpr int kTutorialCompleteChapter = 150;

  int staff_num = 0;
  Slot* data_inven = nullptr;
  Row* data_staff = nullptr;
  int cushion_num = 0;
  engine::Image* Field_Icon = nullptr;
  engine::Image* Field_Tired = nullptr;
  engine::Image* Staff_Feeling = nullptr;
  std::vector<engine::Color> Staff_Tired_Color;
  engine::GameObject* Field_Tired_Rest = nullptr;
  engine::Label* Field_Name = nullptr;
  engine::Label* Field_Content = nullptr;
  double Field_01_Value = 0;
  engine::Label* TMP_Field_01 = nullptr;
  int Field_02_Value = 0;
  engine::Label* TMP_Field_02 = nullptr;
  engine::Label* Field_04_Text = nullptr;
  engine::Label* Traning_Price_Text = nullptr;
  engine::GameObject* Field_Fired = nullptr;
  engine::GameObject* Field_Upgrade = nullptr;
  engine::GameObject* Field_Rest = nullptr;
  engine::GameObject* Btn_Rest = nullptr;
  engine::Label* TMP_Rest = nullptr;
  engine::GameObject* AD_Object = nullptr;
  engine::Label* AD_Text = nullptr;
  // The instant-rest and close buttons (design wiring).
  engine::GameObject* Btn_Rest_Decrease = nullptr;
  engine::GameObject* Btn_Close = nullptr;

  void Get_Data();
  void Show_Data();
  void GotoRest();
  void Rest_Decrease();
  void Rest_AD_Complete();
  void Active_AD();
  void Tutorial_StaffTraining_Complete();
  void UpgradeBtn_Move_Complete();
  // Training and dismissal (staff_training.h holds their popups).
  void Btn_Training();
  void Staff_Traning();
  void Staff_Training_Confirm() { Get_Data(); }
  void Staff_Fired();
  void Confirm_Dismiss();
  void GetReport_Fired_Warning();

  // The staff row number shown (-1 without a slot).
  int staff_row() const { return data_inven ? data_inven->*K::slot_index : -1; }

 protected:
  void on_awake() override;
  void start() override { Get_Data(); }
  void fixed_update(double dt) override;

  std::vector<RoomPicture> sprites_;
};

class UI_Staff_Massage_Detail final : public StaffDetail<MassageStaffKind, UI_Staff_Massage_Detail> {
 public:
  std::vector<RoomPicture>& Sprite_Massage = sprites_;
};

class UI_Staff_Hair_Detail final : public StaffDetail<HairStaffKind, UI_Staff_Hair_Detail> {
 public:
  std::vector<RoomPicture>& Sprite_Hair = sprites_;
  int Field_03_Value = 0;
  engine::Label* TMP_Field_03 = nullptr;
};

// The detail window class of a kind.
template <class K>
struct DetailWindow;
template <>
struct DetailWindow<MassageStaffKind> {
  using type = UI_Staff_Massage_Detail;
};
template <>
struct DetailWindow<HairStaffKind> {
  using type = UI_Staff_Hair_Detail;
};

extern template class StaffDetail<MassageStaffKind, UI_Staff_Massage_Detail>;
extern template class StaffDetail<HairStaffKind, UI_Staff_Hair_Detail>;

}  // namespace pawspa
