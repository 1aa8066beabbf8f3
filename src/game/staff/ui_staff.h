#pragma once
// UI_Staff: the staff window ("UI-Popup_Staff") with its business, massage and hair tabs. It
// orders the massage and hair rows (hired and not resting, hired and resting, not hired), tells
// each fixed entry which slot to show, and points the quest lines' guide arrows.
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/staff/staff_kinds.h"

namespace pawspa {

class UI_Staff_Business_Info;
class UI_Staff_Massage_Info;
class UI_Staff_Hair_Info;

class UI_Staff final : public engine::Singleton<UI_Staff> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Staff";

  engine::GameObject* GuideArrow = nullptr;
  engine::GameObject* Menu_Business = nullptr;
  engine::Image* Btn_Business = nullptr;
  std::vector<std::string> Sprite_Business;
  std::vector<engine::GameObject*> List_Business_Staff;
  engine::GameObject* Scroll_Business = nullptr;
  engine::GameObject* Menu_Massage = nullptr;
  engine::Image* Btn_Massage = nullptr;
  std::vector<std::string> Sprite_Massage;
  std::vector<engine::GameObject*> List_Massage_Staff;
  engine::GameObject* Scroll_Massage = nullptr;
  engine::GameObject* Menu_Hair = nullptr;
  engine::GameObject* Opend_Hair = nullptr;
  engine::GameObject* Require_Hair = nullptr;
  engine::Image* Btn_Hair = nullptr;
  std::vector<std::string> Sprite_Hair;
  std::vector<engine::GameObject*> List_Hair_Staff;
  // The go-to-salon button of the hair tab and the close button (design wiring).
  engine::GameObject* Btn_Go_Hair = nullptr;
  engine::GameObject* Btn_Close = nullptr;

  void Select_Menu(int id);
  void Refresh_Staff_Business();
  void Refresh_Staff_Massage();
  void Refresh_Staff_Hair();
  void GuideQuest_StaffTraining();
  void LunaQuest_MenuBisiness();
  void LunaQuest_HirePang();
  void AilyQuest_HireAily();
  void UnActive_GuideQuest();
  int Get_TrainingAbleStaff();
  void Go_HairRoom();
  // The banner flag the staff-training chapter clears while it plays (nothing shows it).
  bool loadBanner = true;
  void Show_Banner() { loadBanner = true; }
  void Hide_Banner() { loadBanner = false; }

  // Which tab was chosen last (-1 before any); for the dump.
  int tab() const { return tab_; }

  // The staff rows in list order: hired and not resting, hired and resting, not hired, each in
  // table order; rows with another hired value are left out.
  static std::vector<int> list_order(const std::vector<int>& hired, const std::vector<int>& work);

 protected:
  void on_awake() override;

 private:
  void point_arrow(double x, double y, double end_y);
  int tab_ = -1;
};

// The list of a staff kind refreshed (massage or hair).
inline void refresh_list(UI_Staff& s, MassageStaffKind) { s.Refresh_Staff_Massage(); }
inline void refresh_list(UI_Staff& s, HairStaffKind) { s.Refresh_Staff_Hair(); }

}  // namespace pawspa
