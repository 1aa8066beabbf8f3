#pragma once
// The installation's own identifier: 128 random bits made at the first run and kept in the user
// folder. It is never derived from the machine's own identifiers.
#include <string>
#include <string_view>

namespace engine {
class Log;
class UserFolder;
}  // namespace engine

namespace platform {

inline constexpr const char* kInstallIdFile = "install_id";

// 32 hexadecimal digits grouped 8-4-4-4-12, lower case.
bool is_install_id(std::string_view text);
std::string make_install_id();
// Reads the kept identifier; makes and keeps a new one when there is none or it is damaged.
// Without a user folder (folder null) the identifier lasts for this run only.
std::string load_or_create_install_id(const engine::UserFolder* folder, engine::Log& log);

}  // namespace platform
