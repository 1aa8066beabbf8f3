// The data check holds the staff books to their order: row k describes staff type k, the rows
// ascend by `index`, every staff type has a row and every text key is authored.
#include <gtest/gtest.h>

#include "support/data_check_copy.h"

namespace {

TEST(StaffBookCheck, RowsOutOfPlaceMissingOrWithoutTextsAreReported) {
  struct Case {
    const char* what;
    const char* table;
    void (*change)(nlohmann::json& rows);
    const char* problem;
  } cases[] = {
      {"two rows swapped", "JsonData_16_Dictionary_Staff_Massage", [](nlohmann::json& t) { std::swap(t[3], t[4]); },
       "JsonData_16_Dictionary_Staff_Massage row 3: describes staff type 4, want type 3 at this position"},
      {"a type out of place", "JsonData_17_Dictionary_Staff_Hair",
       [](nlohmann::json& t) { t[7]["Dictionary_Staff_Hair_Type"] = "9"; },
       "JsonData_17_Dictionary_Staff_Hair row 7: describes staff type 9, want type 7"},
      {"a staff type without a row", "JsonData_17_Dictionary_Staff_Hair", [](nlohmann::json& t) { t.erase(t.end() - 1); },
       "JsonData_17_Dictionary_Staff_Hair: want a row for each of the 20 staff types"},
      {"a line not authored", "JsonData_16_Dictionary_Staff_Massage",
       [](nlohmann::json& t) { t[2]["Dictionary_Staff_Massage_Rest_01"] = "Staff_Massage_99_Rest_01"; },
       "JsonData_16_Dictionary_Staff_Massage row 2: the text Staff_Massage_99_Rest_01 is not authored"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto r = testsupport::data_check_with(c.table, c.change);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.report.find(c.problem), std::string::npos) << r.report;
  }
}

}  // namespace
