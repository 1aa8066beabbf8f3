// The start-up road through the headless driver: a first and a second start to the main scene.
#include <gtest/gtest.h>

#include "app/driver_support.h"

namespace {

using testsupport::quote;

// Both runs use the same user folder, so the second starts from what the first saved. The loop
// keeps that order: run 1 must see a fresh folder, run 2 a used one.
TEST(BootDriver, UntilMainRunsTheWholeRoadAndTheDumpShowsItsState) {
  testsupport::ScratchDir dir("boot-driver");
  const std::string user = quote(dir.file("user"));
  for (int run = 1; run <= 2; ++run) {
    auto r = testsupport::run_headless("--user-dir " + user + " --until Main --dump " + quote(dir.file("out.json")));
    // An assertion that stops the test, because both runs dump to the same out.json and a failed
    // second run could leave the first run's dump to be read.
    ASSERT_EQ(r.status, 0) << r.output;
    auto dump = testsupport::read_json(dir.file("out.json"));
    ASSERT_TRUE(dump.is_object()) << r.output;
    EXPECT_EQ(dump["scene"], "Main");
    const auto& boot = dump["boot"];
    EXPECT_EQ(boot["loadCount"], 35);
    // The one value that differs between the runs: 1 on the empty folder, 2 once a save exists.
    EXPECT_EQ(boot["LoadType"], run == 1 ? 1 : 2) << "run " << run;
    EXPECT_EQ(boot["login"]["logged_in"], true);
    // rfind with position 0 can match only at the start, so 0 means the name begins with "Guest_";
    // a name holding it further in gives npos.
    EXPECT_EQ(boot["login"]["userName"].get<std::string>().rfind("Guest_", 0), 0u);
    EXPECT_EQ(boot["prefs"]["LoginType"], 2);
    EXPECT_EQ(boot["prefs"]["GuestConnected"], 1);
    EXPECT_EQ(boot["prefs"]["HasShownGDPR"], 1);
    EXPECT_EQ(boot["prefs"]["Main"], "Main");
  }
}

TEST(BootDriver, OfflineDeviceStopsOnTheNoInternetPopup) {
  testsupport::ScratchDir dir("boot-offline");
  // Bounded by --seconds and not by --until Main, since this start is expected to stay on Loading.
  auto r = testsupport::run_headless("--user-dir " + quote(dir.file("user")) +
                                     " --set network_reachability=offline --seconds 3 --dump " + quote(dir.file("o.json")));
  ASSERT_EQ(r.status, 0) << r.output;
  auto dump = testsupport::read_json(dir.file("o.json"));
  EXPECT_EQ(dump["scene"], "Loading");
  EXPECT_EQ(dump["boot"]["popups"], nlohmann::json::array({"UI-Popup_NeedInternet"}));
  EXPECT_EQ(dump["boot"]["login"]["logged_in"], false);
}

TEST(BootDriver, WithoutAutoConsentTheScriptConfirmsTheConsentPopup) {
  testsupport::ScratchDir dir("boot-consent");
  // The first dump must come before the press, while the popup is still open; the last wait gives
  // the boot time to reach Main before the closing dump.
  dir.write("s.txt", "wait 1\ndump " + dir.file("mid.json") + "\nboot_press UI-Popup_GDPR/Btn_Confirm\nwait 3\n");
  auto r = testsupport::run_headless("--user-dir " + quote(dir.file("user")) + " --utc-offset +3:30 --no-auto-consent --script " +
                                     quote(dir.file("s.txt")) + " --dump " + quote(dir.file("end.json")));
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(testsupport::read_json(dir.file("mid.json"))["boot"]["popups"], nlohmann::json::array({"UI-Popup_GDPR"}));
  EXPECT_EQ(testsupport::read_json(dir.file("end.json"))["scene"], "Main");
}

}  // namespace
