#pragma once
// The game's own cache folder, where pictures made for sharing are written: `cache/` under the
// private data folder when one was given on the command line, else $XDG_CACHE_HOME/pawspa (or
// ~/.cache/pawspa). Never a shared temporary folder, where another user could plant a link.
#include <filesystem>

namespace platform {

struct CacheFolder {
  std::filesystem::path path;
};

// `user_dir_option`: the folder given with --user-dir, or empty.
std::filesystem::path default_cache_folder(const std::filesystem::path& user_dir_option);

}  // namespace platform
