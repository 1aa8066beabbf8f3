#pragma once
// Stand-in for GuideQuestManager: records each call in the world's call trace and does nothing else. The
// guide quest manager replaces this file.

#include "engine/core/world.h"
#include "game/core/call_trace.h"
#include "game/progression/progression_rows.h"

namespace pawspa {

class GuideQuestManager final : public engine::Singleton<GuideQuestManager> {
 public:
  void Check_RemainGuide() { trace_call(world(), "GuideQuestManager.Check_RemainGuide"); }
  // The guide line's HUD button pops in; until the quest lines are built it hands over to the
  // game manager at once, as the end of the pop-in does.
  void Tutorial_OpenGuide();
  void Tutorial_OpenLuna() { trace_call(world(), "GuideQuestManager.Tutorial_OpenLuna"); }
  void Tutorial_OpenAily() { trace_call(world(), "GuideQuestManager.Tutorial_OpenAily"); }
  // Which quest line's button runs, read in this order; isGuide is also true while one of the
  // guide quest's arrows is shown.
  bool isGuide = false;
  bool isLuna = false;
  bool isAily = false;
  // The `index` of each line's current quest (0 when all are claimed); tests set them.
  int Current_GuideQuest = 0;
  int Current_LunaQuest = 0;
  int Current_AilyQuest = 0;
  int GetCurrent_GuideQuest() const { return Current_GuideQuest; }
  int GetCurrent_LunaQuest() const { return Current_LunaQuest; }
  int GetCurrent_AilyQuest() const { return Current_AilyQuest; }
  // The guide arrows over the HUD's facility and staff buttons (the HUD hands them over).
  engine::GameObject* GuideArrow_Facility = nullptr;
  engine::GameObject* GuideArrow_Staff = nullptr;
  // The guide arrow over the rest room's hire desk.
  engine::GameObject* GuideArrow_Employee = nullptr;
  // The guide arrow over the massage room's skill board.
  engine::GameObject* GuideArrow_Massage_Skill = nullptr;
  // The guide quest button and the current guide quest.
  engine::GameObject* UI_Guide = nullptr;
  Data_GuideQuest cur_Guide;
};

}  // namespace pawspa
