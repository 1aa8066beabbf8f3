/*
 * Samples the points once at start, so later edits to them leave path unchanged.
 */
#include "game/guests/data_path.h"

#include "engine/tween/tween_actions.h"

namespace pawspa {

void Data_Path::start() { path = engine::sample_path(points, {engine::PathType::catmull_rom, 10}); }

}  // namespace pawspa
