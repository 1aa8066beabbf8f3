#pragma once
// The dump section `timing`: how long the main thread worked on each step of the main scene
// (thread CPU time from the end of one frame to the end of the next, so a script command run
// between frames counts in the step after it), the frames run, and the save writer's files
// written by table (`table_writes`), its flush rounds and flush calls. The only section that
// differs from one run of a script to the next.
#include "engine/core/world.h"

namespace app {

void register_timing_section(engine::World& world);

}  // namespace app
