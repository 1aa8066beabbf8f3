// What the driver does with input that would hurt it or the machine: an oversized log left by an
// earlier run, bytes that are not UTF-8, scripts without an end, folders it must not take, loose
// numbers and settings outside their range.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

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
    if (before_start) {
      EXPECT_FALSE(fs::exists(user)) << args;
    }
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

TEST(SafeInput, AScriptOverOneMegabyteIsRefusedNamingTheCap) {
  const std::string filler = "# a comment line of a long script .............................\n";
  std::string big;
  while (big.size() < 2 * 1024 * 1024) big += filler;
  expect_refused("safe-big-script", {{big, "", "is larger than 1 MiB (a script is at most 1048576 bytes)"}}, true);
  // Up to the cap it runs.
  ScratchDir dir("safe-full-script");
  std::string full;
  while (full.size() + filler.size() < 1024 * 1024) full += filler;
  full += std::string(1024 * 1024 - full.size() - 1, '#') + "\n";
  ASSERT_EQ(full.size(), 1024u * 1024);
  dir.write("s.txt", full);
  auto r = run_headless("--user-dir " + quote(dir.file("user")) + " --script " + quote(dir.file("s.txt")));
  EXPECT_EQ(r.status, 0) << r.output;
}

// A FIFO whose writer never stops, and standard input from one: reading ends at the cap.
TEST(SafeInput, AnEndlessScriptStopsAtTheCap) {
  ::signal(SIGPIPE, SIG_IGN);  // the writer hears the reader go as an error
  ScratchDir dir("safe-endless-script");
  const fs::path fifo = dir.path / "script.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  constexpr std::size_t kWriterLimit = 64 * 1024 * 1024;  // an unbounded reader would get all of it
  std::atomic<std::size_t> written{0};
  std::thread writer([&] {
    const int fd = ::open(fifo.c_str(), O_WRONLY);
    if (fd < 0) return;
    const std::string chunk(4096, '#');
    while (written < kWriterLimit) {
      const ssize_t n = ::write(fd, chunk.data(), chunk.size());
      if (n <= 0) break;
      written += static_cast<std::size_t>(n);
    }
    ::close(fd);
  });
  auto r = run_headless("--user-dir " + quote(dir.file("user")) + " --script " + quote(fifo.string()));
  writer.join();
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_NE(r.output.find("is larger than 1 MiB"), std::string::npos) << r.output;
  EXPECT_LT(written.load(), kWriterLimit);
  EXPECT_FALSE(fs::exists(dir.path / "user"));

  auto piped = testsupport::run_command("yes '# an endless script' | " + std::string(PAWSPA_HEADLESS_BIN) +
                                        " --user-dir " + quote(dir.file("user")) + " --script -");
  EXPECT_EQ(piped.status, 2) << piped.output;
  EXPECT_NE(piped.output.find("script - is larger than 1 MiB"), std::string::npos) << piped.output;
}

// Folders the game writes its log, preferences and saves into, and clears of temporary files.
TEST(SafeInput, TheRootSystemFoldersAndTheHomeFolderAreRefusedAsTheUserFolder) {
  ScratchDir dir("safe-user-dir");
  const fs::path home = dir.path / "home";
  fs::create_directories(home);
  const bool root_log_before = fs::exists("/pawspa.log");
  for (const std::string& folder :
       {std::string("/"), std::string("/etc"), std::string("/usr/share/pawspa"), std::string("/tmp"),
        std::string("/proc/self"), home.string(), home.string() + "/", home.string() + "/./"}) {
    auto r = testsupport::run_command("HOME=" + quote(home.string()) + " " + PAWSPA_HEADLESS_BIN + " --user-dir " +
                                      quote(folder) + " --seconds 1");
    EXPECT_EQ(r.status, 2) << folder << "\n" << r.output;
    EXPECT_NE(r.output.find("the user folder " + folder), std::string::npos) << r.output;
  }
  EXPECT_TRUE(fs::is_empty(home)) << "nothing is made in the home folder";
  EXPECT_FALSE(fs::exists("/usr/share/pawspa"));
  if (!root_log_before) {
    EXPECT_FALSE(fs::exists("/pawspa.log"));
  }
  // A folder of its own inside home is fine.
  auto r = testsupport::run_command("HOME=" + quote(home.string()) + " " + PAWSPA_HEADLESS_BIN + " --user-dir " +
                                    quote((home / "pawspa").string()) + " --seconds 1");
  EXPECT_EQ(r.status, 0) << r.output;
}

TEST(SafeInput, HelpTouchesNoFile) {
  ScratchDir dir("safe-help");
  const fs::path home = dir.path / "home", cwd = dir.path / "cwd";
  fs::create_directories(home);
  fs::create_directories(cwd);
  auto r = testsupport::run_command("cd " + quote(cwd.string()) + " && HOME=" + quote(home.string()) +
                                    " env -u XDG_DATA_HOME -u XDG_CACHE_HOME -u PAWSPA_DATA_DIR " +
                                    PAWSPA_HEADLESS_BIN + " --help");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("wait SECONDS"), std::string::npos) << "the commands are still listed";
  EXPECT_TRUE(fs::is_empty(home)) << "the default user folder is not made";
  EXPECT_TRUE(fs::is_empty(cwd));
}

// One sign, then digits: a second sign once read as the opposite number.
TEST(SafeInput, LooseNumbersAreRefusedNamingTheOptionOrLine) {
  expect_refused("safe-loose",
                 {{"", "--utc-offset --5:00", "bad --utc-offset '--5:00'"},
                  {"", "--utc-offset +-5:00", "bad --utc-offset '+-5:00'"},
                  {"", "--utc-offset +5:-0", "bad --utc-offset '+5:-0'"},
                  {"wait 1\ncurrency apple +-1\n", "--until Main", "line 2: expected +N or -N, got +-1"},
                  {"wait 1\ncurrency honor -+5\n", "--until Main", "line 2: expected +N or -N, got -+5"}});
}

// A value outside its range once went through as it was (a timeout of -5 ms, no gift ever
// credited); now the default is taken and the log says so.
TEST(SafeInput, ASettingOutsideItsRangeTakesItsDefaultWithAWarning) {
  ScratchDir dir("safe-range");
  const fs::path user = dir.path / "user";
  dir.write("s.txt",
            "tutorial-done\nwait 1\noptions\npress UI-Popup_Option/Btn_Safe\nwait 0.1\ncode \"Welcome\"\nwait 0.2\n");
  auto r = run_headless("--user-dir " + quote(user.string()) +
                        " --set time_query_timeout_ms=-5 --set gift_code_max_quantity=-1 --until Main --script " +
                        quote(dir.file("s.txt")) + " --dump " + quote(dir.file("d.json")));
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(testsupport::read_json(dir.file("d.json"))["toast"]["sent"].back(), "Your gift has arrived!");
  const std::string log = log_of(user);
  EXPECT_NE(
      log.find("[warning] setting time_query_timeout_ms = -5 is outside its range 1 to 1000; the default 1000 is used"),
      std::string::npos)
      << log;
  EXPECT_NE(log.find("[warning] setting gift_code_max_quantity = -1 is outside its range 0 to 2147483647; the default "
                     "1000000 is used"),
            std::string::npos)
      << log;
}

}  // namespace
