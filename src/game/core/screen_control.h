#pragma once
// Stand-in for ScreenControl, the room camera: it stays in the massage room (`Room_Num` 0) and
// moves nowhere. The room camera replaces this file.

#include "engine/core/world.h"

namespace pawspa {

class ScreenControl final : public engine::Singleton<ScreenControl> {
 public:
  // 0 massage room, 1 rest room, 2 hair salon, 3 water park.
  int Room_Num = 0;
};

}  // namespace pawspa
