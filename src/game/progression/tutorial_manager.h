#pragma once
// Stand-in for TutorialManager: records each call in the world's call trace and does nothing else. The
// tutorial manager replaces this file.

#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

class TutorialManager final : public engine::Singleton<TutorialManager> {
 public:
  void Show_Tutorial(int id) { trace_call(world(), "TutorialManager.Show_Tutorial(" + std::to_string(id) + ")"); }

  // Steps the HUD and the camera hand on when the awaited action happens.
  void Tutorial_Facility_Step2() { trace_call(world(), "TutorialManager.Tutorial_Facility_Step2"); }
  void Tutorial_Rest_Step3() { trace_call(world(), "TutorialManager.Tutorial_Rest_Step3"); }
  void Tutorial_BusinessStaff_Step2() { trace_call(world(), "TutorialManager.Tutorial_BusinessStaff_Step2"); }
  void Tutorial_Employee_Step2() { trace_call(world(), "TutorialManager.Tutorial_Employee_Step2"); }
  void Tutorial_Rest_Step2() { trace_call(world(), "TutorialManager.Tutorial_Rest_Step2"); }
  void Tutorial_Rest_Step5() { trace_call(world(), "TutorialManager.Tutorial_Rest_Step5"); }
  void Tutorial_Rest_Step6() { trace_call(world(), "TutorialManager.Tutorial_Rest_Step6"); }
  void Tutorial_Rest_Instant_Step2() { trace_call(world(), "TutorialManager.Tutorial_Rest_Instant_Step2"); }
  void Tutorial_Employee_Step3() { trace_call(world(), "TutorialManager.Tutorial_Employee_Step3"); }
  void Tutorial_Employee_Step4() { trace_call(world(), "TutorialManager.Tutorial_Employee_Step4"); }
  void Tutorial_Skill_Step2() { trace_call(world(), "TutorialManager.Tutorial_Skill_Step2"); }
  void Tutorial_Skill_Step3() { trace_call(world(), "TutorialManager.Tutorial_Skill_Step3"); }
  void Tutorial_Skill_Step4() { trace_call(world(), "TutorialManager.Tutorial_Skill_Step4"); }
  void Tutorial_Facility_Step3() { trace_call(world(), "TutorialManager.Tutorial_Facility_Step3"); }
  void Tutorial_Rest_Step4() { trace_call(world(), "TutorialManager.Tutorial_Rest_Step4"); }
  void Tutorial_BusinessStaff_Step3() { trace_call(world(), "TutorialManager.Tutorial_BusinessStaff_Step3"); }

  // Flags, each true while a tutorial step waits for that one action (tests set them).
  bool Tutorial_Promote = false;
  bool Tutorial_Facility_Massage = false;
  bool Tutorial_BuyCushion = false;
  bool Tutorial_Business_Staff = false;
  bool Tutorial_ScreenMove = false;
  bool Tutorial_Employee_Staff = false;
  bool Tutorial_MassageSkill = false;
  // The dimming layer with its spotlight.
  engine::GameObject* Tutorial_Alpha = nullptr;
  engine::GameObject* Tutorial_Guide = nullptr;
};

// Stand-in for `Json_Tutorial.Complete_Tutorial_Rest` (the rest chapter marked done with its
// analytics event); the tutorial's chapter completions come with the tutorial.
inline void Complete_Tutorial_Rest(engine::World& world) { trace_call(world, "Json_Tutorial.Complete_Tutorial_Rest"); }

}  // namespace pawspa
