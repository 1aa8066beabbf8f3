/*
 * Answers questions about the machine by reading small system files, the locale environment, the
 * settings and the world's clock. The folder roots and the environment reader come from
 * DesktopPaths, so a caller can point them elsewhere. Missing or unreadable facts become a
 * fallback value, not an error. Only the install id is kept between calls; the other facts are
 * looked up again each time.
 */
#include "platform/desktop/desktop_device_info.h"

#include <sys/utsname.h>

#include <charconv>
#include <cstdlib>
#include <utility>

#include "engine/core/world.h"
#include "engine/text/utf8.h"
#include "platform/install_id.h"

namespace platform {

namespace {

std::string trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.pop_back();
  return s;
}

// The first line of a system file, as UTF-8 (the facts reach the support mail and records).
std::string read_line(const std::filesystem::path& p) {
  auto text = engine::read_file(p);
  return text ? engine::utf8::with_replacements(trimmed(text->substr(0, text->find('\n')))) : std::string();
}

// Skips leading blanks, which from_chars would reject, and ignores what follows the digits: "
// 2048 kB" gives 2048. Text without a leading number, or one too large, gives nothing.
std::optional<long long> parse_number(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  long long v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end == s.data()) return std::nullopt;
  return v;
}

}  // namespace

DesktopDeviceInfo::DesktopDeviceInfo(engine::World& world, DesktopPaths paths) : world_(world), paths_(std::move(paths)) {
  if (!paths_.getenv) {
    paths_.getenv = [](const char* name) -> std::optional<std::string> {
      const char* v = std::getenv(name);
      return v ? std::optional<std::string>(v) : std::nullopt;
    };
  }
}

// Loaded on first use and then kept. Without a user folder a null pointer is handed on in its
// place.
std::string DesktopDeviceInfo::unique_identifier() {
  if (install_id_.empty())
    install_id_ = load_or_create_install_id(world_.has_user_folder() ? &world_.user_folder() : nullptr, world_.log(),
                                            &install_id_remade_);
  return install_id_;
}

// Reading the flag clears it, so one remake is reported once. The flag is filled in by
// unique_identifier, so asking before that gives false.
bool DesktopDeviceInfo::take_identifier_remade() { return std::exchange(install_id_remade_, false); }

// Vendor "Acme" and product "X1" give "Acme X1"; one alone is used as it is, and with neither the
// answer is "Desktop".
std::string DesktopDeviceInfo::model() {
  const auto dmi = paths_.sys_root / "devices" / "virtual" / "dmi" / "id";
  const std::string vendor = read_line(dmi / "sys_vendor");
  const std::string product = read_line(dmi / "product_name");
  if (product.empty()) return vendor.empty() ? "Desktop" : vendor;
  return vendor.empty() ? product : vendor + " " + product;
}

std::string DesktopDeviceInfo::operating_system() {
  std::string pretty;
  if (auto text = engine::read_file(paths_.etc_root / "os-release")) {
    const std::string key = "PRETTY_NAME=";
    // The key counts only at the start of a line, not inside a longer key.
    if (auto at = text->find(key); at != std::string::npos && (at == 0 || (*text)[at - 1] == '\n')) {
      // Without a closing newline the computed length is huge, and substr cuts it to the end of
      // the text.
      pretty = trimmed(text->substr(at + key.size(), text->find('\n', at) - at - key.size()));
      if (pretty.size() >= 2 && pretty.front() == '"' && pretty.back() == '"') pretty = pretty.substr(1, pretty.size() - 2);
    }
  }
  utsname u{};
  std::string kernel = uname(&u) == 0 ? std::string(u.sysname) + " " + u.release : "Linux";
  return engine::utf8::with_replacements(pretty.empty() ? kernel : pretty + " (" + kernel + ")");
}

int DesktopDeviceInfo::system_memory_mb() {
  auto text = engine::read_file(paths_.proc_root / "meminfo");
  if (!text) return 0;
  const std::string key = "MemTotal:";
  const auto at = text->find(key);
  if (at == std::string::npos) return 0;
  const auto kb = parse_number(std::string_view(*text).substr(at + key.size()));
  // The file counts in kB: 16384000 becomes 16000 MB. 0 stands for unknown.
  return kb && *kb > 0 ? static_cast<int>(*kb / 1024) : 0;
}

// Gives the first battery with a usable charge as a fraction, so "87" becomes 0.87, and -1 when
// there is none. A missing folder sets ec, and the loop is then never entered.
float DesktopDeviceInfo::battery_level() {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(paths_.sys_root / "class" / "power_supply", ec), end; !ec && it != end;
       it.increment(ec)) {
    if (read_line(it->path() / "type") != "Battery") continue;
    const auto capacity = parse_number(read_line(it->path() / "capacity"));
    if (capacity && *capacity >= 0 && *capacity <= 100) return static_cast<float>(*capacity) / 100.0f;
  }
  return -1.0f;
}

SystemLanguage DesktopDeviceInfo::system_language() {
  const std::string forced = world_.settings().get_string(kLanguageSettingKey);
  if (!forced.empty()) return parse_system_language(forced);
  // The first variable that is not empty decides, even if its text names no known language; later
  // ones are not tried then.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (auto v = paths_.getenv(var); v && !v->empty()) return parse_system_language(*v);
  }
  return SystemLanguage::Unknown;
}

int DesktopDeviceInfo::utc_offset_minutes() { return world_.device_clock().utc_offset_minutes(); }

std::string DesktopDeviceInfo::app_version() {
#ifdef PAWSPA_VERSION
  return PAWSPA_VERSION;
#else
  return "0.0.0";
#endif
}

}  // namespace platform
