// pawspa-save: seal a file from standard input, open it again, and refuse what it cannot read.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the pawspa-save program through the shell and judges it by exit code and printed output.
// Each case gets its own scratch folder with a settings file holding a key of its own; cmd()
// points the tool at that file, and run_tool() runs the line and gathers what it printed. The
// cases take exit code 0 as done, 1 as refused input and 2 as an unknown command.
struct ToolRun {
  int rc = -1;
  std::string out;
};

ToolRun run_tool(const std::string& command) {
  ToolRun r;
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  std::size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  // In a pipeline such as "echo ... | pawspa-save seal" the shell reports the last command's
  // status, so rc is the tool's and not that of echo. It stays -1 when the shell could not start.
  const int status = ::pclose(p);
  r.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

class SaveToolTest : public ::testing::Test {
 protected:
  SaveToolTest() {
    dir = fs::temp_directory_path() / ("pawspa-save-tool-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // command reads it.
    std::ofstream(dir / "settings.json") << R"({"save_file_key": "OtherKeyForTests"})";
    tool = (fs::path(PAWSPA_HEADLESS_BIN).parent_path() / "pawspa-save").string();
  }
  ~SaveToolTest() override {
    // The error_code form does not throw on a failed removal, which matters inside a destructor.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  std::string cmd(const std::string& args) const {
    return tool + " --settings " + (dir / "settings.json").string() + " " + args + " 2>/dev/null";
  }
  fs::path dir;
  std::string tool;
};

TEST_F(SaveToolTest, SealsAndOpensWithTheKeyOfTheSettings) {
  const std::string file = (dir / "JsonData_24_Attend_Reward.json").string();
  ASSERT_EQ(run_tool("echo '[{\"index\":0,\"Attend_Reward_Get\":1}]' | " + cmd("seal " + file)).rc, 0);
  const ToolRun opened = run_tool(cmd("open " + file));
  EXPECT_EQ(opened.rc, 0);
  EXPECT_NE(opened.out.find("\"Attend_Reward_Get\": 1"), std::string::npos) << opened.out;
  EXPECT_EQ(opened.out.find("OtherKeyForTests"), std::string::npos);
  // The shipped key cannot open it.
  EXPECT_EQ(run_tool(tool + " open " + file + " 2>/dev/null").rc, 1);
}

TEST_F(SaveToolTest, RefusesWhatItCannotRead) {
  const std::string file = (dir / "bad.json").string();
  std::ofstream(file) << "not a save file";
  EXPECT_EQ(run_tool(cmd("open " + file)).rc, 1);
  EXPECT_EQ(run_tool(cmd("open " + (dir / "missing.json").string())).rc, 1);
  EXPECT_EQ(run_tool("echo 'not json' | " + cmd("seal " + (dir / "out.json").string())).rc, 1);
  EXPECT_FALSE(fs::exists(dir / "out.json"));
  EXPECT_EQ(run_tool(cmd("frobnicate " + file)).rc, 2);
  // JSON nested far past the reader's limit is refused, not followed down the stack.
  const std::string nested = std::string(100000, '[') + std::string(100000, ']');
  // The 200,000 brackets go through a file, as a command line that long can exceed the system's
  // limit for one argument.
  std::ofstream(dir / "nested.json") << nested;
  EXPECT_EQ(run_tool(cmd("seal " + (dir / "deep.json").string()) + " < " + (dir / "nested.json").string()).rc, 1);
}

}  // namespace
