#pragma once
// How far the spa has come, in counts: what is owned, learned, hired and open, the guests served
// in this run and the waiting line. The dump's "progress" section and the auto-player's record
// both read these counts from here.
#include <nlohmann/json.hpp>

#include "engine/core/world.h"

namespace app {

// The waiting line's places below the spawn point.
inline constexpr int kLineCapacity = 8;

// tables, cushions, chairs, objects, skills, massage_staff, hair_staff, business_staff,
// guest_kinds, served, waiting, hair_open (0 or 1) and line_capacity. Outside the main scene the
// counts of what is not there are 0.
nlohmann::ordered_json progress_counts(engine::World& world);
// The guests waiting in the line (progress_counts' `waiting`).
int waiting_count(engine::World& world);
// The levels of the learned skills added up: an upgrade raises it without a new skill.
int skill_levels(engine::World& world);

void register_progress_section(engine::World& world);

}  // namespace app
