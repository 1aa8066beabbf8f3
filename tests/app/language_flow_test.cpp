#include <gtest/gtest.h>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

// The whole road with a French device: the options file takes French at the first start, a
// language switch is stored and survives a restart, and the texts follow it.
TEST(LanguageFlow, DeviceLanguageThenSwitchSurvivesARestart) {
  ScratchDir dir("language-flow");
  const std::string user = " --user-dir " + quote(dir.file("user"));
  auto r = run_headless(user + " --set system_language=fr_FR --until Main --dump " + quote(dir.file("first.json")));
  ASSERT_EQ(r.status, 0) << r.output;
  auto first = testsupport::read_json(dir.file("first.json"));
  EXPECT_EQ(first["options"]["Option_Language"], 3);
  EXPECT_EQ(first["options"]["font"], "TMP_Fonts/Mali-Regular SDF");

  dir.write("switch.txt", "language 8\ntext HUD_Staff\n");
  r = run_headless(user + " --set system_language=fr_FR --until Main --script " + quote(dir.file("switch.txt")));
  ASSERT_EQ(r.status, 0) << r.output;

  r = run_headless(user + " --set system_language=fr_FR --until Main --dump " + quote(dir.file("again.json")));
  ASSERT_EQ(r.status, 0) << r.output;
  auto again = testsupport::read_json(dir.file("again.json"));
  EXPECT_EQ(again["options"]["Option_Language"], 8);
  EXPECT_EQ(again["options"]["font"], "TMP_Fonts/MPLUS1p-Regular_JP SDF");
  // Under the driver's virtual clock the network time comes from the driver's own time server.
  EXPECT_EQ(again["server_time"]["isInitialized"], true);
}

TEST(LanguageFlow, BadLanguageCommandIsAnError) {
  ScratchDir dir("language-bad");
  dir.write("bad.txt", "language seven\n");
  auto r = run_headless("--user-dir " + quote(dir.file("user")) + " --until Main --script " + quote(dir.file("bad.txt")));
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_NE(r.output.find("not a language id"), std::string::npos) << r.output;
}

}  // namespace
