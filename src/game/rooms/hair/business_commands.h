#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/world.h"

namespace pawspa {

// The business staff's work for the dump section "business" (staff_window_commands.cpp): each
// row's phase and times, the manager's clocks, the service trip, the cleaning status, routine and
// target, and each figure's place.
nlohmann::ordered_json business_work_dump(engine::World& world);

// The dump section "train" (the trip's time left, the reward kind, the train's state and tap area,
// the tokens in flight, the open reward popup) and the command "toy-train tap|take|ad" (a tap on
// the toy train; the reward popup's take or ad button).
void register_business_commands(engine::World& world);

}  // namespace pawspa
