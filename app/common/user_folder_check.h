#pragma once
// Which folders the game may take as its private data folder. The game writes its log,
// preferences and saves there and removes the temporary files it finds in it, so the root, the
// system's own folders and the home folder itself are refused (a folder inside home, or of its
// own anywhere else, is fine).
#include <filesystem>
#include <optional>
#include <string>

namespace app {

// Why `folder` must not be the user folder (empty when it may). `home` is the home folder
// ($HOME), if there is one. Links are followed; the folder need not exist yet.
std::string user_folder_refusal(const std::filesystem::path& folder, const std::optional<std::filesystem::path>& home);

}  // namespace app
