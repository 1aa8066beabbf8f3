/*
 * Runs the headless driver with command-line options or small scripts and checks its exit status,
 * its output, the JSON dumps it writes and the state of its user folder. Tests that need files
 * build them in a scratch folder first, then start the driver, then read back what it left.
 * Refused input is listed in tables of BadInput that expect_refused runs one by one, expecting
 * status 2 and a message. An unusable setting is different: the run goes on with a default and
 * status 0.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "driver_support.h"
#include "engine/storage/files.h"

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
  // Five seconds at 60 frames a second make 300 frames, the least accepted.
  EXPECT_GE(dump["frames"].get<int>(), 300);
  EXPECT_TRUE(dump.contains("popups"));
}

TEST(HeadlessDriver, ScriptDrivesTimeAndTheDeviceClock) {
  ScratchDir dir("driver-script");
  // The script has no quit: the run ends when its lines run out, and only then is the --dump file
  // written. So mid.json sees the pause and end.json the resume.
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
  // No wait or frames line follows the clock command, so the dump still shows exactly the time
  // that was set.
  EXPECT_EQ(mid["device_clock"], "3/5/2024 11:58:00 PM");
  // Game time is 2 s from the wait plus 30 frames at 60 a second, 0.5 s. The clock jumps, even the
  // one of 3600 s, add nothing to it.
  EXPECT_NEAR(mid["time"].get<double>(), 2.5, 1e-6);
  EXPECT_EQ(testsupport::read_json(dir.file("end.json"))["paused"], false);
}

// One refused input, given either as a script or as an option, with the text the output must
// contain.
struct BadInput {
  std::string script;  // empty: use the option alone
  std::string option;
  std::string message;
};

// Each input ends the driver with status 2 and its message.
template <std::size_t N>
void expect_refused(ScratchDir& dir, const BadInput (&cases)[N]) {
  // The cases share one user folder, and bad.txt is overwritten for each script case.
  for (const auto& c : cases) {
    std::string args = "--user-dir " + quote(dir.file("user")) + " ";
    if (!c.script.empty()) {
      dir.write("bad.txt", c.script);
      args += "--script " + quote(dir.file("bad.txt"));
    } else {
      // The option goes last on the command line, so a bare "--seconds" really has nothing after
      // it to take as its value.
      args += c.option;
    }
    auto r = run_headless(args);
    EXPECT_EQ(r.status, 2) << args << "\n" << r.output;
    // A substring is enough, so a case may give just the start of a longer message, as the one for
    // 2592001 does.
    EXPECT_NE(r.output.find(c.message), std::string::npos) << "wanted: " << c.message << "\ngot: " << r.output;
  }
}

TEST(HeadlessDriver, BadInputIsAClearErrorWithStatusTwo) {
  ScratchDir dir("driver-bad");
  const BadInput cases[] = {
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
  expect_refused(dir, cases);
}

// Numbers that are not numbers, or too large, never reach the game: the line or option is named.
TEST(HeadlessDriver, NaNInfinityAndHugeNumbersAreErrorsWithStatusTwo) {
  ScratchDir dir("driver-bad-numbers");
  // The longest wait is 2592000 s, which is 30 days, so 2592001 is the first whole number refused.
  const BadInput cases[] = {
      {"", "--seed nan", "bad --seed 'nan'"},
      {"", "--seed -1", "bad --seed '-1'"},
      {"", "--seconds nan", "bad --seconds 'nan'"},
      {"", "--seconds inf", "bad --seconds 'inf'"},
      {"", "--seconds 1e9", "bad --seconds '1e9'"},
      {"wait nan\n", "", "line 1: 'nan' is not a number of seconds"},
      {"wait 1e9\n", "", "line 1: '1e9' is not a number of seconds up to 2592000"},
      {"wait 2592001\n", "", "line 1: '2592001' is not a number of seconds"},
      {"frames nan\n", "", "line 1: 'nan' is not a frame count"},
      {"frames 1e12\n", "", "line 1: '1e12' is not a frame count"},
      {"clock +nan\n", "", "line 1: '+nan' is not a clock jump in seconds"},
      {"clock net +nan\n", "", "line 1: '+nan' is not a clock offset in seconds"},
      {"clock net +inf\n", "", "line 1: '+inf' is not a clock offset in seconds"},
  };
  expect_refused(dir, cases);
}

TEST(HeadlessDriver, AnUnusableSettingNumberTakesItsDefaultWithAWarning) {
  ScratchDir dir("driver-bad-setting");
  auto r = run_headless("--user-dir " + quote(dir.file("user")) + " --set time_server_port=1e300 --until Main");
  ASSERT_EQ(r.status, 0) << r.output;
  // A log that cannot be read becomes an empty string, so the search below fails instead of the
  // test crashing.
  const std::string log = engine::read_file(dir.path / "user" / "pawspa.log").value_or("");
  EXPECT_NE(log.find("[warning] setting time_server_port = 1e+300 is not usable; the default 123 is used"), std::string::npos)
      << log;
}

TEST(HeadlessDriver, AUserFolderThatIsAFileIsAClearError) {
  ScratchDir dir("driver-user-file");
  dir.write("taken", "a file");
  auto r = run_headless("--user-dir " + quote(dir.file("taken")) + " --until Main");
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_NE(r.output.find("is not a folder"), std::string::npos) << r.output;
}

TEST(HeadlessDriver, TemporaryFilesOfAStoppedWriteAreRemovedAtStart) {
  ScratchDir dir("driver-leftover-tmp");
  const std::filesystem::path user = dir.path / "user";
  std::filesystem::create_directories(user / "Save");
  // The names cover both folders and both forms, ending in .tmp or with more text after it. Each
  // stream is a temporary that closes at the end of its statement, so the files are complete
  // before the driver starts.
  for (const auto* f : {"Save/JsonData_15_Report.json.tmp", "Save/JsonData_15_Report.json.bak.tmp", "prefs.json.tmp77_12345"})
    std::ofstream(user / f) << "half";
  std::ofstream(user / "Save" / "notes.tmpl") << "kept";  // not a temporary name
  auto r = run_headless("--user-dir " + quote(user.string()) + " --seconds 1");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_FALSE(std::filesystem::exists(user / "Save/JsonData_15_Report.json.tmp"));
  EXPECT_FALSE(std::filesystem::exists(user / "Save/JsonData_15_Report.json.bak.tmp"));
  EXPECT_FALSE(std::filesystem::exists(user / "prefs.json.tmp77_12345"));
  // The name notes.tmpl contains ".tmp" too, so a cleanup that matched that text anywhere would
  // wrongly delete it.
  EXPECT_TRUE(std::filesystem::exists(user / "Save/notes.tmpl"));
}

TEST(HeadlessDriver, HelpListsTheScriptCommands) {
  auto r = run_headless("--help");
  EXPECT_EQ(r.status, 0);
  // One option and three script commands stand for the whole help text, so the rest can be
  // reworded without breaking this test.
  for (const char* word : {"--until SCENE", "wait SECONDS", "frames N", "dump FILE"})
    EXPECT_NE(r.output.find(word), std::string::npos) << word;
}

}  // namespace
