/*
 * Picks the cache folder from the first usable source: the caller's folder, XDG_CACHE_HOME, HOME,
 * then the working directory.
 */
#include "platform/cache_folder.h"

#include <cstdlib>

namespace platform {

std::filesystem::path default_cache_folder(const std::filesystem::path& user_dir_option) {
  if (!user_dir_option.empty()) return user_dir_option / "cache";
  // The XDG standard has relative paths ignored, so those fall through to HOME.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / "pawspa";
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".cache" / "pawspa";
  return std::filesystem::path(".cache") / "pawspa";
}

}  // namespace platform
