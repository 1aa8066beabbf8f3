#pragma once
// Writing what the renderer has drawn (before it is presented) to a PNG file.
#include <filesystem>
#include <string>

#include <SDL.h>

namespace desktop {

// Returns an empty text on success, else what went wrong.
std::string save_screenshot(SDL_Renderer* renderer, const std::filesystem::path& file);

}  // namespace desktop
