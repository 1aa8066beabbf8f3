#pragma once
// Stand-in for SpecialGuestManager: only the special guests' story panel, which room taps read.
// The special guests replace this file.
#include "engine/core/world.h"

namespace pawspa {

class SpecialGuestManager final : public engine::Singleton<SpecialGuestManager> {
 public:
  // The story panel; room taps are ignored while it shows.
  engine::GameObject* SpecialStory_Canvas = nullptr;
};

}  // namespace pawspa
