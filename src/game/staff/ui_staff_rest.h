#pragma once
// UI_Staff_Rest: the send-to-rest window ("UI-Popup_Rest_Staff") of one cushion. It lists the
// hired massage and hair staff who are not serving on two tabs (idle first, then resting), and a
// tap on an idle, tired member seats that member on the cushion and closes the window. Its
// entries, UI_Staff_Rest_Massage_Info and UI_Staff_Rest_Hair_Info, are made from templates of
// the design at every opening.
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/staff/staff_entry.h"

namespace pawspa {

template <class K>
class StaffRestInfo : public StaffEntry<K> {
 public:
  static constexpr double kFadeDelay = 1.0;
  engine::GameObject* Staff_Null = nullptr;
  engine::Label*& TMP_Staff_Text = this->countdown_;
  bool isActive = false;

  void Refresh();
  void Select_Staff();
  void Staff_Rest();

 protected:
  StaffRestInfo() : StaffEntry<K>(kFadeDelay) {}
  void awake() override;
  void fixed_update(double dt) override;
};

class UI_Staff_Rest_Massage_Info final : public StaffRestInfo<MassageStaffKind> {
 public:
  Data_Staff_Massage*& Staff_Massage = this->row_;
};

class UI_Staff_Rest_Hair_Info final : public StaffRestInfo<HairStaffKind> {
 public:
  Data_Staff_Hair*& Staff_Hair = this->row_;
};

class UI_Staff_Rest final : public engine::Singleton<UI_Staff_Rest> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Rest_Staff";
  static constexpr double kEntryWait = 0.01;
  static constexpr double kTabWait = 0.05;
  static constexpr double kHairWait = 0.1;

  engine::GameObject* popup = nullptr;
  int cushion_num = 0;
  std::vector<engine::GameObject*> List_Rest_Massage;
  engine::GameObject* Menu_Massage = nullptr;
  engine::Image* Btn_Massage = nullptr;
  std::vector<std::string> Sprite_Massage;
  engine::GameObject* Massage_Rest_Null_Text = nullptr;
  engine::GameObject* Massage_Template = nullptr;
  engine::GameObject* panel_Massage_RestStaff = nullptr;
  std::vector<engine::GameObject*> List_Rest_Hair;
  engine::GameObject* Menu_Hair = nullptr;
  engine::Image* Btn_Hair = nullptr;
  std::vector<std::string> Sprite_Hair;
  engine::GameObject* Hair_Rest_Null_Text = nullptr;
  engine::GameObject* Hair_Template = nullptr;
  engine::GameObject* panel_Hair_RestStaff = nullptr;
  bool loadBanner = false;
  engine::GameObject* Select_Staff = nullptr;
  engine::GameObject* Btn_Close = nullptr;

  // What the rest room does on a tap of a bought, empty cushion: show, target, build.
  static UI_Staff_Rest* Open(engine::World& world, int cushion);

  void Initialize_Popup();
  void Select_Menu(int id);
  void Refresh_Staff_Massage();
  void Refresh_Staff_Hair();
  void Rest_Staff_Massage(int staff_id);
  void Rest_Staff_Hair(int staff_id);
  void Show_Banner() { loadBanner = true; }
  void Hide_Banner() { loadBanner = false; }

  int tab() const { return tab_; }

 protected:
  void on_awake() override;
  void start() override { Select_Staff = nullptr; }

 private:
  engine::Routine build_massage();
  engine::Routine build_hair();
  void seat(bool hair, int staff_id);
  engine::GameObject* make_entry(engine::GameObject* templ, engine::GameObject* panel, int row);
  int tab_ = -1;
};

extern template class StaffRestInfo<MassageStaffKind>;
extern template class StaffRestInfo<HairStaffKind>;

}  // namespace pawspa
