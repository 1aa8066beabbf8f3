// The log file's limit: the file and its one older file never pass it, they always start at a
// line, the newest lines are kept, and an oversized file found at the start shrinks to its newest
// lines. The throttle lets a warning that keeps coming through once an interval, with a count,
// and the first of each key at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/core/log_throttle.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string line_of(int i) { return "line " + std::to_string(i) + std::string(30, '.'); }

// A file that holds only whole lines of the given form.
bool whole_lines(const std::string& text) {
  return text.empty() || (text.back() == '\n' && text.rfind("[info] line ", 0) == 0);
}

TEST(LogFile, TheFileAndItsOlderFileStayWithinTheLimitAndKeepTheNewestLines) {
  struct Case {
    std::uint64_t limit;
    int lines;
    bool flush_each;  // a flush after every line (frames) or only the buffer's own
  };
  const Case cases[] = {{1000, 10, true}, {1000, 500, true}, {1000, 500, false}, {64 * 1024, 10000, false}};
  for (const auto& c : cases) {
    testsupport::TempDir dir;
    const fs::path file = dir.path() / "pawspa.log";
    {
      engine::Log log;
      ASSERT_TRUE(log.open_file(file, c.limit));
      for (int i = 0; i < c.lines; ++i) {
        log.info(line_of(i));
        if (c.flush_each) log.flush();
      }
    }
    const std::string current = dir.read("pawspa.log"), older = dir.read("pawspa.log.1");
    SCOPED_TRACE(std::to_string(c.limit) + " / " + std::to_string(c.lines));
    EXPECT_LE(current.size(), c.limit);
    EXPECT_LE(older.size(), c.limit);
    EXPECT_FALSE(fs::exists(dir.path() / "pawspa.log.2"));
    EXPECT_TRUE(whole_lines(current)) << current.substr(0, 80);
    EXPECT_TRUE(whole_lines(older)) << older.substr(0, 80);
    EXPECT_NE(current.find(line_of(c.lines - 1) + "\n"), std::string::npos);
    // Nothing between the older file and the current one is missing.
    if (!older.empty()) {
      const auto first = current.substr(0, current.find('\n'));
      const int first_number = std::stoi(first.substr(first.find("line ") + 5));
      EXPECT_NE(older.find(line_of(first_number - 1) + "\n"), std::string::npos);
    }
  }
}

TEST(LogFile, AnOversizedFileFoundAtTheStartKeepsItsNewestLinesAsTheOlderFile) {
  testsupport::TempDir dir;
  std::string big;
  for (int i = 0; big.size() < 5 * 1024 * 1024; ++i) big += "[info] line " + std::to_string(i) + " of an old run\n";
  const std::string last_old = big.substr(big.rfind('\n', big.size() - 2) + 1);
  dir.write("pawspa.log", big);
  dir.write("pawspa.log.1", std::string(3 * 1024 * 1024, 'x'));  // oversized too
  {
    engine::Log log;
    ASSERT_TRUE(log.open_file(dir.path() / "pawspa.log"));
    log.warning("a new run");
  }
  const std::string current = dir.read("pawspa.log"), older = dir.read("pawspa.log.1");
  EXPECT_EQ(current, "[warning] a new run\n");
  EXPECT_LE(older.size(), engine::Log::kDefaultMaxFileBytes);
  EXPECT_GT(older.size(), engine::Log::kDefaultMaxFileBytes - 100);
  EXPECT_EQ(older.rfind("[info] line ", 0), 0u);
  EXPECT_EQ(older.substr(older.size() - last_old.size()), last_old);
}

TEST(LogFile, AnOverlongLineIsCutInTheFileButNotInsideACharacter) {
  testsupport::TempDir dir;
  // Two-byte characters, so that the cut falls on one unless it steps back.
  std::string text = "x";
  while (text.size() < engine::Log::kMaxLineBytes + 5000) text += "\xC3\xA9";
  {
    engine::Log log;
    ASSERT_TRUE(log.open_file(dir.path() / "pawspa.log"));
    log.warning(text);
    EXPECT_TRUE(log.contains(text));  // the lines kept in memory are whole
  }
  const std::string current = dir.read("pawspa.log");
  EXPECT_LE(current.size(), engine::Log::kMaxLineBytes + 40);
  const auto cut = current.find(" ... (");
  ASSERT_NE(cut, std::string::npos);
  EXPECT_NE(static_cast<unsigned char>(current[cut - 1]), 0xC3) << "cut inside a character";
  EXPECT_NE(current.find(" bytes cut)\n"), std::string::npos);
}

TEST(LogThrottle, AWarningThatKeepsComingIsWrittenOnceAnIntervalWithTheCountHeldBack) {
  engine::Log log;
  engine::LogThrottle throttle(60);
  struct Step {
    double now;
    const char* written;  // the line written, or null when held back
  };
  const Step steps[] = {
      {0, "[warning] failed 0"},
      {1, nullptr},
      {59.9, nullptr},
      {60, "[warning] failed 60 (2 more like it held back)"},
      {61, nullptr},
      {200, "[warning] failed 200 (1 more like it held back)"},
  };
  for (const auto& s : steps) {
    log.clear_recent();
    throttle.warning(log, s.now, "failed " + std::to_string(static_cast<int>(s.now)));
    if (s.written) {
      ASSERT_EQ(log.recent().size(), 1u) << s.now;
      EXPECT_EQ(log.recent().back(), s.written);
    } else {
      EXPECT_TRUE(log.recent().empty()) << s.now;
    }
  }
  // A key not seen in this trouble is written at once; a seen one waits its turn.
  log.clear_recent();
  throttle.warning(log, 200.5, "table A failed", "A");
  throttle.warning(log, 200.6, "table A failed again", "A");
  EXPECT_EQ(log.recent(), std::vector<std::string>{"[warning] table A failed"});
  throttle.warning(log, 201, "held");
  EXPECT_EQ(throttle.settle(), 2);
  log.clear_recent();
  throttle.warning(log, 202, "after the trouble");  // at once again
  throttle.warning(log, 202.5, "table A failed in the next trouble", "A");
  EXPECT_EQ(log.recent(),
            (std::vector<std::string>{"[warning] after the trouble", "[warning] table A failed in the next trouble"}));
}

}  // namespace
