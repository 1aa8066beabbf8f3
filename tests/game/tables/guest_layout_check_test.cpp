// The data check knows where the guest kinds must stand: a kind out of place, a special kind with
// the wrong look or a missing row is reported by row and field.
#include <gtest/gtest.h>

#include "support/data_check_copy.h"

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
    const auto r = testsupport::data_check_with("JsonData_13_Guest", c.change);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.report.find(c.problem), std::string::npos) << r.report;
  }
}

}  // namespace
