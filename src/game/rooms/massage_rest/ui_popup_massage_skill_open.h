#pragma once
// Stand-in for UI_Popup_Massage_Skill_Open's badge check: records each call in the world's call
// trace and does nothing else. The massage-skill board replaces this file.

#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

struct UI_Popup_Massage_Skill_Open {
  static void Check_Open_Skill(engine::World& world) { trace_call(world, "UI_Popup_Massage_Skill_Open.Check_Open_Skill"); }
};

}  // namespace pawspa
