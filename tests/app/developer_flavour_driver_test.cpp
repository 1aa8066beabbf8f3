// The ordinary driver holds no developer tools: the pass phrase is an ordinary gift code, the
// options window has no developer button, and the developer menu and its commands are refused.
#include <gtest/gtest.h>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::read_json;
using testsupport::run_headless;
using testsupport::ScratchDir;

TEST(OrdinaryDriver, ThePassPhraseIsAGiftCodeAndThereIsNoDeveloperMenu) {
  ScratchDir dir("no-cheat");
  dir.write("play.txt", "tutorial-done\ncode dog!move@tub@rank!\nwait 1\nhide UI-Popup_Safe\noptions\ndump " +
                            dir.file("d.json") + "\nquit\n");
  auto r = run_headless("--user-dir " + quote(dir.file("user")) + " --until Main --script " + quote(dir.file("play.txt")));
  ASSERT_EQ(r.status, 0) << r.output;
  const auto d = read_json(dir.file("d.json"));
  EXPECT_EQ(d["options"]["popup"]["_cheat"], nullptr) << "no developer button at all";
  EXPECT_EQ(d.contains("cheat"), false);
  EXPECT_EQ(d["gift_codes"]["EditorMode"], 0);
  EXPECT_NE(d["gift_codes"]["last_form"].dump().find("dog%21move%40tub%40rank%21"), std::string::npos) << d["gift_codes"];
  struct Refusal {
    const char* script;
    const char* says;
  } refusals[] = {{"cheat open\nquit\n", "developer flavour"}, {"show UI-Popup_Cheat\nquit\n", "no popup named"}};
  for (const auto& c : refusals) {
    SCOPED_TRACE(c.script);
    dir.write("refused.txt", c.script);
    auto refused = run_headless("--user-dir " + quote(dir.file("user")) + " --until Main --script " + quote(dir.file("refused.txt")));
    EXPECT_EQ(refused.status, 2) << refused.output;
    EXPECT_NE(refused.output.find(c.says), std::string::npos) << refused.output;
  }
}

}  // namespace
