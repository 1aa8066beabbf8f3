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
  // A guide quest arrow is shown.
  bool isGuide = false;
  // The guide quest button and the current guide quest.
  engine::GameObject* UI_Guide = nullptr;
  Data_GuideQuest cur_Guide;
};

}  // namespace pawspa
