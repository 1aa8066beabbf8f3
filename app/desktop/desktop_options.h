#pragma once
// The desktop program's command line: the launch options it shares with the headless driver,
// plus the window and screenshot options.
#include <optional>
#include <string>
#include <vector>

#include "common/game_setup.h"

namespace desktop {

enum class WindowMode { window, fullscreen };

struct DesktopOptions {
  app::LaunchOptions launch;
  WindowMode mode = WindowMode::window;
  int width = 0;  // window size in pixels; 0: fitted to the screen
  int height = 0;
  std::string screenshot;    // write a PNG of the frame here, then quit
  double after_seconds = 0;  // ... after this much real time
  bool mute = false;
  bool check_text_fit = false;  // lay out every label in every language, print overflows, quit
  std::string script;  // a driver script to play on the real clock
  std::optional<std::string> script_text;  // its text, when read before the start (else read at the start)
  // Parts of the screen a device would hide (a notch at the top, a home bar at the bottom), in
  // reference units; the game is told its safe area and the parts are drawn dark.
  int safe_top = 0, safe_bottom = 0;
};

struct ParsedOptions {
  std::optional<DesktopOptions> options;  // empty: stop with `exit_code`
  int exit_code = 0;
  std::string message;  // for standard output (help, version) or standard error (errors)
};

ParsedOptions parse_desktop_options(const std::vector<std::string>& args);

extern const char* const kDesktopUsage;

}  // namespace desktop
