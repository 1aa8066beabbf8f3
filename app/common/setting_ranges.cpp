#include "common/setting_ranges.h"

#include <array>
#include <climits>
#include <string>

namespace app {

namespace {

// Seconds of a web request are capped at 600 by the client; the network-time reply waits at most
// 1000 ms; a screen side at most 8192 pixels (as --screen).
constexpr std::array kRanges = {
    SettingRange{"time_server_port", 1, 65535},
    SettingRange{"time_query_timeout_ms", 1, 1000},
    SettingRange{"legacy_read_timeout_seconds", 0.01, 3600},
    SettingRange{"http_connect_timeout_seconds", 0.01, 600},
    SettingRange{"http_timeout_seconds", 0.01, 600},
    SettingRange{"save_write_delay_ms", 0, 60000},
    SettingRange{"trash_create_seconds", 1, 86400},
    SettingRange{"minor_age_limit", 0, 150},
    SettingRange{"gift_code_max_quantity", 0, INT_MAX},
    SettingRange{"screen_width", 1, 8192},
    SettingRange{"screen_height", 1, 8192},
};

}  // namespace

std::span<const SettingRange> setting_ranges() { return kRanges; }

void install_setting_ranges(engine::Settings& settings) {
  for (const auto& r : kRanges) settings.set_range(std::string(r.key), r.min, r.max);
}

}  // namespace app
