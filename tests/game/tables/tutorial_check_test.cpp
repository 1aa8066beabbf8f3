// The data check holds the tutorial's chapters to what the dialogue box can play: a first line
// carrying the chapter id, one to ten lines, and portraits of the box's 22.
#include <gtest/gtest.h>

#include "support/data_check_copy.h"

namespace {

TEST(TutorialCheck, ChaptersTheBoxCannotPlayAreReported) {
  struct Case {
    const char* what;
    void (*change)(nlohmann::json& rows);
    const char* problem;
  } cases[] = {
      {"an empty chapter",
       [](nlohmann::json& t) {
         for (auto it = t.begin(); it != t.end();) it = (*it)["index"].get<std::string>().starts_with("19") ? t.erase(it) : it + 1;
       },
       "JsonData_14_Tutorial: chapter 190 has no line"},
      {"a first line without the chapter id",
       [](nlohmann::json& t) {
         for (auto& r : t)
           if (r["index"] == "200") r["index"] = "205";
       },
       "JsonData_14_Tutorial: chapter 200 starts with line 201, want 200"},
      {"eleven lines",
       [](nlohmann::json& t) {
         nlohmann::json line = t.back();
         line["index"] = "275";
         for (int i = 0; i < 7; ++i) t.push_back(line);
       },
       "JsonData_14_Tutorial: chapter 270 has 11 lines, want at most 10"},
      {"a portrait beyond the box's",
       [](nlohmann::json& t) { t[3]["Tutorial_Image"] = "22"; },
       "JsonData_14_Tutorial line 103 field Tutorial_Image: 22, want 0 to 21"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto r = testsupport::data_check_with("JsonData_14_Tutorial", c.change);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.report.find(c.problem), std::string::npos) << r.report;
  }
}

}  // namespace
