#pragma once
// UI_Staff_Massage_Info and UI_Staff_Hair_Info: one entry of the staff window's massage or hair
// list. It shows who holds slot `current_num` (portrait, name, tiredness gauge and mood, the
// working and resting badges, the rest countdown alternating with the name) or a hire prompt,
// and a press opens the detail window or, for a free slot, the hire window.
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/staff/staff_entry.h"

namespace pawspa {

template <class K>
class StaffInfo : public StaffEntry<K> {
 public:
  static constexpr double kFadeDelay = 3.0;
  engine::GameObject* Staff_Employee = nullptr;
  engine::GameObject* Staff_Working = nullptr;

  void Refresh();
  void Get_Data_Inven();
  void Get_StaffData();
  void Get_Status();
  void Open_Staff_Detail();

  // What a press on an entry of slot `slot` does (the driver's staff_open does the same).
  static void Open_Detail(engine::World& w, int slot);

 protected:
  StaffInfo() : StaffEntry<K>(kFadeDelay) {}
  void awake() override;
  void start() override { Refresh(); }
  void fixed_update(double dt) override;
};

class UI_Staff_Massage_Info final : public StaffInfo<MassageStaffKind> {
 public:
  engine::Label*& TMP_Staff_Text = this->countdown_;
  Data_Staff_Massage*& Staff_Massage = this->row_;
  // Puts the shown row back into the staff table where its index is, and saves (unused).
  void Insert_To_Json_Staff_Massage();
};

class UI_Staff_Hair_Info final : public StaffInfo<HairStaffKind> {
 public:
  engine::Label*& TMP_Staff_Time = this->countdown_;
  Data_Staff_Hair*& Staff_Hair = this->row_;
  void Insert_To_Json_Staff_Hair();
};

extern template class StaffInfo<MassageStaffKind>;
extern template class StaffInfo<HairStaffKind>;

}  // namespace pawspa
