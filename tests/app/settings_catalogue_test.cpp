// The settings catalogue against what it describes: docs/settings.md, the shipped settings files,
// and every key the code of src/ and app/ reads.
#include "common/setting_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/source_tree.h"

namespace {

namespace fs = std::filesystem;

using testsupport::read_text;

const fs::path kRoot = testsupport::source_root();

nlohmann::json read_json(const fs::path& p) { return nlohmann::json::parse(read_text(p)); }

TEST(SettingCatalogue, TheDocumentIsTheCatalogue) {
  const fs::path doc = kRoot / "docs" / "settings.md";
  const std::string made = app::settings_markdown();
  if (const char* write = std::getenv("PAWSPA_WRITE_DOCS"); write && std::string(write) == "1") {
    std::ofstream(doc, std::ios::binary) << made;
    GTEST_SKIP() << "wrote " << doc;
  }
  EXPECT_EQ(read_text(doc), made) << "docs/settings.md differs from app/common/setting_catalogue.cpp; rewrite it with "
                                     "PAWSPA_WRITE_DOCS=1 build/asan/app_tests --gtest_filter='SettingCatalogue.*'";
}

// Every row: one key, a default of its type inside its range, a range only where it means one.
TEST(SettingCatalogue, EachRowIsWellFormed) {
  std::set<std::string> keys;
  for (const auto& e : app::setting_catalogue()) {
    SCOPED_TRACE(std::string(e.key));
    EXPECT_TRUE(keys.insert(std::string(e.key)).second) << "listed twice";
    EXPECT_FALSE(e.meaning.empty());
    const bool numeric = e.type == app::SettingType::whole || e.type == app::SettingType::number;
    EXPECT_TRUE(numeric || (!e.min && !e.max)) << "a range on a setting that is no number";
    EXPECT_TRUE(!e.above_min || e.min) << "above no minimum";
    EXPECT_TRUE(e.type == app::SettingType::text || e.choices.empty()) << "choices of a setting that is no text";
    if (e.fallback.empty()) continue;
    const auto v = nlohmann::json::parse(e.fallback, nullptr, false);
    ASSERT_FALSE(v.is_discarded()) << "the default is not JSON";
    switch (e.type) {
      case app::SettingType::text:
        EXPECT_TRUE(v.is_string());
        break;
      case app::SettingType::flag:
        EXPECT_TRUE(v.is_boolean());
        break;
      case app::SettingType::whole:
        EXPECT_TRUE(v.is_number_integer());
        break;
      case app::SettingType::number:
        EXPECT_TRUE(v.is_number());
        break;
    }
    if (numeric && v.is_number()) {
      const double d = v.get<double>();
      EXPECT_TRUE(!e.min || (e.above_min ? d > *e.min : d >= *e.min)) << "the default is below the range";
      EXPECT_TRUE(!e.max || d <= *e.max) << "the default is above the range";
    }
    if (!e.choices.empty() && v.is_string()) {
      EXPECT_NE((" " + std::string(e.choices) + " ").find(" " + v.get<std::string>() + " "), std::string::npos)
          << "the default is none of the choices";
    }
  }
}

// The shipped files hold exactly the rows that say they come from them, with the rows' defaults.
TEST(SettingCatalogue, TheShippedFilesHoldTheCatalogueDefaults) {
  const struct {
    app::SettingSource source;
    fs::path file;
  } files[] = {{app::SettingSource::shipped, kRoot / "data" / "settings.json"},
               {app::SettingSource::developer, kRoot / "data" / "developer" / "settings.json"}};
  for (const auto& f : files) {
    SCOPED_TRACE(f.file.string());
    const auto shipped = read_json(f.file);
    ASSERT_TRUE(shipped.is_object());
    for (const auto& [key, value] : shipped.items()) {
      const auto* e = app::find_setting(key);
      ASSERT_NE(e, nullptr) << key << " is shipped but not in the catalogue";
      EXPECT_EQ(e->source, f.source) << key;
      EXPECT_EQ(nlohmann::json::parse(e->fallback, nullptr, false), value) << key << ": the catalogue's default";
    }
    for (const auto& e : app::setting_catalogue())
      EXPECT_TRUE(e.source != f.source || shipped.contains(std::string(e.key))) << e.key << " is not shipped";
  }
}

// --- The keys the code reads ---------------------------------------------------------------------

struct Read {
  std::string file;
  int line = 0;
  std::string argument;  // as written
};

std::vector<fs::path> source_files() {
  std::vector<fs::path> out;
  for (const char* top : {"src", "app"})
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / top))
      if (entry.is_regular_file() && (entry.path().extension() == ".h" || entry.path().extension() == ".cpp"))
        out.push_back(entry.path());
  return out;
}

// Every read of a settings value: a getter or has() on the world's settings or on a Settings
// the file names `s`, and a find in their values. Lines one at a time (a call on one line).
std::vector<Read> settings_reads(std::multimap<std::string, std::string>& constants) {
  static const std::regex getter(
      R"(\b(settings\(\)|settings_|settings|s)\s*\.\s*(?:get_string|get_int|get_double|get_bool|has)\s*\(\s*([^,()]+?)\s*[,)])");
  static const std::regex find(
      R"(\b(?:settings\(\)|settings_|settings)\s*\.\s*values\(\)\s*\.\s*find\(\s*([^,()]+?)\s*\))");
  static const std::regex settings_named_s(R"(Settings&\s+s\b|&\s*s\s*=\s*[\w().>-]*settings\(\))");
  static const std::regex constant(R"re(\b(k[A-Z]\w*)\s*=\s*"([^"]*)")re");
  std::vector<Read> reads;
  for (const auto& path : source_files()) {
    const std::string text = read_text(path);
    const std::string file = fs::relative(path, kRoot).string();
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const bool has_s = std::any_of(lines.begin(), lines.end(),
                                   [](const std::string& l) { return std::regex_search(l, settings_named_s); });
    for (int number = 1; number <= static_cast<int>(lines.size()); ++number) {
      const std::string& line = lines[static_cast<std::size_t>(number - 1)];
      if (line.find("= \"") != std::string::npos)
        for (std::sregex_iterator it(line.begin(), line.end(), constant), end; it != end; ++it)
          constants.emplace((*it)[1], (*it)[2]);
      if (line.find("settings") == std::string::npos && !(has_s && line.find("s.") != std::string::npos)) continue;
      for (std::sregex_iterator it(line.begin(), line.end(), getter), end; it != end; ++it)
        if ((*it)[1] != "s" || has_s) reads.push_back({file, number, (*it)[2]});
      for (std::sregex_iterator it(line.begin(), line.end(), find), end; it != end; ++it)
        reads.push_back({file, number, (*it)[1]});
    }
  }
  return reads;
}

TEST(SettingCatalogue, TheCodeReadsOnlyTheCatalogueKeysAndEachOfThem) {
  // Reads whose key is not written at the call: the developer flavour fills in the keys of its own
  // settings file (checked against the catalogue above).
  const std::set<std::pair<std::string, std::string>> dynamic = {{"src/game/developer/developer_install.cpp", "key"}};
  std::multimap<std::string, std::string> constants;
  const auto reads = settings_reads(constants);
  ASSERT_GT(reads.size(), 20u) << "the scan finds no reads: has the settings interface changed?";
  std::set<std::string> read_keys;
  for (const auto& r : reads) {
    SCOPED_TRACE(r.file + ":" + std::to_string(r.line) + ": " + r.argument);
    std::vector<std::string> keys;
    if (r.argument.size() >= 2 && r.argument.front() == '"' && r.argument.back() == '"') {
      keys.push_back(r.argument.substr(1, r.argument.size() - 2));
    } else {
      const auto colon = r.argument.rfind("::");
      const std::string name = colon == std::string::npos ? r.argument : r.argument.substr(colon + 2);
      for (auto [it, end] = constants.equal_range(name); it != end; ++it) keys.push_back(it->second);
      if (keys.empty()) {
        EXPECT_TRUE(dynamic.contains({r.file, r.argument})) << "reads a setting whose key the scan cannot tell";
        continue;
      }
    }
    for (const auto& key : keys) {
      EXPECT_NE(app::find_setting(key), nullptr) << "reads the setting " << key << ", which the catalogue lacks";
      read_keys.insert(key);
    }
  }
  for (const auto& e : app::setting_catalogue())
    EXPECT_TRUE(read_keys.contains(std::string(e.key))) << e.key << " is in the catalogue, but nothing reads it";
}

}  // namespace
