#pragma once
// The installation's own identifier: 128 random bits made at the first run and kept in the user
// folder, with a backup beside it ("install_id.bak") that a damaged or lost file is restored
// from. It is never derived from the machine's own identifiers.
#include <string>
#include <string_view>

namespace engine {
class Log;
class UserFolder;
}  // namespace engine

namespace platform {

inline constexpr const char* kInstallIdFile = "install_id";
inline constexpr const char* kInstallIdBackupFile = "install_id.bak";

// 32 hexadecimal digits grouped 8-4-4-4-12, lower case.
bool is_install_id(std::string_view text);
std::string make_install_id();
// Reads the kept identifier, else its backup (and mends the file from it); makes and keeps a new
// one when there is neither. `remade` (when given) is set when an identifier was kept but could
// not be read, so a new one took its place: the player's online identity changed. Without a user
// folder (folder null) the identifier lasts for this run only.
std::string load_or_create_install_id(const engine::UserFolder* folder, engine::Log& log, bool* remade = nullptr);

}  // namespace platform
