#pragma once
// The auto-player's run: a plan's sessions played one after another on the game's own start-up,
// each closed as a player closes the game, with the absences between them on the clocks.
#include <string>

#include "common/autoplay/plan.h"
#include "common/game_setup.h"
#include "common/screen_options.h"

namespace autoplay {

struct RunOptions {
  app::LaunchOptions launch;
  app::ScreenOptions screen;
  std::string plan_text;
  Plan plan;
  std::string prefix;
  double ads_chance = 0.2;
};

// Why PREFIX cannot be written to (its folder is missing or no folder, or a record file is there
// and is no regular file): empty when it can. Nothing is made.
std::string prefix_problem(const std::string& prefix);

// Plays the plan and writes the record: 0 with no error and no stall, else 1.
int run(RunOptions options);

}  // namespace autoplay
