#pragma once
// The driver's quest-line commands: "quest guide|luna|aily ID" (makes ID the line's current
// quest: the rows before it claimed, the rest not), "quest open guide|luna|aily" (the HUD
// button's press) and "quest press" (the open window's button); the dump section "quest_lines"
// (each line's current quest, button and light, the flags, the arrows, the flyers in the air,
// the open window's labels and button).
#include "engine/core/world.h"

namespace pawspa {

void register_quest_line_commands(engine::World& world);

}  // namespace pawspa
