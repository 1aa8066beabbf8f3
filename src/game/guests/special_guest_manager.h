#pragma once
// Stand-in for SpecialGuestManager: only the special guests' story panel, which room taps read,
// and the start of a story at a step, which records its call. The special guests replace this file.
#include <string>

#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

class SpecialGuestManager final : public engine::Singleton<SpecialGuestManager> {
 public:
  // The story panel; room taps are ignored while it shows.
  engine::GameObject* SpecialStory_Canvas = nullptr;

  // Shows the story canvas from the story step with that index (recorded until built).
  void Show_SpecialStory(int index) { trace_call(world(), "SpecialGuestManager.Show_SpecialStory(" + std::to_string(index) + ")"); }
};

}  // namespace pawspa
