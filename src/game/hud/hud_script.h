#pragma once
// The driver's dump sections of the HUD, the room camera and the small popups: "hud" (red dots,
// tired notice, the block popup, the capture and the last share), "camera" (x, `Room_Num`,
// arrows, `Notice_Hair`, swipe counts) and "menu" (the menu, apples-missing, exit and boost-offer
// popups as shown), and the command "menu cloud-update" (the open menu's rank script call).
#include "engine/core/world.h"

namespace pawspa {

void register_hud_script(engine::World& world);

}  // namespace pawspa
