#pragma once
// Stand-in for TutorialManager: records each call in the world's call trace and does nothing else. The
// tutorial manager replaces this file.

#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

class TutorialManager final : public engine::Singleton<TutorialManager> {
 public:
  void Show_Tutorial(int id) { trace_call(world(), "TutorialManager.Show_Tutorial(" + std::to_string(id) + ")"); }
  // The promote step waits for the promote button.
  bool Tutorial_Promote = false;
  // The dimming layer with its spotlight.
  engine::GameObject* Tutorial_Alpha = nullptr;
  engine::GameObject* Tutorial_Guide = nullptr;
};

}  // namespace pawspa
