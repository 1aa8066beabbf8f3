#pragma once
// Device facts of a desktop Linux machine, read from /sys, /proc, /etc and the locale environment.
// The setting "system_language" (a language name or a locale text) overrides the environment.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/device_info.h"

namespace engine {
class World;
}

namespace platform {

struct DesktopPaths {
  std::filesystem::path sys_root = "/sys";
  std::filesystem::path proc_root = "/proc";
  std::filesystem::path etc_root = "/etc";
  // Reads an environment variable; the process environment when unset.
  std::function<std::optional<std::string>(const char*)> getenv;
};

class DesktopDeviceInfo final : public DeviceInfo {
 public:
  static constexpr const char* kLanguageSettingKey = "system_language";

  explicit DesktopDeviceInfo(engine::World& world, DesktopPaths paths = {});

  std::string unique_identifier() override;
  bool take_identifier_remade() override;
  std::string model() override;
  std::string operating_system() override;
  int system_memory_mb() override;
  float battery_level() override;
  SystemLanguage system_language() override;
  int utc_offset_minutes() override;
  std::string app_version() override;

 private:
  engine::World& world_;
  DesktopPaths paths_;
  std::string install_id_;
  bool install_id_remade_ = false;
};

}  // namespace platform
