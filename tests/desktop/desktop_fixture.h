#pragma once
// Helpers of the desktop program's tests: the options of a window on SDL's offscreen video and
// dummy audio drivers, and comparing pixels.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "desktop/desktop_app.h"
#include "desktop/desktop_options.h"
#include "desktop/screenshot.h"

namespace desktop::test {

// A muted window of w x h pixels with a fresh private folder named after `name`.
inline DesktopOptions offscreen_options(const std::string& name, int w, int h) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  DesktopOptions o;
  o.width = w;
  o.height = h;
  o.mute = true;
  o.launch.user_dir = std::filesystem::temp_directory_path() / ("pawspa-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(o.launch.user_dir);
  return o;
}

// What a run of the built program printed and how it ended.
struct ProgramRun {
  int status;
  std::string output;
};

// Runs the built program on SDL's offscreen video and dummy audio drivers with `args` (quoted
// for the shell); its output goes through `dir`/out.txt.
inline ProgramRun run_program(const std::filesystem::path& dir, const std::string& args) {
  std::filesystem::create_directories(dir);
  const std::filesystem::path out_file = dir / "out.txt";
  const std::string cmd = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '") + PAWSPA_DESKTOP_BIN + "' " +
                          args + " > '" + out_file.string() + "' 2>&1";
  const int status = std::system(cmd.c_str());
  std::stringstream out;
  out << std::ifstream(out_file).rdbuf();
  std::filesystem::remove(out_file);
  return {WEXITSTATUS(status), out.str()};
}

// How far apart two ARGB pixels are (the sum of the colour channels' differences).
inline int pixel_diff(Uint32 a, Uint32 b) {
  auto c = [](Uint32 p, int s) { return static_cast<int>((p >> s) & 255); };
  return std::abs(c(a, 16) - c(b, 16)) + std::abs(c(a, 8) - c(b, 8)) + std::abs(c(a, 0) - c(b, 0));
}

// Draws the app's frame, writes it under desktop-shots/ for a person to look at, and reads it back
// as ARGB pixels.
inline SurfacePtr shoot(DesktopApp& app, const std::string& name) {
  app.paint();
  std::filesystem::create_directories("desktop-shots");
  const std::filesystem::path file = std::filesystem::path("desktop-shots") / name;
  EXPECT_EQ(save_screenshot(app.window().renderer(), file), "");
  SurfacePtr raw(IMG_Load(file.c_str()));
  return raw ? SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0)) : nullptr;
}

}  // namespace desktop::test
