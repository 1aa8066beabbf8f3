#pragma once
// Network state of a desktop: a network interface other than loopback that is up. The setting
// "network_reachability" forces it: "online", "offline", or "auto" (the default).
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/reachability.h"

namespace engine {
class Settings;
}

namespace platform {

class DesktopReachability final : public Reachability {
 public:
  static constexpr const char* kSettingKey = "network_reachability";

  explicit DesktopReachability(const engine::Settings& settings, std::filesystem::path sys_root = "/sys")
      : settings_(settings), sys_root_(std::move(sys_root)) {}
  NetworkReachability internet_reachability() override;

 private:
  const engine::Settings& settings_;
  std::filesystem::path sys_root_;
  // The forced state as last read, and the settings' version it was read at (asked every step).
  std::string forced_;
  std::uint64_t forced_at_ = ~std::uint64_t{0};
};

}  // namespace platform
