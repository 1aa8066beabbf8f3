// The writers of the save files: the newest text of a file wins, results come back through the
// poster, a failure is reported as one and leaves the previous file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>

#include "game/save/save_writer.h"

namespace pawspa {
namespace {

namespace fs = std::filesystem;

// Checks the background and the direct save writer by what they leave in a real folder and by the
// results they report. The fixture gives each test its own folder, and read_all() returns a file's
// text, or an empty string when it does not open. The background test has to flush before it reads
// the file, and then runs the posted closures itself to receive the results.
std::string read_all(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class SaveWriterTest : public ::testing::Test {
 protected:
  SaveWriterTest() {
    folder = fs::temp_directory_path() / ("pawspa-writer-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
  }
  ~SaveWriterTest() override {
    // With an error_code remove_all reports a failure instead of throwing, which in a destructor
    // would end the process.
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  fs::path folder;
};

TEST_F(SaveWriterTest, BackgroundWritesKeepTheNewestTextAndPostTheirResults) {
  std::mutex m;
  std::vector<std::function<void()>> posted;
  auto writer = make_background_save_writer([&](std::function<void()> fn) {
    std::lock_guard lock(m);
    posted.push_back(std::move(fn));
  });
  int ok = 0, failed = 0;
  auto done = [&](const SaveWriteResult& r) { r.ok ? ++ok : ++failed; };
  // Superseded writes still report: one file ends with "text 19", yet all 20 callbacks count as
  // ok.
  for (int i = 0; i < 20; ++i) writer->write(folder / "a.json", "text " + std::to_string(i), done);
  // The parent folder is missing, and the writer must fail rather than create it.
  writer->write(folder / "gone" / "b.json", "lost", done);
  writer->flush();
  EXPECT_EQ(read_all(folder / "a.json"), "text 19");
  EXPECT_EQ(ok + failed, 0);  // nothing runs before the main thread takes the results
  for (auto& fn : posted) fn();
  EXPECT_EQ(ok, 20);
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(fs::exists(folder / "gone"));
}

TEST_F(SaveWriterTest, AWriteKeepsThePreviousFileAsBackup) {
  auto writer = make_direct_save_writer();
  writer->write(folder / "t.json", "one", nullptr);
  writer->write(folder / "t.json", "two", nullptr);
  EXPECT_EQ(read_all(folder / "t.json"), "two");
  EXPECT_EQ(read_all(folder / "t.json.bak"), "one");
  EXPECT_FALSE(fs::exists(folder / "t.json.tmp"));
}

TEST_F(SaveWriterTest, AWriteTheDiskRefusesIsReportedAndKeepsTheFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
  auto writer = make_direct_save_writer();
  writer->write(folder / "t.json", "two", nullptr);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);  // the disk refuses new files
  SaveWriteResult result;
  writer->write(folder / "t.json", "three", [&](const SaveWriteResult& r) { result = r; });
  // Given back before the checks, so that the destructor can empty the folder.
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.empty());
  EXPECT_EQ(read_all(folder / "t.json"), "two");
}

}  // namespace
}  // namespace pawspa
