/*
 * Runs the storage layer against real folders and child processes: preferences, atomic file
 * replacement, resource lookup and layered settings, followed by the random source, the device
 * clock and calendar dates. Most storage tests build a World or a file in a temporary folder,
 * change or damage what is on disk, and look at what a later read returns. The atomic write tests
 * fork, so that a writer can be killed or limited without harming the test process.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/world.h"

namespace {

namespace fs = std::filesystem;

// Owns an empty folder for as long as the object lives. The name joins the process id and a
// counter, so two instances in one test, or test processes running side by side, get different
// folders.
struct TempDir {
  fs::path path;
  TempDir() {
    path = fs::temp_directory_path() / ("pawspa-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    // A process id can come round again, so a folder left behind by an earlier run is emptied
    // first.
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() {
    // The overloads taking an error code do not throw on file system errors; an exception leaving
    // a destructor would end the process.
    std::error_code ec;
    // Restores the owner's rights first, since a folder without write permission could not be
    // emptied.
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path, ec);
  }
  static int& counter() {
    static int n = 0;
    return n;
  }
};

TEST(Preferences, SurviveARestart) {
  TempDir dir;
  {
    // The inner scope destroys this World before the next one opens the same folder, so the values
    // read later must come from disk.
    engine::World w({.user_dir = dir.path});
    w.prefs().set_int("GuestConnected", 1);
    w.prefs().set_float("Volume", 0.5f);
    w.prefs().set_string("LoginType", "Guest");
    w.frame(0.02);  // written at the end of the frame
  }
  engine::World again({.user_dir = dir.path});
  EXPECT_EQ(again.prefs().get_int("GuestConnected"), 1);
  EXPECT_FLOAT_EQ(again.prefs().get_float("Volume"), 0.5f);
  EXPECT_EQ(again.prefs().get_string("LoginType"), "Guest");
  EXPECT_EQ(again.prefs().get_int("GetAttendReward", -1), -1);
  EXPECT_FALSE(again.prefs().has_key("Nope"));
  // Kinds stay apart: an int is not read as a float and the other way round.
  EXPECT_FLOAT_EQ(again.prefs().get_float("GuestConnected", 7.0f), 7.0f);
  again.prefs().delete_all();
  // An explicit save writes at once, without waiting for the end of a frame.
  again.prefs().save();
  engine::World third({.user_dir = dir.path});
  EXPECT_FALSE(third.prefs().has_key("GuestConnected"));
}

TEST(Preferences, AnUnreadableFileStartsEmptyAndIsKeptAside) {
  TempDir dir;
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // World reads it.
  std::ofstream(dir.path / "prefs.json") << "{not json";
  engine::World w({.user_dir = dir.path});
  EXPECT_FALSE(w.prefs().has_key("x"));
  // There is no backup in this folder, which is why the source is lost and not backup as in the
  // next test.
  EXPECT_EQ(w.prefs().source(), engine::Preferences::Source::lost);
  int aside = 0;
  for (const auto& e : fs::directory_iterator(dir.path)) aside += e.path().filename().string().starts_with("prefs.json.bad-");
  EXPECT_EQ(aside, 1);
}

TEST(Preferences, AreWrittenWithABackupThatAnUnreadableFileFallsBackTo) {
  TempDir dir;
  {
    engine::World w({.user_dir = dir.path});
    // Set before the first save, so this key is in both saved versions. The checks below read it
    // and not LoginType, which only the second save has.
    w.prefs().set_int("GuestConnected", 1);
    w.prefs().save();
    w.prefs().set_int("LoginType", 2);
    w.prefs().save();
  }
  ASSERT_TRUE(fs::exists(dir.path / "prefs.json.bak"));
  // Three kinds of damage: cut-off JSON, valid JSON that is an array instead of an object, and an
  // empty file. The backup has to outlive all three rounds.
  for (const char* damage : {"{trunc", "[]", ""}) {
    std::ofstream(dir.path / "prefs.json", std::ios::trunc) << damage;
    engine::World w({.user_dir = dir.path});
    EXPECT_EQ(w.prefs().source(), engine::Preferences::Source::backup) << damage;
    EXPECT_EQ(w.prefs().get_int("GuestConnected"), 1) << damage;
  }
  // A damaged file is never kept as the backup, and two set aside never share a name.
  int aside = 0;
  for (const auto& e : fs::directory_iterator(dir.path)) aside += e.path().filename().string().starts_with("prefs.json.bad-");
  EXPECT_GE(aside, 2);
}

// A write that fails is tried again at the end of every frame; the log has it once a minute.
TEST(Preferences, AWriteThatKeepsFailingIsLoggedOnceAMinuteAndItsEndIsTold) {
  TempDir dir;
  // A subfolder, so that it can be removed and created again while the TempDir around it stays.
  const fs::path user = dir.path / "user";
  engine::World w({.user_dir = user});
  w.prefs().set_int("GuestConnected", 1);
  fs::remove_all(user);  // every write fails (the folder is gone)
  for (int i = 0; i < 150 * 50; ++i) w.frame(0.02);  // 150 s
  int failed = 0;
  for (const auto& line : w.log().recent()) failed += line.find("preferences not saved") != std::string::npos;
  // One line a minute over 150 s gives lines at about 0, 60 and 120 s, so three at most; two
  // leaves room for a shifted start.
  EXPECT_GE(failed, 2);
  EXPECT_LE(failed, 3);
  EXPECT_TRUE(w.log().contains("more like it held back)"));
  fs::create_directories(user);
  // The unsaved value is still pending, so a single frame after the folder is back writes it.
  w.frame(0.02);
  EXPECT_FALSE(w.prefs().dirty());
  EXPECT_TRUE(w.log().contains("preferences saved again ("));
}

TEST(AtomicWrite, AKilledWriterLeavesTheOldOrTheNewFileWhole) {
  TempDir dir;
  const fs::path file = dir.path / "table.json";
  // The two texts differ in letter and in length, so a cut or mixed file equals neither of them.
  const std::string old_text(200'000, 'o');
  const std::string new_text(300'000, 'n');
  ASSERT_TRUE(engine::write_file_atomic(file, old_text));
  // Each round kills the child a little later, from 200 microseconds up to 200 + 19 * 350 = 6850,
  // to hit different points of the write.
  for (int round = 0; round < 20; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child never leaves this loop and so never runs the rest of the test; only the kill
      // ends it.
      for (;;) {
        engine::write_file_atomic(file, new_text, engine::Durability::replace);
        engine::write_file_atomic(file, old_text, engine::Durability::replace);
      }
    }
    ::usleep(static_cast<useconds_t>(200 + round * 350));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The child has been reaped by now, so nothing is writing while the file is read.
    auto text = engine::read_file(file);
    ASSERT_TRUE(text);
    EXPECT_TRUE(*text == old_text || *text == new_text) << "torn file of " << text->size() << " bytes";
  }
}

TEST(AtomicWrite, AFullDiskReportsTheErrorAndKeepsTheOldFile) {
  TempDir dir;
  const fs::path file = dir.path / "keep.json";
  ASSERT_TRUE(engine::write_file_atomic(file, "old"));
  // A child process with a tiny file-size limit stands in for a full disk.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The limit applies to this child alone. SIGXFSZ is ignored because its default action would
  // kill the process; ignored, the oversized write returns an error that the code under test has
  // to report.
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit lim{1024, 1024};
    ::setrlimit(RLIMIT_FSIZE, &lim);
    // 100,000 bytes cannot fit under the 1024 byte limit. The child answers through its exit code,
    // 0 meaning that the failure was reported with a text, and uses _exit to skip the exit
    // handlers and stream buffers inherited from the parent.
    auto r = engine::write_file_atomic(file, std::string(100'000, 'x'), engine::Durability::flushed);
    ::_exit(!r.ok && !r.error.empty() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // The exit status has a meaning only after a normal exit, so a child ended by a signal fails
  // here too.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the failed write was reported as success";
  EXPECT_EQ(*engine::read_file(file), "old");
  // A failed write must not leave a temporary file next to the old one.
  for (const auto& e : fs::directory_iterator(dir.path)) EXPECT_EQ(e.path().filename(), "keep.json");
}

TEST(AtomicWrite, AMissingFolderIsAFailureNotASuccess) {
  TempDir dir;
  auto r = engine::write_file_atomic(dir.path / "gone" / "x.json", "data", engine::Durability::flushed);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("gone"), std::string::npos);
}

TEST(Resources, ResolveWithoutExtensionAndRegardlessOfCase) {
  TempDir dir;
  fs::create_directories(dir.path / "00_Json" / "Language");
  std::ofstream(dir.path / "00_Json" / "JsonData_00_UserData.json") << "[{}]";
  std::ofstream(dir.path / "00_Json" / "Language" / "00_Text_translation_kr.json") << "[{\"a\":\"b\"}]";
  // Declared before the resources, which get a pointer to it, so it is destroyed after them.
  engine::Log log;
  engine::Resources res(dir.path, &log);
  // Letter case is ignored in folder names as well as in the file name. Paths that climb with ..
  // or start at the root are expected to find nothing.
  struct Case {
    const char* path;
    bool found;
  } cases[] = {
      {"00_Json/JsonData_00_UserData", true},
      {"00_JSON/JsonData_00_UserData", true},
      {"00_JSON/Language/00_Text_translation_kr", true},
      {"00_json/language/00_text_translation_KR", true},
      {"00_Json/JsonData_00_UserData.json", false},  // the extension is added, never written
      {"00_Json/Missing", false},
      {"../00_Json/JsonData_00_UserData", false},
      {"/etc/passwd", false},
  };
  for (const auto& c : cases) EXPECT_EQ(res.load_text(c.path).has_value(), c.found) << c.path;
  EXPECT_TRUE(log.contains("resource not found: 00_Json/Missing"));
  EXPECT_EQ(*res.load_text("00_JSON/JsonData_00_UserData"), "[{}]");
}

TEST(Settings, LayersOverrideInOrderAndTextValuesParse) {
  TempDir data, user;
  std::ofstream(data.path / "settings.json") << R"({"a": 1, "b": "shipped", "hasCloud": true})";
  std::ofstream(user.path / "settings.json") << R"({"b": "user"})";
  engine::World w({.data_dir = data.path, .user_dir = user.path});
  EXPECT_EQ(w.settings().get_int("a"), 1);
  EXPECT_EQ(w.settings().get_string("b"), "user");
  // Text in the form key=value goes on top of both files, and "false" is read as a boolean. The
  // fallback below is true, so a false result can only come from the setting.
  EXPECT_TRUE(w.settings().set_from_text("hasCloud=false"));
  EXPECT_FALSE(w.settings().get_bool("hasCloud", true));
  EXPECT_TRUE(w.settings().set_from_text("name=Cat Spa"));
  EXPECT_EQ(w.settings().get_string("name"), "Cat Spa");
  EXPECT_FALSE(w.settings().set_from_text("novalue"));
  EXPECT_EQ(w.settings().get_int("missing", 9), 9);
}

TEST(RandomSource, BoundsAndRepeatability) {
  engine::Random a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    const int inc = a.range_inclusive(0, 3);
    const int exc = a.range(0, 3);
    const double r = a.real(1.0, 4.0);
    EXPECT_GE(inc, 0);
    EXPECT_LE(inc, 3);
    EXPECT_GE(exc, 0);
    EXPECT_LT(exc, 3);
    EXPECT_GE(r, 1.0);
    EXPECT_LE(r, 4.0);
    // b repeats the calls of a in the same order, so both generators have advanced equally when
    // they are compared after the loop. Leaving one out would break that comparison.
    b.range_inclusive(0, 3);
    b.range(0, 3);
    b.real(1.0, 4.0);
  }
  EXPECT_EQ(a.range_inclusive(0, 1000000), b.range_inclusive(0, 1000000));
  // An empty range returns its lower bound.
  EXPECT_EQ(a.range(5, 5), 5);
}

TEST(DeviceClock, VirtualClockMovesWithFramesAndJumps) {
  auto start = engine::DateTime::from_civil_or_min({2024, 3, 5, 23, 58, 0, 0});
  // The second argument is the offset from UTC in minutes: 540 is nine hours, so 23:58 local time
  // is 14:58 UTC.
  engine::World w({.device_clock = std::make_unique<engine::VirtualDeviceClock>(start, 9 * 60)});
  EXPECT_EQ(w.device_clock().local_now(), start);
  EXPECT_EQ(w.device_clock().utc_now(), start.add_seconds(-9 * 3600));
  // 120 s of frames carry the clock from 23:58 across midnight to 00:00 on the 6th.
  w.run_for(120, 0.5);
  auto c = w.device_clock().local_now().civil();
  EXPECT_EQ(c.day, 6);
  EXPECT_EQ(c.hour, 0);
  EXPECT_EQ(c.minute, 0);
  dynamic_cast<engine::VirtualDeviceClock&>(w.device_clock()).advance(3600);
  EXPECT_EQ(w.device_clock().local_now().civil().hour, 1);
}

TEST(DateTimeCalendar, CivilRoundTripAndRejects) {
  struct Case {
    engine::CivilTime c;
    bool ok;
  } cases[] = {
      {{1, 1, 1, 0, 0, 0, 0}, true},       {{2024, 2, 29, 12, 0, 0, 0}, true}, {{2023, 2, 29, 0, 0, 0, 0}, false},
      {{9999, 12, 31, 23, 59, 59, 999}, true}, {{2024, 13, 1, 0, 0, 0, 0}, false}, {{2024, 4, 31, 0, 0, 0, 0}, false},
      {{1970, 1, 1, 0, 0, 0, 0}, true},    {{2000, 3, 1, 24, 0, 0, 0}, false},
  };
  for (const auto& k : cases) {
    engine::DateTime t;
    ASSERT_EQ(engine::DateTime::from_civil(k.c, t), k.ok) << k.c.year << "-" << k.c.month << "-" << k.c.day;
    if (!k.ok) continue;
    auto back = t.civil();
    EXPECT_EQ(back.year, k.c.year);
    EXPECT_EQ(back.month, k.c.month);
    EXPECT_EQ(back.day, k.c.day);
    EXPECT_EQ(back.hour, k.c.hour);
    EXPECT_EQ(back.millisecond, k.c.millisecond);
  }
  EXPECT_EQ(engine::DateTime::from_civil_or_min({1970, 1, 1}).to_unix_seconds(), 0.0);
  EXPECT_EQ(engine::DateTime::from_civil_or_min({2024, 3, 5}).day_of_week(), 2);  // a Tuesday
  // Additions that would leave the supported range stop at its ends instead of overflowing, even
  // for a huge number of seconds.
  EXPECT_EQ(engine::DateTime::min().add_seconds(-5), engine::DateTime::min());
  EXPECT_EQ(engine::DateTime::max().add_seconds(1e300), engine::DateTime::max());
}

}  // namespace
