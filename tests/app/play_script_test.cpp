// scripts/play without a display, on the programs this build made (PAWSPA_PLAY_PROGRAMS, so
// nothing is built): standard output holds the person's summary alone, the script's messages go
// to standard error, --dump FILE writes the whole state there, and a FILE that cannot be written
// is refused before anything runs. Also the driver's own dump to standard output redirected to a
// file, which used to be overwritten from its start by the closing line.
#include <gtest/gtest.h>

#include <filesystem>

#include "driver_support.h"
#include "engine/storage/files.h"

namespace {

namespace fs = std::filesystem;
using testsupport::quote;
using testsupport::ScratchDir;

struct Played {
  int status = -1;
  std::string out, err;
};

// Runs a command line from `dir` with no display, standard output and error into files.
Played run_in(const ScratchDir& dir, const std::string& command) {
  const std::string line =
      "( cd " + quote(dir.path.string()) + " && env -u DISPLAY -u WAYLAND_DISPLAY " + command + " >out.txt 2>err.txt )";
  Played p;
  p.status = testsupport::run_command(line).status;
  p.out = engine::read_file(dir.path / "out.txt").value_or("");
  p.err = engine::read_file(dir.path / "err.txt").value_or("");
  return p;
}

// scripts/play on the programs in `programs`, with `args`.
Played play_from(const ScratchDir& dir, const fs::path& programs, const std::string& args) {
  const fs::path script = fs::path(PAWSPA_SOURCE_DATA_DIR).parent_path() / "scripts" / "play";
  return run_in(dir, "PAWSPA_PLAY_PROGRAMS=" + quote(programs.string()) + " " + quote(script.string()) + " " + args);
}

// scripts/play on this build's programs, saving into the scratch folder (named relative to it,
// where the script is started from).
Played play(const ScratchDir& dir, const std::string& args) {
  return play_from(dir, fs::path(PAWSPA_HEADLESS_BIN).parent_path(), "--user-dir user " + args);
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(PlayScript, WithoutADisplayPrintsASummaryAndDumpsOnlyWhenAsked) {
  ScratchDir dir("play");
  auto plain = play(dir, "");
  ASSERT_EQ(plain.status, 0) << plain.out << plain.err;
  EXPECT_LT(plain.out.size(), 2048u);
  for (const char* part : {"s of game time (", " frames) without a window: scene Main.", "apples", "honor", "churu",
                           "wool", "To see the window", "xvfb-run", "--screenshot", "scripts/play --dump FILE"})
    EXPECT_TRUE(has(plain.out, part)) << part << " in\n" << plain.out;
  EXPECT_TRUE(has(plain.out, "saved in " + dir.file("user"))) << plain.out;
  EXPECT_FALSE(has(plain.out, "{")) << plain.out;
  EXPECT_FALSE(has(plain.out, "play:")) << plain.out;
  EXPECT_TRUE(has(plain.err, "play: no display found")) << plain.err;

  // A dump named relative to where the script was started from; standard output is unchanged.
  auto dumped = play(dir, "--dump d.json");
  ASSERT_EQ(dumped.status, 0) << dumped.out << dumped.err;
  EXPECT_TRUE(has(dumped.out, "scene Main")) << dumped.out;
  EXPECT_FALSE(has(dumped.out, "{")) << dumped.out;
  const auto d = testsupport::read_json(dir.file("d.json"));
  ASSERT_TRUE(d.is_object());
  EXPECT_EQ(d["scene"], "Main");
  EXPECT_TRUE(d["staff"]["massage"].is_array());
  EXPECT_TRUE(d["currencies"]["balances"].contains("apple"));

  // The dump on standard output: the JSON alone there, the summary and the how-to on standard error.
  auto piped = play(dir, "--dump /dev/stdout");
  ASSERT_EQ(piped.status, 0) << piped.err;
  const auto j = nlohmann::json::parse(piped.out, nullptr, false);
  EXPECT_TRUE(j.is_object() && j["scene"] == "Main") << piped.out.substr(0, 200);
  EXPECT_TRUE(has(piped.err, "scene Main") && has(piped.err, "To see the window")) << piped.err;
}

TEST(PlayScript, RefusesADumpItCannotWriteBeforeAnythingRuns) {
  ScratchDir dir("play-refused");
  fs::create_directories(dir.path / "folder");
  // No programs where it points: a refusal that came after the start would fail otherwise.
  const fs::path none = dir.path / "none";
  for (const std::string file : {"no-such-folder/d.json", "folder"}) {
    SCOPED_TRACE(file);
    const auto p = play_from(dir, none, "--dump " + file);
    EXPECT_EQ(p.status, 2);
    EXPECT_TRUE(has(p.err, "play: cannot write the dump to " + file)) << p.err;
    EXPECT_FALSE(has(p.err, "playing the programs")) << p.err;
    EXPECT_EQ(p.out, "");
  }
  EXPECT_FALSE(fs::exists(dir.path / "no-such-folder"));
  const auto missing = play_from(dir, none, "--dump");
  EXPECT_EQ(missing.status, 2);
  EXPECT_TRUE(has(missing.err, "--dump needs a FILE")) << missing.err;
}

// The driver's dump to /dev/stdout with standard output redirected to a file: the file holds the
// JSON alone, whole, and the closing line goes to standard error.
TEST(PlayScript, DriverDumpToRedirectedStandardOutputStaysWhole) {
  ScratchDir dir("play-stdout");
  const auto p = run_in(dir, std::string(PAWSPA_HEADLESS_BIN) + " --user-dir " + quote(dir.file("user")) +
                                 " --until Main --dump /dev/stdout");
  ASSERT_EQ(p.status, 0) << p.err;
  const auto j = nlohmann::json::parse(p.out, nullptr, false);
  ASSERT_TRUE(j.is_object()) << p.out.substr(0, 200);
  EXPECT_EQ(j["scene"], "Main");
  EXPECT_TRUE(has(p.err, "scene Main after")) << p.err;
}

}  // namespace
