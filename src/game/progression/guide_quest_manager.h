#pragma once
// GuideQuestManager: runs the guide, Luna and Aily quest lines on the HUD. It finds each line's
// current quest (its first unclaimed row), shows or hides the line's button, lights the button
// while the quest is done, opens the line's window, plays a button's pop-in and hands a finished
// line over to the chapter that opens the next one. It also holds the bobbing guide arrows that
// point at where the current quest is done (guide_arrows.cpp).
#include <array>
#include <string>

#include "engine/core/world.h"
#include "game/progression/progression_rows.h"

namespace pawspa {

class GuideQuestManager final : public engine::Singleton<GuideQuestManager> {
 public:
  static constexpr int kButtonSound = 0;  // Touch
  static constexpr int kGuideIntersAd = 810;

  // The guide line: HUD button, glow while done, the two button images (in progress, done).
  engine::GameObject* UI_Guide = nullptr;
  engine::GameObject* UI_Guide_ClearLight = nullptr;
  std::array<std::string, 2> UI_Guide_Icons{"UI/Quest_Guide", "UI/Quest_Guide_Clear"};
  Data_GuideQuest cur_Guide;  // the current quest; a blank row (index 0) once the line is finished
  bool isGuide = false;       // a guide-line arrow runs
  engine::GameObject* UI_Luna = nullptr;
  engine::GameObject* UI_Luna_ClearLight = nullptr;
  std::array<std::string, 2> UI_Luna_Icons{"UI/Quest_Luna", "UI/Quest_Luna_Clear"};
  Data_LunaQuest cur_Luna;
  bool isLuna = false;
  bool isLunaActive = false;  // set by the run's first Check_RemainLuna
  engine::GameObject* UI_Aily = nullptr;
  engine::GameObject* UI_Aily_ClearLight = nullptr;
  std::array<std::string, 2> UI_Aily_Icons{"UI/Quest_Aily", "UI/Quest_Aily_Clear"};
  Data_AilyQuest cur_Aily;
  bool isAily = false;
  bool isAilyActive = false;

  // The arrows (their screens hide them; only their own tween's end clears the flags).
  engine::GameObject* GuideArrow_Facility = nullptr;
  engine::GameObject* GuideArrow_Staff = nullptr;
  engine::GameObject* GuideArrow_Massage_Skill = nullptr;
  engine::GameObject* GuideArrow_Employee = nullptr;
  engine::GameObject* GuideArrow_Salestand = nullptr;
  engine::GameObject* GuideArrow_HasSalestand = nullptr;
  engine::GameObject* GuideArrow_Train = nullptr;

  void Check_RemainGuide();
  void Check_RemainLuna();
  void Check_RemainAily();
  const Data_GuideQuest& GetCurrent_GuideQuest();
  const Data_LunaQuest& GetCurrent_LunaQuest();
  const Data_AilyQuest& GetCurrent_AilyQuest();
  void Check_Complete();
  void Check_Complete_Luna();
  void Check_Complete_Aily();
  void Open_GuideQuest();
  void Open_LunaQuest();
  void Open_AilyQuest();
  void Tutorial_OpenGuide();
  void Tutorial_OpenLuna();
  void Tutorial_OpenAily();

  void Active_GuideArrow_Facility();
  void Unactive_GuideArrow_Facility();
  void Active_GuideArrow_Staff();
  void Unactive_GuideArrow_Staff();
  void Active_GuideArrow_MassageSkill();
  void Unactive_GuideArrow_Massage_Skill();
  void Active_GuideArrow_Employee();
  void Unactive_GuideArrow_Employee();
  void Active_LunaArrow_Facility();
  void Unactive_LunaArrow_Facility();
  void Active_LunaArrow_Staff();
  void Unactive_LunaArrow_Staff();
  void Active_AilyArrow_Facility();
  void Unactive_AilyArrow_Facility();
  void Active_AilyArrow_Staff();
  void Unactive_AilyArrow_Staff();
  void Active_AilyArrow_Employee();
  void Unactive_AilyArrow_Employee();
  void Active_AilyArrow_Salestand();
  void Unactive_AilyArrow_Salestand();
  void Active_AilyArrow_HasSalestand();
  void Unactive_AilyArrow_HasSalestand();
  void Active_AilyArrow_Train();
  void Unactive_AilyArrow_Train();

  // The arrow shows of the table in guide_arrows.cpp, by their place in it (0 to 11).
  void show_arrow(int op);
  void hide_arrow(int op);

 protected:
  void fixed_update(double dt) override;

 private:
  friend struct ArrowTable;
  // Per arrow object: the flag the running tween's show set (null when none runs).
  std::array<bool*, 7> running_flag_{};
  void pop_in(engine::GameObject* button, void (GuideQuestManager::*then)());
  void after_guide_pop_in();
};

}  // namespace pawspa
