/*
 * Checks where a screenshot would go, and saves the renderer's current picture there.
 * save_screenshot checks the target, copies the pixels, writes a PNG under a temporary name and
 * renames it into place; each failure after the temporary file is made removes it before returning
 * the reason.
 */
#include "desktop/screenshot.h"

#include <SDL_image.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "desktop/sdl_handles.h"

namespace desktop {

namespace fs = std::filesystem;

std::string screenshot_target_problem(const fs::path& file) {
  if (file.empty()) return "no screenshot file named";
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return "the folder " + folder.string() + " of the screenshot does not exist";
  const auto name = file.filename();
  if (name.empty() || name == "." || name == "..") return "the screenshot " + file.string() + " is a folder";
  // Links are followed: what counts is what a write would reach.
  switch (fs::status(file, ec).type()) {
    case fs::file_type::not_found:
    case fs::file_type::regular: break;
    case fs::file_type::directory: return "the screenshot " + file.string() + " is a folder";
    default: return "the screenshot " + file.string() + " is not a regular file (a device, FIFO or other special file)";
  }
  // Creating and renaming a file need write and search rights on the folder, not on the file.
  if (::access(folder.c_str(), W_OK | X_OK) != 0)
    return "the folder " + folder.string() + " of the screenshot cannot be written: " + std::strerror(errno);
  return {};
}

std::string save_screenshot(SDL_Renderer* renderer, const fs::path& file) {
  if (auto problem = screenshot_target_problem(file); !problem.empty()) return problem;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return SDL_GetError();
  SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!shot) return SDL_GetError();
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0)
    return SDL_GetError();
  // The frame is opaque; a renderer may leave alpha at 0.
  SDL_SetSurfaceBlendMode(shot.get(), SDL_BLENDMODE_NONE);
  auto* px = static_cast<Uint32*>(shot->pixels);
  // The pitch is in bytes and may exceed the row's width, so rows are stepped by pitch / 4 pixels.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px[y * (shot->pitch / 4) + x] |= 0xFF000000u;
  // A temporary name of its own beside the target (never an existing file's).
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::string tmp = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(tmp.data());
  if (fd < 0) return "cannot write " + file.string() + ": " + std::strerror(errno);
  // mkstemp makes the file private to its owner. The umask can only be read by setting it, so it
  // is put back at once; a mask of 022 gives 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  ::close(fd);
  std::error_code ec;
  if (IMG_SavePNG(shot.get(), tmp.c_str()) != 0) {
    const std::string err = IMG_GetError();
    fs::remove(tmp, ec);
    return err;
  }
  // What was checked before the first frame may have changed since.
  if (auto problem = screenshot_target_problem(file); !problem.empty()) {
    fs::remove(tmp, ec);
    return problem;
  }
  // Within one folder the rename replaces the old file in a single step, so a reader sees the old
  // picture or the complete new one.
  fs::rename(tmp, file, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(tmp, ignored);
    return "cannot write " + file.string() + ": " + ec.message();
  }
  return {};
}

}  // namespace desktop
