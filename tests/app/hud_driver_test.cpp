// The HUD, the camera and the small popups through the headless driver on a 720 x 1280 screen:
// a swipe into the hair salon, the menu from its HUD button, a screenshot shared from the cache
// folder, the apples-missing text and the exit prompt on the back key.
#include <gtest/gtest.h>

#include <filesystem>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

// Two driver runs share one user folder: the first gets the tutorial done and quits, and the
// second starts from what that run left, plays the script and writes four dumps, which are read
// once it has ended.
TEST(HudDriver, SwipeMenuScreenshotAndExit) {
  ScratchDir dir("hud");
  const std::string user = " --user-dir " + quote(dir.file("user"));
  dir.write("first.txt", "tutorial-done\nwait 2\nquit\n");
  auto first = run_headless(user + " --until Main --script " + quote(dir.file("first.txt")));
  ASSERT_EQ(first.status, 0) << first.output;

  // The steps run in order in one process, so a dump shows what the steps before it left:
  // menu.json is taken with the menu open, and the menu is hidden again before the capture button
  // is pressed.
  dir.write("play.txt", "wait 2\nhide UI-Popup_Attendance\nswipe E\nwait 1\ndump " + dir.file("salon.json") +
                            "\npress HUD/Btn_Menu\ndump " + dir.file("menu.json") +
                            "\nhide UI-Popup_Menu\npress HUD/Btn_Capture\nwait 3\ndump " + dir.file("shared.json") +
                            "\nkey Escape\nwait 1\ndump " + dir.file("exit.json") + "\nquit\n");
  auto r = run_headless(user + " --screen 720x1280 --safe-area 40,20 --until Main --script " + quote(dir.file("play.txt")));
  ASSERT_EQ(r.status, 0) << r.output;

  auto salon = testsupport::read_json(dir.file("salon.json"));
  EXPECT_EQ(salon["camera"]["Room_Num"], 2);
  // The swipe takes the camera to negative x, where the right arrow, the way back, is the one
  // still on.
  EXPECT_DOUBLE_EQ(salon["camera"]["x"].get<double>(), -10.8);
  EXPECT_EQ(salon["camera"]["Left_Arrow"], false);
  EXPECT_EQ(salon["camera"]["Right_Arrow"], true);
  EXPECT_EQ(salon["camera"]["swipes_acted"], 1);

  auto menu = testsupport::read_json(dir.file("menu.json"));
  EXPECT_EQ(menu["menu"]["open"], true);
  EXPECT_EQ(menu["menu"]["Rank_Btn"]["interactable"], true);

  auto shared = testsupport::read_json(dir.file("shared.json"));
  const auto& share = shared["hud"]["last_share"];
  EXPECT_EQ(share["count"], 1);
  // The path is built from the folder given as --user-dir, so a picture saved elsewhere fails
  // here.
  EXPECT_EQ(share["file"], (std::filesystem::path(dir.file("user")) / "cache" / "shared img.png").string());
  EXPECT_TRUE(std::filesystem::exists(share["file"].get<std::string>()));
  // The picture has the full --screen size; the safe area of 40,20 takes nothing off it.
  EXPECT_EQ(share["width"], 720);
  EXPECT_EQ(share["height"], 1280);
  EXPECT_EQ(share["subject"], "Come and see my cat spa!");
  EXPECT_EQ(share["text"], "https://pawspa.example.com");
  EXPECT_EQ(shared["hud"]["CaptureCanvas"], false);
  EXPECT_EQ(shared["hud"]["block"]["visible"], false);

  auto exit = testsupport::read_json(dir.file("exit.json"));
  EXPECT_EQ(exit["menu"]["game_exit_open"], true);
}

TEST(HudDriver, BadScreenOptionsAreRefused) {
  // The cases are a missing height, a width of 0, letters for numbers, and one safe-area number
  // where the test above gives two.
  for (const char* bad : {"--screen 720", "--screen 0x100", "--screen axb", "--safe-area 10"}) {
    auto r = run_headless(std::string(bad) + " --seconds 0");
    EXPECT_EQ(r.status, 2) << bad << ": " << r.output;
  }
}

}  // namespace
