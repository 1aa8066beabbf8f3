#pragma once
// Port to the facts of the device the game runs on.
#include <string>
#include <string_view>

namespace platform {

// The system language as the engine reports it; names as in the support mail.
enum class SystemLanguage {
  Unknown,
  Korean,
  English,
  Spanish,
  French,
  Chinese,  // Chinese with no script or region that tells which
  ChineseSimplified,
  ChineseTraditional,
  German,
  Italian,
  Japanese,
  Portuguese,
  Thai,
  Russian,
  Vietnamese,
  Indonesian,
  Other,
};

const char* to_string(SystemLanguage language);
// Reads a language name ("French", "ChineseSimplified") or a locale text ("fr_FR.UTF-8",
// "zh-Hant", "pt_BR"); "C", "POSIX" and empty text give Unknown.
SystemLanguage parse_system_language(std::string_view text);

class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;
  // Random 128-bit identifier of this installation, as 8-4-4-4-12 hexadecimal digits.
  virtual std::string unique_identifier() = 0;
  // True once after unique_identifier() had to make a new identifier because the kept one could
  // not be read (the player is to be told); false ever after, and for a first start.
  virtual bool take_identifier_remade() { return false; }
  virtual std::string model() = 0;
  virtual std::string operating_system() = 0;
  virtual int system_memory_mb() = 0;
  // 0..1, or -1 when the system reports no battery.
  virtual float battery_level() = 0;
  virtual SystemLanguage system_language() = 0;
  virtual int utc_offset_minutes() = 0;
  virtual std::string app_version() = 0;
};

}  // namespace platform
