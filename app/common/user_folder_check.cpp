/*
 * Decides whether a folder may serve as the user folder and words the refusal when it may not. The
 * candidate and the home folder go through the same normalisation, so two spellings of one folder
 * compare equal. Shared folders and home are refused on an exact match, system trees also for what
 * lies below them.
 */
#include "common/user_folder_check.h"

#include <array>
#include <string_view>

namespace app {

namespace fs = std::filesystem;

namespace {

// Folders that hold other people's files: never the user folder itself.
constexpr std::array<std::string_view, 12> kSharedFolders = {"/",    "/home", "/tmp",   "/var", "/var/tmp", "/opt",
                                                             "/srv", "/mnt",  "/media", "/run", "/root",    "/var/lib"};
// The system's own trees: neither they nor anything inside them.
constexpr std::array<std::string_view, 12> kSystemTrees = {"/bin",   "/boot",   "/dev",  "/etc",  "/lib", "/lib32",
                                                           "/lib64", "/libx32", "/proc", "/sbin", "/sys", "/usr"};

fs::path resolved(const fs::path& p) {
  std::error_code ec;
  fs::path abs = fs::absolute(p, ec);
  if (ec) abs = p;
  // Follows links in the part of the path that exists and tidies the rest as text, so a folder not
  // made yet still resolves.
  fs::path canonical = fs::weakly_canonical(abs, ec);
  if (ec) canonical = abs.lexically_normal();
  // "/a/b/" and "/a/b" are one folder.
  if (canonical.has_relative_path() && canonical.filename().empty()) canonical = canonical.parent_path();
  return canonical;
}

// Compares whole path components, not characters: /usr/games is inside /usr, /usrdata is not. A
// tree counts as inside itself.
bool inside(const fs::path& p, const fs::path& tree) {
  auto t = tree.begin();
  for (auto it = p.begin(); t != tree.end(); ++it, ++t)
    if (it == p.end() || *it != *t) return false;
  return true;
}

}  // namespace

std::string user_folder_refusal(const fs::path& folder, const std::optional<fs::path>& home) {
  const fs::path p = resolved(folder);
  // A folder given as "/tmp/" is shown as "/tmp/ (/tmp)".
  const std::string shown = folder.string() == p.string() ? p.string() : folder.string() + " (" + p.string() + ")";
  const std::string why =
      " (the game writes and removes files in its user folder; give it a folder of its own, such as one inside home)";
  for (auto f : kSharedFolders)
    if (p == fs::path(f)) return "the user folder " + shown + " is a shared system folder" + why;
  for (auto t : kSystemTrees)
    if (inside(p, fs::path(t)))
      return "the user folder " + shown + " is inside the system folder " + std::string(t) + why;
  if (home && !home->empty() && p == resolved(*home))
    return "the user folder " + shown + " is the home folder itself" + why;
  return {};
}

}  // namespace app
