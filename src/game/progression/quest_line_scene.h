#pragma once
// The quest lines' scene objects: the three HUD buttons with their glows (under the HUD, hidden
// until their line shows them), the arrows over the skill board, the hire desk, the sales stand
// and the toy train, handed to GuideQuestManager; and the windows' design components.
#include "engine/core/world.h"
#include "engine/ui/design.h"

namespace pawspa {

void build_quest_line_scene(engine::World& w);
void register_quest_line_components(engine::ComponentFactory& factory);

}  // namespace pawspa
