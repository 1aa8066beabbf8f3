#pragma once
// The range of every numeric setting that has one (ports, timeouts, limits, delays): a value
// outside it is not used; the reader's default is, with a warning. Self-contained so that the
// settings catalogue can take the ranges over.
#include <span>
#include <string_view>

#include "engine/storage/settings.h"

namespace app {

struct SettingRange {
  std::string_view key;
  double min, max;
};

std::span<const SettingRange> setting_ranges();
// Gives `settings` every range above.
void install_setting_ranges(engine::Settings& settings);

}  // namespace app
