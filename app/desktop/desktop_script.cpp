/*
 * Plays a parsed script against the world's unscaled clock. load parses the whole file first, so a
 * parse error shows before any command runs; each run_due call then runs lines until a wait moves
 * resume_at_ past the current time or the lines run out.
 */
#include "desktop/desktop_script.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "common/clock_text.h"
#include "engine/core/world.h"

namespace desktop {

std::string DesktopScript::load(const std::string& path) {
  std::ifstream in(path);
  if (!in) return "cannot read the script '" + path + "'";
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = engine::parse_script(text.str());
  if (!parsed.ok()) return path + ": " + parsed.error;
  lines_ = std::move(parsed.lines);
  return {};
}

void DesktopScript::run_due(engine::World& world) {
  const double now = world.clock().unscaled_time();
  if (resume_at_ < 0) resume_at_ = now;
  // The tolerance lets a line run in the frame whose time falls short of it by rounding alone.
  while (!done() && now + 1e-9 >= resume_at_) {
    const engine::ScriptLine& l = lines_[next_++];
    std::string error;
    if (l.command == "wait") {
      auto s = l.args.size() == 1 ? app::parse_seconds(l.args[0]) : std::nullopt;
      if (s) resume_at_ = now + *s;
      else error = "wait wants SECONDS";
    } else {
      error = world.script_commands().check(l);
      if (error.empty()) error = world.script_commands().run(world, l);
    }
    if (!error.empty()) {
      std::fprintf(stderr, "pawspa: script line %d: %s\n", l.number, error.c_str());
      // Jumping to the end makes done() true, which ends this loop and leaves later calls nothing
      // to run.
      next_ = lines_.size();
    }
  }
}

}  // namespace desktop
