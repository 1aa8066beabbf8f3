// pawspa: the game in a window. Draws the engine's screen and feeds it the player's input.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "common/game_setup.h"
#include "desktop/desktop_app.h"
#include "desktop/desktop_options.h"

int main(int argc, char** argv) {
  const auto parsed = desktop::parse_desktop_options(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    (parsed.exit_code == 0 ? std::cout : std::cerr) << parsed.message;
    return parsed.exit_code;
  }
  if (auto problem = app::launch_problem(parsed.options->launch); !problem.empty()) {
    std::fprintf(stderr, "pawspa: %s\n", problem.c_str());
    return 2;
  }
  desktop::DesktopApp app(*parsed.options);
  if (!app.ok()) {
    std::fprintf(stderr,
                 "pawspa: %s\n(no display? try SDL_VIDEODRIVER=offscreen with --screenshot, xvfb-run, or "
                 "the headless driver pawspa-headless)\n",
                 app.error().c_str());
    return 1;
  }
  return app.run();
}
