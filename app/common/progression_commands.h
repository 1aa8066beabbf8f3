#pragma once
// Driver commands and dump sections of the quest, report and store counters: "count",
// "daily-draw", "report", "report-result"; sections "quests", "reports" and "store".
#include "engine/core/world.h"

namespace app {

void register_progression_commands(engine::World& world);

}  // namespace app
