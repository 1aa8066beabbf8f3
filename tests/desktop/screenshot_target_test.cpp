// `pawspa --screenshot PATH` writes only a regular file (new or existing) in a folder that exists;
// a folder, a FIFO, another special file or a missing folder is refused before the first frame,
// with nothing made. A window script is capped like the driver's.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "desktop/desktop_fixture.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using test::ProgramRun;
using test::run_program;

// The user folder lies inside dir under a fixed name, so a test can tell by its absence that the
// program stopped before making it.
ProgramRun run_in(const fs::path& dir, const std::string& args) {
  return run_program(dir, "--geometry 180x320 --mute --user-dir '" + (dir / "user").string() + "' " + args);
}

// What the folder holds, by name.
std::vector<std::string> entries(const fs::path& folder) {
  std::vector<std::string> out;
  // Not recursive: something written inside a-folder would not show here, which is why the test
  // also checks that folder by itself at the end.
  for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
  // directory_iterator gives its entries in no set order; sorting makes two listings comparable
  // with ==.
  std::sort(out.begin(), out.end());
  return out;
}

class ScreenshotTarget : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folders.
    dir = fs::temp_directory_path() / ("pawspa-shot-target-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left; mkfifo fails when its
    // path already exists.
    fs::remove_all(dir);
    fs::create_directories(dir / "shots" / "a-folder");
    // Opening a FIFO for writing normally blocks until a reader comes, so a program that opened
    // this target without looking at its type would hang here.
    ASSERT_EQ(::mkfifo((dir / "shots" / "a-fifo").c_str(), 0600), 0);
    std::ofstream(dir / "shots" / "old.png") << "not a picture yet";
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(ScreenshotTarget, OnlyARegularFileInAFolderThatExistsIsWritten) {
  struct Case {
    std::string target;
    std::string message;  // empty: written
  };
  const fs::path shots = dir / "shots";
  const Case cases[] = {
      {(shots / "a-folder").string(), "is a folder"},
      {(shots / "a-folder/").string(), "is a folder"},
      {(shots / "a-fifo").string(), "is not a regular file"},
      {(shots / "missing" / "shot.png").string(), "of the screenshot does not exist"},
      {(shots / "new.png").string(), ""},
      {(shots / "old.png").string(), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    // Taken anew for each case, because the pictures written stay: new.png from one case is part
    // of the listing when old.png's turn comes.
    const auto before = entries(shots);
    const ProgramRun r = run_in(dir, "--screenshot '" + c.target + "' --after 0.1");
    // A refusal must exit with status 2, say why, and leave both the target folder and the user
    // folder untouched.
    if (!c.message.empty()) {
      EXPECT_EQ(r.status, 2) << r.output;
      EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
      EXPECT_EQ(entries(shots), before) << "nothing is made";
      EXPECT_FALSE(fs::exists(dir / "user")) << "refused before the game starts";
      continue;
    }
    EXPECT_EQ(r.status, 0) << r.output;
    // Exit status 0 alone would not show that old.png was replaced: its first content is plain
    // text, which does not load as a picture.
    SurfacePtr png(IMG_Load(c.target.c_str()));
    EXPECT_TRUE(png) << "a PNG";
    std::vector<std::string> want = before;
    // An overwritten file is already in the listing, so only a new name is added. For new.png,
    // {a-fifo, a-folder, old.png} becomes {a-fifo, a-folder, new.png, old.png}.
    if (std::find(want.begin(), want.end(), fs::path(c.target).filename().string()) == want.end())
      want.push_back(fs::path(c.target).filename().string());
    // push_back put the new name last, while entries() returns its names sorted.
    std::sort(want.begin(), want.end());
    EXPECT_EQ(entries(shots), want) << "no temporary file stays";
    // The next case starts without a user folder, as the refusal check needs if a refused target
    // is ever listed after a written one.
    fs::remove_all(dir / "user");
  }
  EXPECT_TRUE(fs::is_fifo(shots / "a-fifo"));
  EXPECT_TRUE(fs::is_empty(shots / "a-folder"));
}

TEST_F(ScreenshotTarget, AWindowScriptOverOneMegabyteIsRefusedBeforeTheWindowOpens) {
  // Grows by whole lines until it first passes 1048576 bytes, so the script is over the cap by
  // less than one line.
  std::string big;
  while (big.size() <= 1024 * 1024) big += "wait 0.1   # a long script's line ...........................\n";
  // The unnamed stream closes at the end of this statement, so the whole script is on disk before
  // the program starts.
  std::ofstream(dir / "big.txt") << big;
  const ProgramRun r = run_in(dir, "--script '" + (dir / "big.txt").string() + "'");
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_NE(r.output.find("is larger than 1 MiB"), std::string::npos) << r.output;
  EXPECT_FALSE(fs::exists(dir / "user"));
}

}  // namespace
}  // namespace desktop
