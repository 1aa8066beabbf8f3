// The short documents stay short and point at what is there: ARCHITECTURE.md within 8,000
// characters and no paragraph or list item over 400, the README within 250 lines with a "What it
// does not do" of at most 2,000 characters, and every file or folder they name present.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/source_tree.h"

namespace {

namespace fs = std::filesystem;

using testsupport::read_text;

const fs::path kRoot = testsupport::source_root();

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Characters, not bytes: UTF-8 continuation bytes do not count.
std::size_t characters(const std::string& text) {
  std::size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

// The paragraphs and list items outside code blocks, each as one line of text.
std::vector<std::string> paragraphs_and_items(const std::string& text) {
  std::vector<std::string> out;
  std::string current;
  bool in_code = false;
  auto close = [&] {
    if (!current.empty()) out.push_back(current);
    current.clear();
  };
  static const std::regex item_start(R"(^\s*(?:[-*]|\d+\.)\s)");
  for (const auto& line : lines_of(text)) {
    if (line.starts_with("```")) {
      close();
      in_code = !in_code;
      continue;
    }
    if (in_code) continue;
    if (line.empty() || line.starts_with("#") || std::regex_search(line, item_start)) close();
    if (line.empty() || line.starts_with("#")) continue;
    current += (current.empty() ? "" : " ") + line.substr(line.find_first_not_of(' '));
  }
  close();
  return out;
}

// The text under a "## " heading, up to the next one.
std::string part(const std::string& text, const std::string& heading) {
  const auto at = text.find("\n## " + heading + "\n");
  if (at == std::string::npos) return {};
  const auto body = text.find('\n', at + 1) + 1;
  const auto next = text.find("\n## ", body);
  return text.substr(body, next == std::string::npos ? std::string::npos : next - body);
}

TEST(DocsLimits, TheArchitectureIsShortInShortParagraphs) {
  const std::string text = read_text(kRoot / "ARCHITECTURE.md");
  ASSERT_FALSE(text.empty());
  EXPECT_LE(characters(text), 8000u);
  for (const auto& p : paragraphs_and_items(text))
    EXPECT_LE(characters(p), 400u) << "a paragraph or list item over 400 characters: " << p.substr(0, 80) << "...";
}

TEST(DocsLimits, TheReadmeIsShortAndSaysBrieflyWhatItDoesNotDo) {
  const std::string text = read_text(kRoot / "README.md");
  EXPECT_LE(lines_of(text).size(), 250u);
  const std::string missing = part(text, "What it does not do");
  ASSERT_FALSE(missing.empty()) << "the README has no \"What it does not do\"";
  EXPECT_LE(characters(missing), 2000u);
  for (const char* stale : {"only partly built", "not built yet"})
    EXPECT_EQ(text.find(stale), std::string::npos) << "the README says \"" << stale << "\"";
}

// Every link is there, and so is every file or folder that a code span of ARCHITECTURE.md or of a
// folder's README names.
TEST(DocsLimits, TheFilesAndFoldersTheDocumentsNameAreThere) {
  std::vector<fs::path> docs = {kRoot / "README.md", kRoot / "ARCHITECTURE.md"};
  for (const char* top : {"docs", "src", "app"})
    for (const auto& e : fs::recursive_directory_iterator(kRoot / top))
      if (e.is_regular_file() && e.path().extension() == ".md") docs.push_back(e.path());
  auto names_files = [](const fs::path& doc) {
    return doc.filename() == "ARCHITECTURE.md" || (doc.filename() == "README.md" && doc.parent_path() != kRoot);
  };
  static const std::regex link(R"(\]\(([^)#:]+)\))");
  static const std::regex named(R"(`((?:[\w.-]+/)*[\w.-]+(?:\.(?:cpp|h|md|py)|/))`)");
  for (const auto& doc : docs) {
    const std::string text = read_text(doc);
    const fs::path here = doc.parent_path();
    for (std::sregex_iterator it(text.begin(), text.end(), link), end; it != end; ++it)
      EXPECT_TRUE(fs::exists(here / (*it)[1].str())) << doc << " links to " << (*it)[1];
    if (!names_files(doc)) continue;
    for (std::sregex_iterator it(text.begin(), text.end(), named), end; it != end; ++it) {
      const std::string name = (*it)[1];
      bool found = false;
      for (const fs::path& base : {here, kRoot, kRoot / "src", kRoot / "src" / "game"})
        found = found || fs::exists(base / name);
      // A file named alone may lie in a folder below the document's.
      if (name.find('/') == std::string::npos)
        for (auto e = fs::recursive_directory_iterator(here); !found && e != fs::recursive_directory_iterator(); ++e)
          found = e->path().filename() == name;
      EXPECT_TRUE(found) << doc << " names " << name << ", which is not there";
    }
  }
}

}  // namespace
