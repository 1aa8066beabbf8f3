#pragma once
// UI_Popup_Massage_Skill_Info: the skill detail window ("UI-Popup_Massage_Skill_Info"). It shows
// one skill: a skill not yet learned with its tip, time and price and a learn button (learning
// pays the price and counts the event for the guest unlocks, reports, the achievement and the
// skill chapter), a learned one with its tips now and at the next level, its time and its
// experience, and an upgrade button once the experience is full (free, the level goes up and
// the experience starts again).
#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace pawspa {

struct Data_Skill_Massage;

class UI_Popup_Massage_Skill_Info final : public engine::Singleton<UI_Popup_Massage_Skill_Info> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Massage_Skill_Info";
  static constexpr const char* kBoardPopup = "UI-Popup_Massage_Skill";
  static constexpr int kLearnSound = 16;  // Get_MassageSkill
  static constexpr int kClickSound = 0;
  static constexpr int kNativeAd = 701;
  static constexpr int kHideNativeAd = 702;
  static constexpr int kSkillLearned = 10;  // achievement code
  static constexpr double kAdOfferDelay = 0.5;

  int Id = 0;
  engine::Image* Skill_Icon = nullptr;
  engine::Label* Skill_Name = nullptr;
  engine::Label* Skill_Content = nullptr;
  engine::GameObject* Field_Learning_Info = nullptr;
  int Learning_Field_01_Value = 0;
  engine::Label* Learning_Field_01_Text = nullptr;
  double Learning_Field_02_Value = 0;
  engine::Label* Learning_Field_02_Text = nullptr;
  engine::Label* Learning_Field_03_Text = nullptr;
  int Value_Price = 0;
  engine::Label* Field_Learning_Value = nullptr;
  engine::GameObject* Field_Learned_Info = nullptr;
  int Learned_Field_01_Value = 0;
  engine::Label* Learned_Field_01_Text = nullptr;
  int Learned_Field_02_Value = 0;
  engine::Label* Learned_Field_02_Value_Text = nullptr;
  double Learned_Field_03_Value = 0;
  engine::Label* Learned_Field_03_Text = nullptr;
  engine::Label* Learned_Field_04_Text = nullptr;
  engine::Image* Field_Price_Info_Exp = nullptr;
  engine::GameObject* Upgrade_Btn = nullptr;
  engine::GameObject* NonUpgrade_Btn = nullptr;
  engine::GameObject* AD_Object = nullptr;
  engine::GameObject* Btn_Learn = nullptr;
  engine::GameObject* Btn_AD = nullptr;
  engine::GameObject* Btn_Close = nullptr;

  // Fills the window for skill list position `id`; a position outside the list opens nothing.
  void Open_Skill_Info(int id);
  void Buy_Skill();
  void Upgrade_Skill();
  // The learn-by-ad offer: asks for the ad; its reward learns the skill for the whole balance.
  void View_Ad();
  void View_Ad_Complete();
  // Shows the offer after 0.5 s when the shortfall lies in the honor's band (nothing calls it).
  void Check_AD();
  void Active_AD() {}

  // The shortfall band (inclusive, apples) of the ad offer at an honor balance.
  struct Band {
    int from, to;
  };
  static Band AD_Band(double honor);

 protected:
  void on_awake() override;
  void on_destroy() override;

 private:
  Data_Skill_Massage* row() const;
  // Steps 4 to 13 of learning, after the apples are taken.
  void learned();
};

}  // namespace pawspa
