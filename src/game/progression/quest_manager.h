#pragma once
// Stand-in for QuestManager: records each call in the world's call trace and does nothing else. The
// quest manager replaces this file.

#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

class QuestManager final : public engine::Singleton<QuestManager> {
 public:
  void Accept_DailyQuest(int ForceAble) { trace_call(world(), "QuestManager.Accept_DailyQuest(" + std::to_string(ForceAble) + ")"); }
};

}  // namespace pawspa
