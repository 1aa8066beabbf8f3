#pragma once
// Network state of a desktop: a network interface other than loopback that is up. The setting
// "network_reachability" forces it: "online", "offline", or "auto" (the default).
#include <filesystem>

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
};

}  // namespace platform
