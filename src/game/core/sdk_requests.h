#pragma once
// The shell's requests to the SDK bridge, in one place (through CoreHooks.sdk): interstitial and
// native-picture requests (which change nothing in the game) and the analytics hook, with the
// bridge's analytics group at a position of its list.
#include <string>

#include "engine/core/world.h"

namespace pawspa {

void sdk_interstitial(engine::World& world, int request);
void sdk_native(engine::World& world, int request);
void sdk_hide_native(engine::World& world, int request);
void sdk_you_meng(engine::World& world, const std::string& id, const std::string& name);
std::string sdk_analytics_id(engine::World& world, int position);

}  // namespace pawspa
