#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/world.h"

namespace pawspa {

// The driver's commands for ads, the channel SDK, the first-run notice and the minors' limits
// ("view-ad", "ad", "sdk", "notice", "minors") and the dump sections "ads" and "minors".
void register_ads_commands(engine::World& world);
// The "ads" section; the executables add the analytics events they saw.
nlohmann::ordered_json ads_section(engine::World& world);

}  // namespace pawspa
