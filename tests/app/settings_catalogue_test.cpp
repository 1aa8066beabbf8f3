// The settings catalogue against what it describes: docs/settings.md, the shipped settings files,
// the ranges the programs hold, and every key the code of src/ and app/ reads.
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

#include "common/game_setup.h"
#include "engine/core/log.h"
#include "engine/storage/settings.h"
#include "support/source_tree.h"

namespace {

namespace fs = std::filesystem;

using testsupport::read_text;

// Holds the settings catalogue against everything that has to agree with it. The rows from
// app::setting_catalogue() are the common side: they are checked for form, rendered and compared
// with the document, matched with the shipped JSON files in both directions, and matched with the
// reads found in the sources. The ranges are tested through a real Settings object with a log
// attached. The search for reads works on source text with regular expressions, so it depends on
// how a call is written. kRoot leads to the document, the two shipped files and the source
// folders.
const fs::path kRoot = testsupport::source_root();

// Parsing throws on malformed text, so a broken shipped file fails the test at once.
nlohmann::json read_json(const fs::path& p) { return nlohmann::json::parse(read_text(p)); }

TEST(SettingCatalogue, TheDocumentIsTheCatalogue) {
  const fs::path doc = kRoot / "docs" / "settings.md";
  const std::string made = app::settings_markdown();
  // Only the exact value "1" rewrites the document. The test then reports itself as skipped, so a
  // rewriting run never counts as a passed comparison. Binary mode keeps the line ends exactly as
  // they were made.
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
    // These checks are implications written as "not A, or B". A text row with a maximum has
    // numeric false and a bound set, so both halves are false and the row fails; a text row
    // without bounds passes.
    EXPECT_TRUE(numeric || (!e.min && !e.max)) << "a range on a setting that is no number";
    EXPECT_TRUE(!e.above_min || e.min) << "above no minimum";
    // The ordinary programs hold the ranges of their own rows only.
    EXPECT_TRUE(!e.developer_only || e.range_by_reader || (!e.min && !e.max)) << "a developer range nothing holds";
    EXPECT_TRUE(e.type == app::SettingType::text || e.choices.empty()) << "choices of a setting that is no text";
    // An empty fallback means the row states no default, so there is nothing to hold against its
    // type, range or choices.
    if (e.fallback.empty()) continue;
    // With exceptions turned off, bad text becomes a discarded value, and the failure is reported
    // under the row's key from the trace.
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
        // JSON keeps 3 and 3.0 apart here: a whole setting accepts only the first, a number
        // setting takes both.
        EXPECT_TRUE(v.is_number_integer());
        break;
      case app::SettingType::number:
        EXPECT_TRUE(v.is_number());
        break;
    }
    if (numeric && v.is_number()) {
      const double d = v.get<double>();
      // Either bound may be missing. above_min makes the lower one exclusive: with a minimum of 0,
      // a default of 0 fails when it is set and passes when it is not. The upper bound always
      // belongs to the range.
      EXPECT_TRUE(!e.min || (e.above_min ? d > *e.min : d >= *e.min)) << "the default is below the range";
      EXPECT_TRUE(!e.max || d <= *e.max) << "the default is above the range";
    }
    if (!e.choices.empty() && v.is_string()) {
      // The spaces added on both sides make this a search for a whole word. With the choices "auto
      // low", a default of "lo" is looked up as " lo " and not found, while " low " is.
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
    // This loop goes from file to catalogue, so a key without a row, or one in the wrong one of
    // the two files, fails. The loop after it goes the other way and finds rows whose key the file
    // lacks.
    for (const auto& [key, value] : shipped.items()) {
      const auto* e = app::find_setting(key);
      ASSERT_NE(e, nullptr) << key << " is shipped but not in the catalogue";
      EXPECT_EQ(e->source, f.source) << key;
      // The comparison is between JSON values, so spacing in the fallback text does not matter. An
      // empty fallback parses to a discarded value, which equals nothing in the file, so a shipped
      // row must state its default.
      EXPECT_EQ(nlohmann::json::parse(e->fallback, nullptr, false), value) << key << ": the catalogue's default";
    }
    for (const auto& e : app::setting_catalogue())
      EXPECT_TRUE(e.source != f.source || shipped.contains(std::string(e.key))) << e.key << " is not shipped";
  }
}

// --- The ranges the programs hold ---------------------------------------------------------------

// A value outside its key's range reads as the caller's default (with one warning), one inside as
// itself; a reader that meets its range itself gets the value as it is.
TEST(SettingCatalogue, AValueOutsideItsRangeReadsAsTheDefaultWithAWarning) {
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
      {"custom_guest", -7, -1, -7},                                 // its reader logs it and draws a guest
      {"remote_asset_bytes_per_second", 0.5, 2000000, 0.5, false},  // its reader takes 1
      {"trash_create_seconds", 0.5, 300, 300, false},
      {"trash_create_seconds", 90.5, 300, 90.5, false},
      {"legacy_read_timeout_seconds", 0, 15, 15, false},
      {"legacy_read_timeout_seconds", 0.01, 15, 0.01, false},
      {"http_timeout_seconds", 601, 20, 20, false},
      {"http_connect_timeout_seconds", 600, 10, 600, false},
  };
  for (const auto& c : cases) {
    // Log and settings are made anew for each case, so neither a stored value nor a warning
    // carries over to the next one.
    engine::Log log;
    engine::Settings s;
    s.set_log(&log);
    // Here the ranges are installed before the value is set, while the test of the shipped file
    // merges first and installs afterwards. Between them both orders are covered.
    app::install_setting_ranges(s);
    s.set(c.key, c.value);
    SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
    if (c.whole)
      EXPECT_EQ(s.get_int(c.key, static_cast<int>(c.fallback)), static_cast<int>(c.want));
    else
      EXPECT_EQ(s.get_double(c.key, c.fallback), c.want);
    // The expected warning follows from the row itself. The text "-5" with fallback 1000 wants
    // 1000, so it counts as refused; 600 with fallback 10 wants 600, so it does not. A row whose
    // value equals its fallback would count as accepted, so an out-of-range value needs a
    // different fallback to be tested.
    const bool refused = c.want == c.fallback && c.value != nlohmann::json(c.fallback);
    EXPECT_EQ(log.contains("is outside its range"), refused);
  }
}

TEST(SettingCatalogue, EveryShippedValueLiesInsideItsRange) {
  engine::Log log;
  engine::Settings s;
  s.set_log(&log);
  ASSERT_TRUE(s.merge_file(app::default_data_dir() / "settings.json"));
  app::install_setting_ranges(s);
  int checked = 0;
  for (const auto& e : app::setting_catalogue()) {
    const std::string key(e.key);
    // Rows without bounds prove nothing here, and a key missing from the file would only return
    // the fallback.
    if ((!e.min && !e.max) || !s.has(key)) continue;
    ++checked;
    // The fallback of -1e300 is far from any sensible setting, so a refused value cannot pass for
    // the shipped one.
    EXPECT_EQ(s.get_double(key, -1e300), s.values()[key].get<double>()) << key;
  }
  // Guards against a loop that skipped nearly every row and so found nothing wrong.
  EXPECT_GE(checked, 5);
  EXPECT_TRUE(log.recent().empty()) << log.recent().front();
}

// --- The keys the code reads ---------------------------------------------------------------------

struct Read {
  // The path is relative to kRoot, the same form that the list of dynamic reads uses for its
  // entries.
  std::string file;
  int line = 0;
  std::string argument;  // as written
};

// A directory walk has no fixed order, so callers must not depend on the order of the files.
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
  // Group 1 is the object's name and group 2 the first argument, up to a comma or the closing
  // bracket. For s.get_int("minor_age_limit", 8) they are s and "minor_age_limit", with its
  // quotes. The expressions are static, so they are compiled once.
  static const std::regex getter(
      R"(\b(settings\(\)|settings_|settings|s)\s*\.\s*(?:get_string|get_int|get_double|get_bool|has)\s*\(\s*([^,()]+?)\s*[,)])");
  // There is no group for the object here, so the argument is group 1.
  static const std::regex find(
      R"(\b(?:settings\(\)|settings_|settings)\s*\.\s*values\(\)\s*\.\s*find\(\s*([^,()]+?)\s*\))");
  // The name s is too common to trust by itself. It counts only in a file that declares a
  // Settings& s or binds a reference s to a settings() call.
  static const std::regex settings_named_s(R"(Settings&\s+s\b|&\s*s\s*=\s*[\w().>-]*settings\(\))");
  // The pattern contains a bracket followed by a quote, which would end a plain raw string early;
  // the "re" delimiter prevents that.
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
      // Constants are collected before the line filter below, because a line that defines a key
      // need not mention settings. The plain text search spares most lines the slower expression.
      // A multimap is used since two files may give the same constant name different values.
      if (line.find("= \"") != std::string::npos)
        for (std::sregex_iterator it(line.begin(), line.end(), constant), end; it != end; ++it)
          constants.emplace((*it)[1], (*it)[2]);
      // A cheap filter ahead of the two expressions: a line goes on if it mentions settings, or
      // contains "s." in a file known to have a Settings called s.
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
  // The whole tree is scanned before any argument is resolved, so a constant still counts when its
  // file comes after the one that reads it.
  const auto reads = settings_reads(constants);
  // If the expressions stopped matching, every row would be reported as unread; this stops first
  // and gives the likelier reason.
  ASSERT_GT(reads.size(), 20u) << "the scan finds no reads: has the settings interface changed?";
  std::set<std::string> read_keys;
  for (const auto& r : reads) {
    SCOPED_TRACE(r.file + ":" + std::to_string(r.line) + ": " + r.argument);
    std::vector<std::string> keys;
    // A quoted argument is the key itself once the quotes are cut off. The size check keeps a
    // single quote character from serving as both the first and the last.
    if (r.argument.size() >= 2 && r.argument.front() == '"' && r.argument.back() == '"') {
      keys.push_back(r.argument.substr(1, r.argument.size() - 2));
    } else {
      // Only the part after the last :: is looked up, since constants are stored under their bare
      // names: app::kSomeKey is found as kSomeKey.
      const auto colon = r.argument.rfind("::");
      const std::string name = colon == std::string::npos ? r.argument : r.argument.substr(colon + 2);
      // All values known under the name are taken, so each of them must be in the catalogue and
      // each counts as read.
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
  // The opposite direction: a row whose key was never collected above is reported as unused.
  for (const auto& e : app::setting_catalogue())
    EXPECT_TRUE(read_keys.contains(std::string(e.key))) << e.key << " is in the catalogue, but nothing reads it";
}

}  // namespace
