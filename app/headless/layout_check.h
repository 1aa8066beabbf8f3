#pragma once
// The layout part of --check-data: a new game is started on each reference screen, and each
// tutorial step's hole must hold its control there (see common/layout_places.h).
#include <ostream>

#include "common/game_setup.h"

namespace app {

// Prints one line per finding; returns how many there were.
int run_layout_check(const LaunchOptions& base, std::ostream& out);

}  // namespace app
