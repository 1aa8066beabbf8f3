#pragma once
// The calls the ad code makes into windows and managers that are not built yet. Each records its
// call in the world's call trace under the target's name and does nothing else; each line is
// replaced by the real call when its window or manager is built.
#include <string>
#include <string_view>

#include "engine/core/world.h"

namespace pawspa {

// A reward target by its name ("UI_Store.Buy_Complete_Apple"), with its arguments as text ("(2,0)").
void call_reward_target(engine::World& world, std::string_view target, const std::string& args = {});

// ResourcesManager.Popup_Open_Store: the offerwall's offer button.
void open_store(engine::World& world);

}  // namespace pawspa
