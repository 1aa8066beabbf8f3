#pragma once
// The auto-player's plan: comma-separated steps "play D", "away D" and "daily N D" (D a number
// with s, m, h or d), at most 30 days in all. "daily N D" is N times "play D" with "away 24h-D"
// between them (none after the last).
#include <string>
#include <vector>

namespace autoplay {

struct PlanStep {
  enum class Kind { play, away };
  Kind kind = Kind::play;
  double seconds = 0;
};

struct Plan {
  std::vector<PlanStep> steps;
  double total_seconds = 0;
};

// The plan, or an empty plan and `error` naming the step that is wrong.
Plan parse_plan(const std::string& text, std::string& error);

}  // namespace autoplay
