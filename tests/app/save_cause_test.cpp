// What the player is told when saving fails, by the cause the disk gives, through the driver on a
// played game: a full disk (a small memory file system, filled) says to free some space; a save
// folder that cannot be written (a read-only bind mount, or a folder the player's user may not
// write) says so; each at most once a minute while saves keep failing. And the installation's
// identifier: a damaged file loads its backup (the same backend player); with neither readable a
// new one is made and the player is told once.
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/played_game_fixture.h"

namespace {

namespace fs = std::filesystem;
using testsupport::quote;

// Eleven saves, ten seconds apart, then the dump: over 100 s of failing saves. The pause returns
// once the writer has done every save, so their results come with the frame after it, before
// the dump, however busy the machine.
std::string saving_script(const std::string& dump) {
  std::string s = "wait 2\nhide UI-Popup_Attendance\n";
  for (int i = 0; i < 11; ++i) s += "currency apple +1\nwait 10\n";
  return s + "pause\nresume\nwait 1\ndump " + dump + "\nquit\n";
}

struct Cause {
  const char* name;
  // The shell command that runs `driver` (the driver's command line) on the folder, or empty
  // when this machine cannot make the fault.
  std::function<std::string(const fs::path& user, const std::string& driver)> wrap;
  const char* cause;
  const char* toast;
};

void PrintTo(const Cause& c, std::ostream* os) { *os << c.name; }

bool can_mount() { return testsupport::run_command("unshare -m true").status == 0 && ::geteuid() == 0; }

// In a mount namespace of its own, so nothing outside the test sees the mount.
std::string in_mount_namespace(const std::string& setup, const std::string& driver) {
  return "unshare -m sh -c " + quote(setup + " && exec " + driver);
}

const std::vector<Cause> kCauses = {
    {"full_disk",
     [](const fs::path& user, const std::string& driver) {
       if (!can_mount()) return std::string();
       const std::string save = quote((user / "Save").string()), keep = quote((user / "Save.kept").string());
       return in_mount_namespace("mv " + save + " " + keep + " && mkdir " + save +
                                     " && mount -t tmpfs -o size=1m tmpfs " + save + " && cp -a " + keep + "/. " +
                                     save + " && (dd if=/dev/zero of=" + save + "/filler bs=4k 2>/dev/null; true)",
                                 driver);
     },
     "space", "Could not save, free some space."},
    {"read_only_mount",
     [](const fs::path& user, const std::string& driver) {
       if (!can_mount()) return std::string();
       const std::string save = quote((user / "Save").string());
       return in_mount_namespace("mount --bind " + save + " " + save + " && mount -o remount,bind,ro " + save, driver);
     },
     "read_only", "Could not save: the save folder cannot be written."},
    {"folder_not_writable",
     [](const fs::path& user, const std::string& driver) {
       if (::geteuid() != 0 || testsupport::run_command("command -v setpriv").status != 0) return std::string();
       // The player's own user (not root, which writes anywhere) and a save folder it may only read.
       const std::string u = quote(user.string());
       testsupport::run_command("chmod a+rx " + quote(user.parent_path().string()) + " && chown -R 65534:65534 " + u +
                                " && chmod 555 " + quote((user / "Save").string()));
       return "setpriv --reuid=65534 --regid=65534 --clear-groups " + driver;
     },
     "read_only", "Could not save: the save folder cannot be written."},
};

class SaveCause : public ::testing::TestWithParam<Cause> {};

TEST_P(SaveCause, TheToastTellsTheCauseAtMostOnceAMinute) {
  const Cause& c = GetParam();
  testsupport::ScratchDir dir(std::string("save-cause-") + c.name);
  const fs::path user = dir.path / "user";
  std::string error;
  ASSERT_TRUE(testsupport::PlayedGameFixture::copy_to(user, &error)) << error;
  const std::string dump = (user / "out.json").string();  // where the player's own user may write
  dir.write("s.txt", saving_script(dump));
  const std::string driver = std::string(PAWSPA_HEADLESS_BIN) + " --user-dir " + quote(user.string()) + " --clock " +
                             testsupport::kFixtureClock + " --until Main --script " + quote(dir.file("s.txt"));
  const std::string command = c.wrap(user, driver);
  if (command.empty()) GTEST_SKIP() << "this machine cannot make a " << c.name;
  const auto r = testsupport::run_command(command);
  testsupport::run_command("chmod -R u+w " + quote(user.string()));  // so the folder can be removed
  ASSERT_EQ(r.status, 0) << r.output;
  const auto d = testsupport::read_json(dump);
  EXPECT_EQ(d["boot"]["saves"]["failing"], true) << d["boot"]["saves"];
  EXPECT_EQ(d["boot"]["saves"]["cause"], c.cause) << d["boot"]["saves"];
  int told = 0;
  for (const auto& line : d["toast"]["sent"]) {
    EXPECT_NE(line, "Could not save.") << "a cause is known";
    told += line == c.toast;
  }
  EXPECT_GE(told, 1) << d["toast"];
  const double seconds = d["unscaled_time"];
  EXPECT_LE(told, 1 + static_cast<int>(seconds / 60)) << seconds << " s of failing saves: at most once a minute";
}

INSTANTIATE_TEST_SUITE_P(Disks, SaveCause, ::testing::ValuesIn(kCauses),
                         [](const ::testing::TestParamInfo<Cause>& info) { return std::string(info.param.name); });

// The installation's identifier is the player's backend account.
TEST(InstallIdDriver, ADamagedIdLoadsItsBackupAndOnlyALostOneIsToldOnce) {
  testsupport::ScratchDir dir("install-id");
  const fs::path user = dir.path / "user";
  std::string error;
  ASSERT_TRUE(testsupport::PlayedGameFixture::copy_to(user, &error)) << error;
  dir.write("s.txt", "wait 2\nquit\n");
  auto start = [&](const std::string& name) {
    const auto r = testsupport::run_headless("--user-dir " + quote(user.string()) + " --clock " +
                                             testsupport::kFixtureClock + " --until Main --script " +
                                             quote(dir.file("s.txt")) + " --dump " + quote(dir.file(name)));
    EXPECT_EQ(r.status, 0) << r.output;
    return testsupport::read_json(dir.file(name));
  };
  const std::string told = "This device's player id could not be read; a new one was made.";
  auto times_told = [&](const nlohmann::json& d) {
    int n = 0;
    for (const auto& line : d["toast"]["sent"]) n += line == told;
    return n;
  };
  const auto first = start("first.json");
  const std::string player = first["boot"]["login"]["backendId"];
  ASSERT_FALSE(player.empty());

  std::ofstream(user / "install_id", std::ios::trunc) << "damaged";
  const auto kept = start("kept.json");
  EXPECT_EQ(kept["boot"]["login"]["backendId"], player) << "the backup holds the same identifier";
  EXPECT_EQ(times_told(kept), 0);

  std::ofstream(user / "install_id", std::ios::trunc) << "damaged";
  std::ofstream(user / "install_id.bak", std::ios::trunc) << "damaged too";
  const auto lost = start("lost.json");
  EXPECT_NE(lost["boot"]["login"]["backendId"], player);
  EXPECT_EQ(times_told(lost), 1);
  const auto after = start("after.json");
  EXPECT_EQ(after["boot"]["login"]["backendId"], lost["boot"]["login"]["backendId"]);
  EXPECT_EQ(times_told(after), 0) << "told once";
}

}  // namespace
