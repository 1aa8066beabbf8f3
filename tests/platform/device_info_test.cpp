/*
 * Checks what the desktop port reports about its machine: the language, the install identifier,
 * the hardware facts and whether a network is up. The tests never depend on the real machine. They
 * write small files in the layout of /sys, /proc and /etc into temporary folders, point the
 * readers at these and compare the answers. Environment variables come from a map in the fixture,
 * and the clock is a virtual one owned by the world. Several tests change a file, variable or
 * setting between two questions to the same reader, so a reader that kept its first answer would
 * fail them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "engine/core/world.h"
#include "platform/desktop/desktop_device_info.h"
#include "platform/desktop/desktop_reachability.h"
#include "platform/install_id.h"

namespace {

namespace fs = std::filesystem;
using platform::SystemLanguage;

// A fresh install identifier in the name keeps folders apart, which matters because one test can
// hold several at once. The destructor deletes the whole tree.
struct TempDir {
  TempDir() {
    path = fs::temp_directory_path() / ("pawspa_dev_" + platform::make_install_id());
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
  // Creates the parent folders first, since an ofstream does not. Writing the same path again
  // replaces the old text, which is how tests change a fact midway.
  void write(const std::string& rel, const std::string& text) const {
    fs::create_directories((path / rel).parent_path());
    std::ofstream(path / rel) << text;
  }
  fs::path path;
};

// The codeset after "." and the modifier after "@" must not affect the result. For Chinese the
// region or script decides: CN, SG and Hans are simplified, TW, HK and Hant traditional, and a
// bare "zh" stays plain Chinese. Other means a real language without its own value, as with
// "nl_NL"; Unknown means that no language was given at all, as with "C", "POSIX" or an empty text.
TEST(SystemLanguage, LocaleTextsAndNames) {
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"ko_KR.UTF-8", SystemLanguage::Korean},
      {"en_US.UTF-8", SystemLanguage::English},
      {"fr_FR", SystemLanguage::French},
      {"fr", SystemLanguage::French},
      {"es_ES@euro", SystemLanguage::Spanish},
      {"de_DE.UTF-8", SystemLanguage::German},
      {"it_IT", SystemLanguage::Italian},
      {"ja_JP.UTF-8", SystemLanguage::Japanese},
      {"pt_BR.UTF-8", SystemLanguage::Portuguese},
      {"th_TH", SystemLanguage::Thai},
      {"ru_RU.UTF-8", SystemLanguage::Russian},
      {"vi_VN", SystemLanguage::Vietnamese},
      {"id_ID", SystemLanguage::Indonesian},
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh_SG", SystemLanguage::ChineseSimplified},
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh_HK", SystemLanguage::ChineseTraditional},
      {"zh-Hans", SystemLanguage::ChineseSimplified},
      {"zh-Hant-HK", SystemLanguage::ChineseTraditional},
      {"zh", SystemLanguage::Chinese},
      {"zh.UTF-8", SystemLanguage::Chinese},
      {"nl_NL", SystemLanguage::Other},
      {"C", SystemLanguage::Unknown},
      {"C.UTF-8", SystemLanguage::Unknown},
      {"POSIX", SystemLanguage::Unknown},
      {"", SystemLanguage::Unknown},
      {"French", SystemLanguage::French},
      {"ChineseTraditional", SystemLanguage::ChineseTraditional},
      {"!!", SystemLanguage::Unknown},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(platform::parse_system_language(text), want) << text;
  EXPECT_STREQ(platform::to_string(SystemLanguage::ChineseSimplified), "ChineseSimplified");
}

// The identifier is the player's online identity: a damaged file loads its backup (and is
// mended from it); only with neither readable is a new one made, and that is reported once.
TEST(InstallId, MadeOnceKeptAndRepairedFromItsBackup) {
  TempDir dir;
  engine::UserFolder folder(dir.path);
  engine::Log log;
  // Starts as true so that the check below proves the call itself clears the flag.
  bool remade = true;
  const std::string id = platform::load_or_create_install_id(&folder, log, &remade);
  EXPECT_TRUE(platform::is_install_id(id)) << id;
  EXPECT_FALSE(remade) << "a first start makes its identifier; nothing was lost";
  EXPECT_EQ(folder.read_text(platform::kInstallIdBackupFile).value_or(""), id + "\n");
  EXPECT_EQ(platform::load_or_create_install_id(&folder, log), id);

  struct Damage {
    const char* name;
    const char* file;
    const char* backup;  // null: left as it is
  };
  const Damage kept[] = {{"file damaged", "not an id", nullptr},
                         {"file truncated", "0123abcd-4567", nullptr},
                         {"file deleted", "", nullptr}};
  // Each round relies on the one before having mended the file, so the identifier must stay the
  // same through all three.
  for (const Damage& d : kept) {
    SCOPED_TRACE(d.name);
    // An empty text in the table stands for deleting the file, not for writing an empty one.
    if (*d.file)
      folder.write_text(platform::kInstallIdFile, d.file);
    else
      folder.remove(platform::kInstallIdFile);
    EXPECT_EQ(platform::load_or_create_install_id(&folder, log, &remade), id);
    EXPECT_FALSE(remade);
    EXPECT_EQ(folder.read_text(platform::kInstallIdFile).value_or(""), id + "\n") << "mended from the backup";
  }
  EXPECT_TRUE(log.contains("its backup was loaded"));

  // With both copies spoiled there is nothing to recover, so a different identifier has to appear
  // and the flag has to be raised.
  folder.write_text(platform::kInstallIdFile, "not an id");
  folder.write_text(platform::kInstallIdBackupFile, "nor this");
  const std::string fresh = platform::load_or_create_install_id(&folder, log, &remade);
  EXPECT_TRUE(platform::is_install_id(fresh));
  EXPECT_NE(fresh, id);
  EXPECT_TRUE(remade);
  EXPECT_TRUE(log.contains("damaged"));
  EXPECT_FALSE(log.contains(fresh));  // the identifier itself stays out of the log
  EXPECT_FALSE(log.contains(id));
  EXPECT_EQ(platform::load_or_create_install_id(&folder, log, &remade), fresh);
  EXPECT_FALSE(remade) << "told once";
}

// The refused samples are an empty text, one whose first hyphen is a digit though the length of 36
// is right, one with capital hex digits, and one whose last group has 11 digits instead of 12.
TEST(InstallId, RandomAndWellFormed) {
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) seen.insert(platform::make_install_id());
  EXPECT_EQ(seen.size(), 200u);
  for (const char* bad : {"", "0123abcd04567-89ef-0123-456789abcdef", "0123ABCD-4567-89ef-0123-456789abcdef",
                          "0123abcd-4567-89ef-0123-456789abcde"})
    EXPECT_FALSE(platform::is_install_id(bad)) << bad;
}

// Builds a world with a user folder of its own and a device clock 330 minutes ahead of UTC, and
// redirects the system roots into a second folder. The world is declared last and so destroyed
// first, before the folders it uses are deleted.
struct DesktopDeviceTest : ::testing::Test {
  DesktopDeviceTest() {
    engine::WorldOptions o;
    o.user_dir = user.path;
    o.device_clock = std::make_unique<engine::VirtualDeviceClock>(engine::DateTime(), 330);
    world = std::make_unique<engine::World>(std::move(o));
    paths.sys_root = sys.path / "sys";
    paths.proc_root = sys.path / "proc";
    paths.etc_root = sys.path / "etc";
    // Looks the name up in the map at the time of the call, so a test may change the variables
    // after the device object is built. A name not in the map counts as unset.
    paths.getenv = [this](const char* name) -> std::optional<std::string> {
      auto it = env.find(name);
      return it == env.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
  }
  TempDir user, sys;
  platform::DesktopPaths paths;
  std::map<std::string, std::string> env;
  std::unique_ptr<engine::World> world;
};

TEST_F(DesktopDeviceTest, ReadsTheMachinesFacts) {
  sys.write("sys/devices/virtual/dmi/id/sys_vendor", "ACME\n");
  sys.write("sys/devices/virtual/dmi/id/product_name", "Laptop 9\n");
  sys.write("proc/meminfo", "MemTotal:        8048576 kB\nMemFree: 1 kB\n");
  sys.write("etc/os-release", "NAME=\"Debian\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n");
  // The mains supply has no capacity file, so the level must come from the entry whose type is
  // Battery.
  sys.write("sys/class/power_supply/AC/type", "Mains\n");
  sys.write("sys/class/power_supply/BAT0/type", "Battery\n");
  sys.write("sys/class/power_supply/BAT0/capacity", "87\n");
  platform::DesktopDeviceInfo dev(*world, paths);
  EXPECT_EQ(dev.model(), "ACME Laptop 9");
  // 8048576 / 1024 is 7859.94, and the fraction is dropped rather than rounded up.
  EXPECT_EQ(dev.system_memory_mb(), 7859);  // 8048576 kB, whole megabytes
  // rfind with position 0 tests for a prefix; the text after the bracket is left open.
  EXPECT_EQ(dev.operating_system().rfind("Debian GNU/Linux 12 (bookworm) (", 0), 0u) << dev.operating_system();
  EXPECT_FLOAT_EQ(dev.battery_level(), 0.87f);
  EXPECT_EQ(dev.utc_offset_minutes(), 330);
  EXPECT_FALSE(dev.app_version().empty());
  const std::string id = dev.unique_identifier();
  EXPECT_TRUE(platform::is_install_id(id));
  EXPECT_EQ(platform::DesktopDeviceInfo(*world, paths).unique_identifier(), id);  // kept in the user folder
}

// An unreadable capacity gives -1, which cannot be mistaken for an empty battery at 0. The other
// facts have no source here at all, and the empty variable map leaves the language Unknown.
TEST_F(DesktopDeviceTest, MissingFactsHaveSafeValues) {
  sys.write("sys/class/power_supply/BAT0/type", "Battery\n");
  sys.write("sys/class/power_supply/BAT0/capacity", "garbage\n");
  platform::DesktopDeviceInfo dev(*world, paths);
  EXPECT_EQ(dev.model(), "Desktop");
  EXPECT_EQ(dev.system_memory_mb(), 0);
  EXPECT_FLOAT_EQ(dev.battery_level(), -1.0f);
  EXPECT_EQ(dev.system_language(), SystemLanguage::Unknown);
}

// The facts go into the support mail and records, which are JSON: odd bytes become U+FFFD.
TEST_F(DesktopDeviceTest, FactsThatAreNotUtf8BecomeReplacementCharacters) {
  // 0xFF can never occur in UTF-8, and 0xC3 and 0xE9 open sequences whose following bytes are not
  // there. Each bad byte turns into one U+FFFD, written EF BF BD below, and its neighbours
  // survive.
  sys.write("sys/devices/virtual/dmi/id/sys_vendor", "ACME\xFF\n");
  sys.write("sys/devices/virtual/dmi/id/product_name", "Laptop \xC3\n");
  sys.write("etc/os-release", "PRETTY_NAME=\"Deb\xE9ian\"\n");
  platform::DesktopDeviceInfo dev(*world, paths);
  EXPECT_EQ(dev.model(), "ACME\xEF\xBF\xBD Laptop \xEF\xBF\xBD");
  EXPECT_EQ(dev.operating_system().rfind("Deb\xEF\xBF\xBDian (", 0), 0u) << dev.operating_system();
}

// Each step adds a stronger source while the weaker ones stay set: LANG, then LC_MESSAGES, then
// LC_ALL, then the setting. The setting takes a language name as well as a locale text.
TEST_F(DesktopDeviceTest, LanguageFromLocaleEnvironmentWithSettingOverride) {
  platform::DesktopDeviceInfo dev(*world, paths);
  env["LANG"] = "de_DE.UTF-8";
  EXPECT_EQ(dev.system_language(), SystemLanguage::German);
  env["LC_MESSAGES"] = "ja_JP.UTF-8";
  EXPECT_EQ(dev.system_language(), SystemLanguage::Japanese);
  env["LC_ALL"] = "zh_TW.UTF-8";
  EXPECT_EQ(dev.system_language(), SystemLanguage::ChineseTraditional);
  world->settings().set(platform::DesktopDeviceInfo::kLanguageSettingKey, "French");
  EXPECT_EQ(dev.system_language(), SystemLanguage::French);
  world->settings().set(platform::DesktopDeviceInfo::kLanguageSettingKey, "ko_KR");
  EXPECT_EQ(dev.system_language(), SystemLanguage::Korean);
}

TEST(DesktopReachability, InterfacesAndForcingSetting) {
  TempDir sys;
  engine::Settings settings;
  platform::DesktopReachability r(settings, sys.path);
  EXPECT_FALSE(r.online());  // no interfaces at all
  sys.write("class/net/lo/operstate", "unknown\n");
  sys.write("class/net/lo/carrier", "1\n");
  sys.write("class/net/eth0/operstate", "down\n");
  EXPECT_FALSE(r.online());  // loopback does not count
  sys.write("class/net/eth0/operstate", "up\n");
  EXPECT_EQ(r.internet_reachability(), platform::NetworkReachability::ReachableViaLocalAreaNetwork);

  // Both forced values are tried against the opposite state of eth0: "offline" while it is up,
  // "online" while it is down. "auto" then hands the decision back to the interfaces.
  settings.set(platform::DesktopReachability::kSettingKey, "offline");
  EXPECT_FALSE(r.online());
  sys.write("class/net/eth0/operstate", "down\n");
  settings.set(platform::DesktopReachability::kSettingKey, "online");
  EXPECT_TRUE(r.online());
  settings.set(platform::DesktopReachability::kSettingKey, "auto");
  EXPECT_FALSE(r.online());
}

}  // namespace
