// What the driver does with input that would hurt it or the machine: an oversized log left by an
// earlier run, bytes that are not UTF-8.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "driver_support.h"
#include "engine/storage/files.h"

namespace {

namespace fs = std::filesystem;
using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

TEST(SafeInput, AFiveMegabyteLogFoundAtTheStartShrinksToItsNewestMegabyte) {
  ScratchDir dir("safe-big-log");
  const fs::path user = dir.path / "user";
  fs::create_directories(user);
  {
    std::ofstream big(user / "pawspa.log", std::ios::binary);
    for (int i = 0; i < 5 * 1024 * 1024 / 32; ++i) big << "[info] an old line " << 1000000 + i << " ......\n";
  }
  ASSERT_GE(fs::file_size(user / "pawspa.log"), 5u * 1024 * 1024);
  auto r = run_headless("--user-dir " + quote(user.string()) + " --seconds 5");
  ASSERT_EQ(r.status, 0) << r.output;
  const auto current = fs::file_size(user / "pawspa.log"), older = fs::file_size(user / "pawspa.log.1");
  EXPECT_LE(current, 1024u * 1024);
  EXPECT_LE(older, 1024u * 1024);
  EXPECT_GT(older, 1000u * 1024);
  EXPECT_FALSE(fs::exists(user / "pawspa.log.2"));
  const std::string kept = engine::read_file(user / "pawspa.log.1").value_or("");
  EXPECT_EQ(kept.rfind("[info] an old line ", 0), 0u);
  EXPECT_NE(kept.find(std::to_string(1000000 + 5 * 1024 * 1024 / 32 - 1)), std::string::npos) << "the newest old line";
  EXPECT_EQ(engine::read_file(user / "pawspa.log").value_or("").find("an old line"), std::string::npos);
}

std::string log_of(const fs::path& user) { return engine::read_file(user / "pawspa.log").value_or(""); }

// Each of these settings once reached a JSON text raw and aborted the program.
TEST(SafeInput, ASettingThatIsNotUtf8TakesItsDefaultWithAWarning) {
  for (const char* key : {"time_server_port", "time_query_timeout_ms", "trash_create_seconds", "save_write_delay_ms",
                          "sdk_real_name_age", "sdk_real_name_uid"}) {
    ScratchDir dir(std::string("safe-utf8-") + key);
    const fs::path user = dir.path / "user";
    auto r = run_headless("--user-dir " + quote(user.string()) + " --set " + quote(std::string(key) + "=1\xFF\xFE") +
                          " --seconds 3 --dump " + quote(dir.file("d.json")));
    EXPECT_EQ(r.status, 0) << key << "\n" << r.output;
    EXPECT_TRUE(testsupport::read_json(dir.file("d.json")).is_object()) << key;
    EXPECT_NE(log_of(user).find(std::string("[warning] setting ") + key + " is not UTF-8 text"), std::string::npos)
        << key;
  }
}

struct Refused {
  std::string script;  // empty: the options alone
  std::string options;
  std::string message;
};

// Each case ends the driver with status 2 and its message, before the user folder is made when
// `before_start` is set.
void expect_refused(const std::string& tag, const std::vector<Refused>& cases, bool before_start = false) {
  for (const auto& c : cases) {
    ScratchDir dir(tag);
    const fs::path user = dir.path / "user";
    std::string args = "--user-dir " + quote(user.string()) + " " + c.options;
    if (!c.script.empty()) {
      dir.write("s.txt", c.script);
      args += " --script " + quote(dir.file("s.txt"));
    }
    auto r = run_headless(args);
    EXPECT_EQ(r.status, 2) << args << "\n" << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << "wanted: " << c.message << "\ngot: " << r.output;
    if (before_start) EXPECT_FALSE(fs::exists(user)) << args;
  }
}

TEST(SafeInput, AScriptLineThatIsNotUtf8IsRefusedBeforeAnythingRuns) {
  expect_refused("safe-utf8-script",
                 {{"toast caf\xE9\n", "", "line 1: not UTF-8 text"},
                  {"wait 1\ntoast \"\xC3\"\n", "", "line 2: not UTF-8 text"},
                  {"wait 1\ntype UI-Popup_StoreName/InputField \xFF\n", "", "line 2: not UTF-8 text"}},
                 true);
  // Text in a comment is never used.
  ScratchDir dir("safe-utf8-comment");
  dir.write("s.txt", "wait 1  # caf\xE9\ntoast \"caf\xC3\xA9\"\n");
  auto r = run_headless("--user-dir " + quote(dir.file("user")) + " --until Main --script " + quote(dir.file("s.txt")) +
                        " --dump " + quote(dir.file("d.json")));
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(testsupport::read_json(dir.file("d.json"))["toast"]["sent"].back(), "caf\xC3\xA9");
}

}  // namespace
