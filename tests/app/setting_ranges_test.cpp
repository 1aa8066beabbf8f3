// The settings' ranges: a value outside its key's range reads as the caller's default (with one
// warning), one inside as itself, and every shipped value lies inside its range.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/game_setup.h"
#include "common/setting_ranges.h"
#include "engine/core/log.h"
#include "engine/storage/settings.h"

namespace {

// Checks how engine::Settings behaves once the ranges are installed. Both tests attach a Log
// before reading values back through the getters, so a refusal shows in two places: the caller's
// default comes back and a line appears in the log. One test feeds chosen values around the
// limits, the other walks the range table over the shipped settings file.
TEST(SettingRanges, AValueOutsideItsRangeReadsAsTheDefaultWithAWarning) {
  struct Case {
    const char* key;
    nlohmann::json value;
    double fallback, want;
    bool whole = true;  // read by get_int, else by get_double
  };
  const Case cases[] = {
      {"time_server_port", 0, 123, 123},
      {"time_server_port", 65535, 123, 65535},
      {"time_server_port", 65536, 123, 123},
      {"time_query_timeout_ms", -5, 1000, 1000},
      {"time_query_timeout_ms", "-5", 1000, 1000},
      {"time_query_timeout_ms", 1, 1000, 1},
      {"time_query_timeout_ms", 5000, 1000, 1000},
      {"gift_code_max_quantity", -1, 1000000, 1000000},
      {"gift_code_max_quantity", 0, 1000000, 0},
      {"save_write_delay_ms", -20, 0, 0},
      {"minor_age_limit", 200, 8, 8},
      {"custom_guest", -7, -1, -7},  // no range
      {"trash_create_seconds", 0.5, 300, 300, false},
      {"trash_create_seconds", 90.5, 300, 90.5, false},
      {"legacy_read_timeout_seconds", 0, 15, 15, false},
      {"http_timeout_seconds", 601, 20, 20, false},
  };
  for (const auto& c : cases) {
    // A new log for each case keeps one case's warning from satisfying the next.
    engine::Log log;
    engine::Settings s;
    s.set_log(&log);
    app::install_setting_ranges(s);
    s.set(c.key, c.value);
    SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
    if (c.whole)
      EXPECT_EQ(s.get_int(c.key, static_cast<int>(c.fallback)), static_cast<int>(c.want));
    else
      EXPECT_EQ(s.get_double(c.key, c.fallback), c.want);
    // A refusal is worked out from the row: port 0 with fallback 123 wants 123, so a warning is
    // expected; port 65535 wants itself, so none is.
    const bool refused = c.want == c.fallback && c.value != nlohmann::json(c.fallback);
    EXPECT_EQ(log.contains("is outside its range"), refused);
  }
}

TEST(SettingRanges, EveryShippedValueLiesInsideItsRange) {
  engine::Log log;
  engine::Settings s;
  s.set_log(&log);
  ASSERT_TRUE(s.merge_file(app::default_data_dir() / "settings.json"));
  app::install_setting_ranges(s);
  int checked = 0;
  for (const auto& r : app::setting_ranges()) {
    const std::string key(r.key);
    if (!s.has(key)) continue;
    ++checked;
    // No shipped value is near -1e300, so a refused one shows up as a mismatch.
    EXPECT_EQ(s.get_double(key, -1e300), s.values()[key].get<double>()) << key;
  }
  // Keys absent from the file are skipped, so this keeps the loop from passing without checking
  // anything.
  EXPECT_GE(checked, 5);
  EXPECT_TRUE(log.recent().empty()) << log.recent().front();
}

}  // namespace
