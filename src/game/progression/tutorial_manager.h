#pragma once
// TutorialManager: opens tutorial chapters and leads the player through the one action each asks
// for. Between a chapter's dialogue and its marking it runs spotlight steps: the dark overlay's
// hole over the one control the player may use next, the hand beside it, and one gate flag that
// lets that single action through while the rest of the game is still locked. The screens call
// the next step when the player has done what the current one asks. The steps are one data table
// (tutorial_steps.cpp); their geometry is in units of the 720 x 1280 overlay canvas.
#include <string>
#include <vector>
#include <string_view>

#include "engine/core/world.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

class UI_Tutorial;
struct TutorialStep;

class TutorialManager final : public engine::Singleton<TutorialManager> {
 public:
  // The dialogue canvas (carrying the dialogue box), the overlay canvas (its scaler's match set
  // by each step), the hand, and the dark overlay whose rect is the hole (with the spotlight module).
  engine::GameObject* Tutorial_Canvas = nullptr;
  engine::GameObject* Tutorial_FadeCanvas = nullptr;
  engine::GameObject* Tutorial_Guide = nullptr;
  engine::GameObject* Tutorial_Alpha = nullptr;

  // Gates: each lets one locked action through (they start false and are never saved).
  bool Tutorial_Facility_Massage = false;
  bool Tutorial_Promote = false;
  bool Tutorial_Employee_Staff = false;
  bool Tutorial_BuyCushion = false;
  bool Tutorial_ScreenMove = false;
  bool Tutorial_MassageSkill = false;
  bool Tutorial_Business_Staff = false;

  // Shows the dialogue canvas and starts chapter id at its first line.
  void Show_Tutorial(int id);

  void Tutorial_Facility_Step1();
  void Tutorial_Facility_Step2();
  void Tutorial_Facility_Step3();
  void Tutorial_Facility_Step4();
  void Tutorial_Promote_Step1();
  void Tutorial_Employee_Step1();
  void Tutorial_Employee_Step2();
  void Tutorial_Employee_Step3();
  void Tutorial_Employee_Step4();
  void Tutorial_Skill_Step1();
  void Tutorial_Skill_Step2();
  void Tutorial_Skill_Step3();
  void Tutorial_Skill_Step4();
  void Tutorial_Working_Step1();
  void Tutorial_Working_Step2();
  void Tutorial_Rest_Step1();
  void Tutorial_Rest_Step2();
  void Tutorial_Rest_Step3();
  void Tutorial_Rest_Step4();
  void Tutorial_Rest_Step5();
  void Tutorial_Rest_Step6();
  void Tutorial_Rest_Instant_Step1();
  void Tutorial_Rest_Instant_Step2();
  void Tutorial_Craft_Wig_Step1();
  void Tutorial_Craft_Wig_Step2();
  void Tutorial_Craft_Wig_Step3();
  void Tutorial_Craft_Wig_Step4();
  void Tutorial_Craft_Wig_Step5();
  void Tutorial_Sale_Wig_Step1();
  void Tutorial_Sale_Wig_Step2();
  void Tutorial_BusinessStaff_Step1();
  void Tutorial_BusinessStaff_Step2();
  void Tutorial_BusinessStaff_Step3();

  // Runs the step of that name ("Tutorial_Rest_Step5"); false when there is none.
  bool run_step(std::string_view name);
  // The name of the step run last (empty before any), and every step run this session, oldest
  // first (a few dozen at most: steps run only while a chapter leads).
  const std::string& last_step() const { return last_step_; }
  const std::vector<std::string>& steps_run() const { return steps_run_; }
  // The dialogue box on the dialogue canvas (none without it).
  UI_Tutorial* box() const;
  // The gate of that name, or nothing.
  bool* flag(std::string_view name);

 private:
  void run(const TutorialStep& step);
  std::string last_step_;
  std::vector<std::string> steps_run_;
};

// "TutorialManager" {Tutorial_Canvas, Tutorial_FadeCanvas, Tutorial_Guide, Tutorial_Alpha}, the
// dialogue box "UI_Tutorial" and the promotion hint's "UI_PromoteGuide".
void register_tutorial_components(engine::ComponentFactory& factory);

}  // namespace pawspa
