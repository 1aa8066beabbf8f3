#pragma once
// The window program's script: driver commands run at their time while the window plays, for
// screenshots of states the player reaches by hand. One command a line, as for the headless
// driver; `wait SECONDS` delays the lines after it by that much game time (real frames keep
// running meanwhile). A line that fails is reported on standard error and the script stops.
#include <string>
#include <vector>

#include "engine/core/script.h"

namespace engine {
class World;
}

namespace desktop {

class DesktopScript {
 public:
  // Reads the file; an empty string on success, else the error.
  std::string load(const std::string& path);
  // Runs the lines that are due at the world's unscaled time.
  void run_due(engine::World& world);
  bool done() const { return next_ >= lines_.size(); }

 private:
  std::vector<engine::ScriptLine> lines_;
  std::size_t next_ = 0;
  double resume_at_ = -1;  // game time when the lines after a wait run
};

}  // namespace desktop
