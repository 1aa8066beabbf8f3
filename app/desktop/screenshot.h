#pragma once
// Writing what the renderer has drawn (before it is presented) to a PNG file. The picture goes to
// a temporary file beside the target, then is renamed over it; only a regular file (new or
// existing) in a folder that exists is ever written, and no temporary file stays.
#include <filesystem>
#include <string>

#include <SDL.h>

namespace desktop {

// Why a screenshot cannot go to `file` (empty when it can): its folder is missing, or it is a
// folder, a FIFO, a device or another special file. Makes nothing.
std::string screenshot_target_problem(const std::filesystem::path& file);

// Returns an empty text on success, else what went wrong.
std::string save_screenshot(SDL_Renderer* renderer, const std::filesystem::path& file);

}  // namespace desktop
