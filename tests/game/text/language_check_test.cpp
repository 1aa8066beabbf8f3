/*
 * Runs the language table check on the shipped data and on temporary folders with planted faults,
 * then confirms that the overall data check passes its findings on. Problems come back as lines of
 * text, which the tests search for the table's name and the fault.
 */
#include "game/text/language_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/storage/resources.h"
#include "game/tables/data_check.h"
#include "support/temp_dir.h"

namespace {

bool has(const std::vector<std::string>& problems, const std::string& needle) {
  for (const auto& p : problems)
    if (p.find(needle) != std::string::npos) return true;
  return false;
}

// Used only in failure messages, which gtest builds when an expectation fails.
std::string join(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

TEST(LanguageCheck, TheShippedTextsPass) {
  engine::Resources resources(PAWSPA_SOURCE_DATA_DIR);
  const auto problems = pawspa::check_language_tables(resources);
  EXPECT_TRUE(problems.empty()) << join(problems);
}

TEST(LanguageCheck, FindsEachKindOfFault) {
  testsupport::TempDir d;
  const std::string dir = "00_JSON/Language/";
  const char* names[] = {"00_Text_translation_kr", "01_Text_translation_en", "02_Text_translation_sp",
                         "03_Text_translation_fr", "04_Text_translation_cn", "05_Text_translation_tw",
                         "06_Text_translation_ger", "07_Text_translation_ita", "08_Text_translation_jp",
                         "09_Text_translation_ptbr", "10_Text_translation_my", "11_Text_translation_thai",
                         "12_Text_translation_ru", "13_Text_translation_vlet", "Text_translation_en"};
  // Every table starts out valid; the writes below replace some of them, so each fault stands
  // alone in its file.
  for (const char* n : names) d.write(dir + n + ".json", R"([{"A": "a"}])");
  d.write(dir + "01_Text_translation_en.json", R"([{"A": "a", "B": "{0} apples", "C": "c"}])");
  d.write(dir + "Text_translation_en.json", R"([{"A": "a", "B": "{0} apples", "C": "c"}])");
  // {0} stands elsewhere in the sentence than in English, and that is accepted: only C is
  // reported.
  d.write(dir + "00_Text_translation_kr.json", R"([{"A": "a", "B": "사과 {0}개"}])");   // lacks C
  d.write(dir + "04_Text_translation_cn.json", R"([{"A": "a", "B": "苹果", "C": "c"}])");  // drops {0}
  d.write(dir + "02_Text_translation_sp.json", "[{\"A\": ");                              // not JSON
  d.write(dir + "03_Text_translation_fr.json", R"({"A": "a"})");                          // not an array
  d.write(dir + "06_Text_translation_ger.json", R"([{"A": 5}])");                         // not a text
  std::filesystem::remove(d.path() / (dir + "07_Text_translation_ita.json"));            // missing
  // Entries count from 0, so the one without a filter is entry 1.
  d.write("00_JSON/Name_Filter.json", R"([{"filter": "bad"}, {"word": "x"}])");
  engine::Resources resources(d.path());
  const auto problems = pawspa::check_language_tables(resources);
  EXPECT_TRUE(has(problems, "00_Text_translation_kr: lacks the key C")) << join(problems);
  EXPECT_TRUE(has(problems, "04_Text_translation_cn: the placeholders of B differ")) << join(problems);
  EXPECT_TRUE(has(problems, "02_Text_translation_sp: not valid JSON")) << join(problems);
  EXPECT_TRUE(has(problems, "03_Text_translation_fr: not an array")) << join(problems);
  EXPECT_TRUE(has(problems, "06_Text_translation_ger: the value of A is not a text")) << join(problems);
  EXPECT_TRUE(has(problems, "07_Text_translation_ita: missing")) << join(problems);
  EXPECT_TRUE(has(problems, "Name_Filter: entry 1 has no filter text")) << join(problems);
  // The exact count also proves what is not reported: tables 05 and 08 to 13 hold only A, yet
  // their lack of B and C is no problem, unlike the Korean table's lack of C.
  EXPECT_EQ(problems.size(), 7u) << join(problems);
}

}  // namespace

namespace {

TEST(LanguageCheck, TheDataCheckReportsTheLanguageTablesToo) {
  testsupport::TempDir d;
  const auto src = std::filesystem::path(PAWSPA_SOURCE_DATA_DIR);
  // The two names differ only in case: the game tables are in 00_Json, the language files in
  // 00_JSON.
  for (const char* folder : {"00_Json", "00_JSON"})
    std::filesystem::copy(src / folder, d.path() / folder, std::filesystem::copy_options::recursive);
  std::ostringstream ok;
  // A clean run first, so that the later status 1 can only come from the erased key.
  EXPECT_EQ(pawspa::run_data_check(d.path(), ok), 0) << ok.str();

  const auto kr = d.path() / "00_JSON/Language/00_Text_translation_kr.json";
  // The temporary stream closes at the end of this statement, before the same file is truncated
  // for writing.
  auto table = nlohmann::json::parse(std::ifstream(kr));
  table[0].erase("HUD_Staff");
  // This temporary also closes at the semicolon, so the whole table is on disk when the check runs
  // again.
  std::ofstream(kr, std::ios::trunc) << table.dump();
  std::ostringstream out;
  EXPECT_EQ(pawspa::run_data_check(d.path(), out), 1);
  EXPECT_NE(out.str().find("00_Text_translation_kr: lacks the key HUD_Staff"), std::string::npos) << out.str();
}

}  // namespace
