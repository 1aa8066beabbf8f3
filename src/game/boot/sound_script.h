#pragma once
// The headless driver's view of the title sound player (dump section "title_sound") and the
// command "sound sfx ID | sound bgm N | sound title-click".
#include "engine/core/world.h"

namespace pawspa {

void register_sound_script(engine::World& world);

}  // namespace pawspa
