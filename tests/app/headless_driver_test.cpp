#include <gtest/gtest.h>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

TEST(HeadlessDriver, RunsSecondsAndDumpsTheSceneReached) {
  ScratchDir dir("driver-run");
  auto r = run_headless("--user-dir " + quote(dir.file("user")) + " --seconds 5 --dump " + quote(dir.file("out.json")));
  ASSERT_EQ(r.status, 0) << r.output;
  auto dump = testsupport::read_json(dir.file("out.json"));
  ASSERT_TRUE(dump.is_object()) << r.output;
  EXPECT_EQ(dump["scene"], "Main");
  EXPECT_GE(dump["frames"].get<int>(), 300);
  EXPECT_TRUE(dump.contains("popups"));
}

TEST(HeadlessDriver, ScriptDrivesTimeAndTheDeviceClock) {
  ScratchDir dir("driver-script");
  dir.write("s.txt",
            "# a comment line\n"
            "wait 2   # trailing comment\n"
            "frames 30\n"
            "clock +3600\n"
            "clock \"3/5/2024 11:58:00 PM\"\n"
            "pause\n"
            "dump " + dir.file("mid.json") + "\n"
            "resume\n");
  auto r = run_headless("--user-dir " + quote(dir.file("user")) + " --script " + quote(dir.file("s.txt")) +
                        " --dump " + quote(dir.file("end.json")));
  ASSERT_EQ(r.status, 0) << r.output;
  auto mid = testsupport::read_json(dir.file("mid.json"));
  EXPECT_EQ(mid["paused"], true);
  EXPECT_EQ(mid["device_clock"], "3/5/2024 11:58:00 PM");
  EXPECT_NEAR(mid["time"].get<double>(), 2.5, 1e-6);
  EXPECT_EQ(testsupport::read_json(dir.file("end.json"))["paused"], false);
}

TEST(HeadlessDriver, BadInputIsAClearErrorWithStatusTwo) {
  ScratchDir dir("driver-bad");
  struct Case {
    std::string script;  // empty: use the option alone
    std::string option;
    std::string message;
  } cases[] = {
      {"wait 1\nfrobnicate 2\n", "", "line 2: unknown command 'frobnicate'"},
      {"wait\n", "", "line 1: wrong arguments; usage: wait SECONDS"},
      {"\n\nwait soon\n", "", "line 3: 'soon' is not a number of seconds"},
      {"clock \"13/45/2024 1:00:00 PM\"\n", "", "line 1: '13/45/2024 1:00:00 PM' is not a date"},
      {"dump \"unclosed\n", "", "line 1: unclosed quote"},
      {"", "--bogus", "unknown option '--bogus'"},
      {"", "--seconds", "--seconds needs a value"},
      {"", "--clock yesterday", "bad --clock 'yesterday'"},
      {"", "--utc-offset 9", "bad --utc-offset '9'"},
      {"", "--until Nowhere", "unknown scene 'Nowhere'"},
  };
  for (const auto& c : cases) {
    std::string args = "--user-dir " + quote(dir.file("user")) + " ";
    if (!c.script.empty()) {
      dir.write("bad.txt", c.script);
      args += "--script " + quote(dir.file("bad.txt"));
    } else {
      args += c.option;
    }
    auto r = run_headless(args);
    EXPECT_EQ(r.status, 2) << args << "\n" << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << "wanted: " << c.message << "\ngot: " << r.output;
  }
}

TEST(HeadlessDriver, HelpListsTheScriptCommands) {
  auto r = run_headless("--help");
  EXPECT_EQ(r.status, 0);
  for (const char* word : {"--until SCENE", "wait SECONDS", "frames N", "dump FILE"})
    EXPECT_NE(r.output.find(word), std::string::npos) << word;
}

}  // namespace
