// The README's table of the window program's options lists what `pawspa --help` lists.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "desktop/desktop_options.h"
#include "support/source_tree.h"

namespace {

// Gathers capture group 1 of the matches in text, line by line, so a pattern passed here needs at
// least one group. The set drops duplicates and order, which lets the README list its options in
// another order than the help does.
std::set<std::string> options_in(const std::string& text, const std::regex& pattern) {
  std::set<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    for (std::sregex_iterator it(line.begin(), line.end(), pattern), end; it != end; ++it) out.insert((*it)[1]);
  return out;
}

TEST(ReadmeOptions, TheWindowProgramsTableListsItsHelp) {
  const auto parsed = desktop::parse_desktop_options({"--help"});
  ASSERT_FALSE(parsed.options);
  // "  --name ..." and "  --a, --b" at the start of a line.
  std::set<std::string> help;
  std::istringstream usage(parsed.message);
  // Exactly two spaces must precede the name, so deeper-indented text is skipped. The second group
  // is optional: "  --a, --b" gives both names, "  --a PATH" only the first.
  static const std::regex option(R"(^  (--[a-z][a-z-]*)(?:, (--[a-z][a-z-]*))?)");
  for (std::string line; std::getline(usage, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, option)) continue;
    help.insert(m[1]);
    // An unmatched group would convert to an empty string and put a false entry in the set.
    if (m[2].matched) help.insert(m[2]);
  }
  const std::string text = testsupport::read_text(testsupport::source_root() / "README.md");
  const auto at = text.find("\n## The window program\n");
  ASSERT_NE(at, std::string::npos);
  // Searching from at + 1 steps past this heading's own newline. If no further heading follows,
  // next is npos and the count next - at is still large enough for substr to run to the end.
  const auto next = text.find("\n## ", at + 1);
  std::string table;
  std::istringstream part(text.substr(at, next - at));
  for (std::string line; std::getline(part, line);)
    if (line.starts_with("| `--")) table += line.substr(0, line.find(" | ", 2)) + "\n";
  // The table text holds first cells only, so an option mentioned in a description does not count
  // as listed.
  EXPECT_EQ(options_in(table, std::regex(R"(`(--[a-z][a-z-]*))")), help);
}

}  // namespace
