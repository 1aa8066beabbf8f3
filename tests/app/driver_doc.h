#pragma once
// docs/driver.md against the programs it describes: their options (`--help`), the script commands
// they register (`--help` lists one a line) and the dump sections with the fields seen in a few
// dumps of a short play. Shared by the ordinary driver's test and the developer flavour's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver_support.h"
#include "support/source_tree.h"

namespace testsupport {

// The parts of docs/driver.md, by their headings; each entry is a list item (or an options table
// row) named by its first code span, with the item's whole text.
struct DriverDoc {
  std::set<std::string> headless_options, save_options;
  std::map<std::string, std::string> commands, developer_commands;
  std::map<std::string, std::string> dump_fields, sections, developer_sections;
};

inline DriverDoc read_driver_doc() {
  std::ifstream in(source_root() / "docs" / "driver.md");
  DriverDoc doc;
  std::map<std::string, std::string>* items = nullptr;
  std::set<std::string>* options = nullptr;
  std::string* open_item = nullptr;
  static const std::regex first_code(R"(^- `([^`]+)`)");
  static const std::regex option(R"(`(--[a-z][a-z-]*))");
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("## ")) {
      const std::string title = line.substr(3);
      items = title == "Script commands"                   ? &doc.commands
              : title == "Developer flavour commands"      ? &doc.developer_commands
              : title == "The dump"                        ? &doc.dump_fields
              : title == "Dump sections"                   ? &doc.sections
              : title == "Developer flavour dump sections" ? &doc.developer_sections
                                                           : nullptr;
      options = title == "Options of pawspa-headless" ? &doc.headless_options
                : title == "Options of pawspa-save"   ? &doc.save_options
                                                      : nullptr;
      open_item = nullptr;
      continue;
    }
    std::smatch m;
    if (options && line.starts_with("| `--") && std::regex_search(line, m, option)) options->insert(m[1]);
    if (!items) continue;
    if (std::regex_search(line, m, first_code)) {
      std::vector<std::string> names = {m[1]};
      if (items == &doc.commands || items == &doc.developer_commands) {
        // Every code span before the item's colon names a command by its first word.
        names.clear();
        const auto colon = line.find("`: ");
        const std::string head = colon == std::string::npos ? line : line.substr(0, colon + 1);
        static const std::regex code(R"(`([^`]+)`)");
        for (std::sregex_iterator it(head.begin(), head.end(), code), end; it != end; ++it)
          names.push_back((*it)[1].str().substr(0, (*it)[1].str().find(' ')));
      }
      for (const auto& name : names) (*items)[name] += line + "\n";
      open_item = &(*items)[names.front()];
    } else if (open_item && !line.empty() && !line.starts_with("#")) {
      *open_item += line + "\n";
    } else {
      open_item = nullptr;
    }
  }
  return doc;
}

// The options a usage text lists ("  --name ..." and "  --a, --b").
inline std::set<std::string> usage_options(const std::string& usage) {
  std::set<std::string> out;
  static const std::regex option(R"(^  (--[a-z][a-z-]*)(?:, (--[a-z][a-z-]*))?)");
  std::istringstream in(usage);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("script commands")) break;
    std::smatch m;
    if (!std::regex_search(line, m, option)) continue;
    out.insert(m[1]);
    if (m[2].matched) out.insert(m[2]);
  }
  return out;
}

// The script commands `--help` lists after its options, one a line.
inline std::set<std::string> usage_commands(const std::string& usage) {
  std::set<std::string> out;
  std::istringstream in(usage);
  bool listing = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("script commands")) {
      listing = true;
    } else if (listing && line.starts_with("  ")) {
      const auto start = line.find_first_not_of(' ');
      out.insert(line.substr(start, line.find(' ', start) - start));
    }
  }
  return out;
}

// What `have` lacks of `want` and holds beyond it, for a failure message.
inline std::string set_difference_text(const std::set<std::string>& have, const std::set<std::string>& want) {
  std::string missing, extra;
  for (const auto& w : want)
    if (!have.contains(w)) missing += " " + w;
  for (const auto& h : have)
    if (!want.contains(h)) extra += " " + h;
  return "not in docs/driver.md:" + (missing.empty() ? std::string(" none") : missing) +
         "; in docs/driver.md but gone:" + (extra.empty() ? std::string(" none") : extra);
}

template <class Map>
std::set<std::string> names_of(const Map& map) {
  std::set<std::string> out;
  for (const auto& [name, text] : map) out.insert(name);
  return out;
}

inline std::set<std::string> joined(std::set<std::string> a, const std::set<std::string>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// The fields of a dump value: an object's keys, or its elements' keys for a list of objects.
inline std::set<std::string> fields_of(const nlohmann::json& value) {
  std::set<std::string> out;
  if (value.is_object()) {
    for (const auto& [key, v] : value.items()) out.insert(key);
  } else if (value.is_array()) {
    for (const auto& e : value)
      if (e.is_object())
        for (const auto& [key, v] : e.items()) out.insert(key);
  }
  return out;
}

// Every top-level entry of each dump is documented, and each field of it is named in its item.
inline void expect_dumps_documented(const std::vector<nlohmann::json>& dumps, const DriverDoc& doc,
                                    const std::map<std::string, std::string>& sections) {
  std::map<std::string, std::string> all = doc.dump_fields;
  all.insert(sections.begin(), sections.end());
  std::map<std::string, std::set<std::string>> seen;
  for (const auto& dump : dumps) {
    ASSERT_TRUE(dump.is_object());
    std::set<std::string> entries;
    for (const auto& [name, value] : dump.items()) {
      entries.insert(name);
      const auto f = fields_of(value);
      seen[name].insert(f.begin(), f.end());
    }
    EXPECT_EQ(names_of(all), entries) << set_difference_text(names_of(all), entries);
  }
  for (const auto& [name, fields] : seen) {
    const auto it = all.find(name);
    if (it == all.end()) continue;
    for (const auto& field : fields)
      EXPECT_NE(it->second.find("`" + field + "`"), std::string::npos)
          << "docs/driver.md does not name the field `" << field << "` of `" << name << "`";
  }
}

// `--help` of a driver lists the options and the commands docs/driver.md names, and no other.
inline void expect_help_documented(const RunResult& help, const DriverDoc& doc) {
  ASSERT_EQ(help.status, 0) << help.output;
  const auto options = usage_options(help.output);
  EXPECT_EQ(doc.headless_options, options) << set_difference_text(doc.headless_options, options);
  const auto registered = usage_commands(help.output);
  ASSERT_GT(registered.size(), 50u) << help.output;
  // Both flavours register the developer commands: the ordinary one to refuse them.
  const auto documented = joined(names_of(doc.commands), names_of(doc.developer_commands));
  EXPECT_EQ(documented, registered) << set_difference_text(documented, registered);
}

// A short play that opens the windows whose sections grow while they are open; the dumps go to
// `dir`. `more` adds lines (the developer flavour's).
inline std::string doc_play_script(const ScratchDir& dir, const std::vector<std::string>& more = {}) {
  std::vector<std::string> lines = {"tutorial-done",
                                    "cheat massage-objects",
                                    "cheat rest-objects",
                                    "hair-open",
                                    "cheat hair-objects",
                                    "wait 5",
                                    "@",
                                    "attendance press",
                                    "wait 3",
                                    "@",
                                    "store open",
                                    "wait 1",
                                    "@",
                                    "store close",
                                    "quest-window open",
                                    "wait 1",
                                    "@",
                                    "quest-window close",
                                    "book open",
                                    "wait 1",
                                    "@",
                                    "book close",
                                    "rank open",
                                    "wait 1",
                                    "@",
                                    "key Escape",
                                    "report-book open",
                                    "wait 1",
                                    "@",
                                    "report-book close",
                                    "press HUD/Btn_Facility",
                                    "wait 1",
                                    "@",
                                    "key Escape",
                                    "press HUD/Btn_Staff",
                                    "wait 1",
                                    "staff_tab 1",
                                    "wait 1",
                                    "@",
                                    "key Escape",
                                    "rest_window 0",
                                    "wait 1",
                                    "@",
                                    "key Escape",
                                    "options",
                                    "wait 1",
                                    "@",
                                    "key Escape",
                                    "spawn-guest",
                                    "wait 30",
                                    "@"};
  lines.insert(lines.end(), more.begin(), more.end());
  std::string script;
  int n = 0;
  for (const auto& l : lines)
    script += (l == "@" ? "dump " + dir.file("dump" + std::to_string(n++) + ".json") : l) + "\n";
  return script;
}

// Plays that script with `run` (a driver with its arguments) and checks its dumps against the
// documented `sections`.
template <class Run>
void expect_play_documented(Run run, const DriverDoc& doc, const std::map<std::string, std::string>& sections,
                            const std::vector<std::string>& more = {}) {
  ScratchDir dir("driver-doc");
  dir.write("play.txt", doc_play_script(dir, more));
  const auto r = run("--user-dir " + quote(dir.file("user")) + " --until Main --script " + quote(dir.file("play.txt")));
  ASSERT_EQ(r.status, 0) << r.output;
  std::vector<nlohmann::json> dumps;
  for (int n = 0; std::filesystem::exists(dir.file("dump" + std::to_string(n) + ".json")); ++n)
    dumps.push_back(read_json(dir.file("dump" + std::to_string(n) + ".json")));
  ASSERT_GE(dumps.size(), 10u);
  expect_dumps_documented(dumps, doc, sections);
}

}  // namespace testsupport
