// pawspa: the game in a window. Draws the engine's screen and feeds it the player's input.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "common/game_setup.h"
#include "common/script_file.h"
#include "desktop/desktop_app.h"
#include "desktop/desktop_options.h"
#include "desktop/screenshot.h"
#include "desktop/text_fit_check.h"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Pictures are large blocks that come and go: each gets a mapping of its own, handed back whole
  // when it is freed, and the threads share two heaps, so pixels let go leave the process.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  mallopt(M_ARENA_MAX, 2);
#endif
  const auto parsed = desktop::parse_desktop_options(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    (parsed.exit_code == 0 ? std::cout : std::cerr) << parsed.message;
    return parsed.exit_code;
  }
  desktop::DesktopOptions options = *parsed.options;
  if (options.check_text_fit) {
    const auto& dir = options.launch.data_dir;
    return desktop::run_text_fit_check(dir.empty() ? app::default_data_dir() : dir, std::cout);
  }
  // Everything the command line names is checked before any file is touched.
  auto refuse = [](const std::string& problem) {
    std::fprintf(stderr, "pawspa: %s\n", problem.c_str());
    return 2;
  };
  if (!options.screenshot.empty())
    if (auto problem = desktop::screenshot_target_problem(options.screenshot); !problem.empty()) return refuse(problem);
  if (!options.script.empty()) {
    std::string text;
    if (auto problem = app::read_script(options.script, text); !problem.empty()) return refuse(problem);
    options.script_text = std::move(text);
  }
  if (auto problem = app::launch_problem(options.launch); !problem.empty()) return refuse(problem);
  desktop::DesktopApp app(options);
  if (!app.ok()) {
    std::fprintf(stderr,
                 "pawspa: %s\n(no display? try SDL_VIDEODRIVER=offscreen with --screenshot, xvfb-run, or "
                 "the headless driver pawspa-headless)\n",
                 app.error().c_str());
    return 1;
  }
  return app.run();
}
