// The data check knows where the guest kinds must stand: a kind out of place, a special kind with
// the wrong look or a missing row is reported by row and field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/save/data_check.h"
#include "support/temp_dir.h"

namespace {

TEST(GuestLayoutCheck, KindsOutOfTheirPlacesAreReported) {
  struct Case {
    const char* what;
    void (*change)(nlohmann::json& rows);
    const char* problem;
  } cases[] = {
      {"the partner without its look", [](nlohmann::json& t) { t[10]["Guest_Sprite_Num"] = "7"; },
       "JsonData_13_Guest row 10 field Guest_Sprite_Num: want 6"},
      {"a row missing", [](nlohmann::json& t) { t.erase(t.begin() + 30); },
       "JsonData_13_Guest: 46 rows, want 47"},
      {"kind 1021 renumbered", [](nlohmann::json& t) { t[21]["index"] = "1030"; t[22]["index"] = "1030"; },
       "JsonData_13_Guest row 21 field index: 1030, want 1021"},
      {"no ordinary kind open", [](nlohmann::json& t) { t[1]["Guest_Open"] = "0"; },
       "JsonData_13_Guest row 1 field Guest_Open: want 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempDir d;
    const auto src = std::filesystem::path(PAWSPA_SOURCE_DATA_DIR);
    for (const char* folder : {"00_Json", "00_JSON"})
      std::filesystem::copy(src / folder, d.path() / folder, std::filesystem::copy_options::recursive);
    const auto file = d.path() / "00_Json/JsonData_13_Guest.json";
    auto rows = nlohmann::json::parse(std::ifstream(file));
    c.change(rows);
    std::ofstream(file, std::ios::trunc) << rows.dump();
    std::ostringstream out;
    EXPECT_EQ(pawspa::run_data_check(d.path(), out), 1);
    EXPECT_NE(out.str().find(c.problem), std::string::npos) << out.str();
  }
}

}  // namespace
