#pragma once
// UI_Popup_Massage_Skill: the skill window ("UI-Popup_Massage_Skill"), a scrolling grid with one
// row (UI_Massage_Skill) per massage skill, made one every 0.01 s at each opening. Building a
// row opens a skill whose honor requirement is met (the only way a skill opens besides the
// cheat); a row shows the skill locked, new or ready for an upgrade, and a tap on an open row
// opens the skill's detail window. The window also points the guide quest line's arrow at the
// three early skills.
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace pawspa {

struct Data_Skill_Massage;

class UI_Massage_Skill final : public engine::Component {
 public:
  static constexpr int kTapSound = 0;
  static constexpr int kInterstitial = 805;
  static constexpr const char* kInfoPopup = "UI-Popup_Massage_Skill_Info";

  int id = 0;  // the skill list position shown
  engine::Image* skill_icon = nullptr;
  engine::Label* skill_name = nullptr;
  engine::GameObject* Skill_Lock = nullptr;
  engine::GameObject* Skill_Notice = nullptr;
  engine::GameObject* Skill_Upgradeable = nullptr;
  engine::Button* button = nullptr;

  void Check_Skill();
  void Check_Honor();
  void Check_Get();
  void Check_UpgradeAble();
  void Open_Skill_Info();

 protected:
  void awake() override;

 private:
  Data_Skill_Massage* row() const;
  void set_button(bool on);
};

class UI_Popup_Massage_Skill final : public engine::Singleton<UI_Popup_Massage_Skill> {
 public:
  static constexpr double kRowSeconds = 0.01;
  static constexpr double kArrowSeconds = 0.7;
  static constexpr double kColumns = 3;
  static constexpr double kColumnStep = 200;
  static constexpr double kRowStep = 175;
  static constexpr double kFirstRowY = -90;  // from the top of the grid

  std::vector<engine::GameObject*> List_Massage_Skills;
  engine::ScrollView* Scroll_Skill = nullptr;
  engine::GameObject* panel_skill = nullptr;
  engine::GameObject* Skill_Template = nullptr;
  engine::GameObject* GuideArrow = nullptr;
  engine::GameObject* Btn_Close = nullptr;

  void Open_Massage_Skill();
  void Refresh_Massage_Skill();
  void Enable_Scroll_Skill(bool enable);
  void GuideQuest_HappinessOil();
  void GuideQuest_BabyOil();
  void GuideQuest_Stone();
  void UnActive_GuideQuest();

 protected:
  void on_awake() override;

 private:
  engine::Routine Create_Skill();
  void guide_arrow(double x, double y, double end_y);
};

}  // namespace pawspa
