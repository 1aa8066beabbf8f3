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
  void Tutorial_OpenGuide() { trace_call(world(), "GuideQuestManager.Tutorial_OpenGuide"); }
  // The current row of the Aily line: here a blank row whose `index` is `stand_in_current_aily`.
  Data_AilyQuest GetCurrent_AilyQuest() {
    trace_call(world(), "GuideQuestManager.GetCurrent_AilyQuest");
    Data_AilyQuest row;
    row.index = stand_in_current_aily;
    return row;
  }
  int stand_in_current_aily = 0;
  // A guide quest arrow is shown.
  bool isGuide = false;
  // The guide quest button and the current guide quest.
  engine::GameObject* UI_Guide = nullptr;
  Data_GuideQuest cur_Guide;
};

}  // namespace pawspa
