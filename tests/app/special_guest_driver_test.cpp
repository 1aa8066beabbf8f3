// The promoter's visit through the headless driver: it walks in and stands ready, its first story
// turns into its loop story, the offer comes up, the advertisement starts the promotion with the
// partner beside it, and after a minute both leave.
#include <gtest/gtest.h>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

const nlohmann::json& member(const nlohmann::json& dump, const char* name) {
  for (const auto& m : dump["specials"]["members"])
    if (m["name"] == name) return m;
  static const nlohmann::json none;
  return none;
}

TEST(SpecialGuestDriver, ThePromotersVisitFromDoorToPromotionAndOut) {
  ScratchDir dir("special-guests");
  const std::string user = " --user-dir " + quote(dir.file("user"));
  dir.write("first.txt", "tutorial-done\nwait 2\nquit\n");
  auto first = run_headless(user + " --until Main --script " + quote(dir.file("first.txt")));
  ASSERT_EQ(first.status, 0) << first.output;
  dir.write("user/prefs.json", R"({"TutorialFinish": 1})");
  dir.write("s.txt", "wait 2\nspawn-special HumanBird\nwait 5\ndump " + dir.file("ready.json") +
                         "\ntap Guests/Panel_Special/HumanBird\ndump " + dir.file("story.json") +
                         "\nstory next\nstory skip\ndump " + dir.file("loop.json") +
                         "\nstory skip\ndump " + dir.file("offer.json") + "\npress UI-Popup_Special_Humanbird/Panel/Btn_Ads\nframes 2\nad watched\nframes 2\ndump " +
                         dir.file("promotion.json") + "\nwait 70\ndump " + dir.file("after.json") +
                         "\nspawn-special Dragon\nquit\n");
  auto r = run_headless(user + " --until Main --script " + quote(dir.file("s.txt")));
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_NE(r.output.find("no special guest Dragon"), std::string::npos) << r.output;

  auto ready = testsupport::read_json(dir.file("ready.json"));
  const auto& bird = member(ready, "HumanBird");
  EXPECT_EQ(bird["on"], true) << bird;
  EXPECT_EQ(bird["tap_area"], true);
  EXPECT_EQ(bird["hint"], true);
  EXPECT_EQ(bird["mirrored"], true);
  EXPECT_EQ(bird["layer"], "Room_Main");
  EXPECT_EQ(ready["specials"]["SpecialGuest_Count"], 1);

  auto story = testsupport::read_json(dir.file("story.json"))["story"];
  EXPECT_EQ(story["shown"], true) << story;
  EXPECT_EQ(story["list"], 1000);
  EXPECT_EQ(story["page"], 0);
  EXPECT_FALSE(story["line"].get<std::string>().empty());

  auto loop = testsupport::read_json(dir.file("loop.json"))["story"];
  EXPECT_EQ(loop["shown"], true) << loop;  // the loop story follows the first one
  EXPECT_EQ(loop["list"], 1100);
  EXPECT_EQ(loop["page"], 0);

  auto offer = testsupport::read_json(dir.file("offer.json"));
  EXPECT_EQ(offer["story"]["shown"], false);
  ASSERT_EQ(offer["popups"].size(), 1u) << offer["popups"];
  EXPECT_EQ(offer["popups"][0]["name"], "UI-Popup_Special_Humanbird");
  EXPECT_EQ(member(offer, "HumanBird")["tap_area"], false);

  auto promotion = testsupport::read_json(dir.file("promotion.json"));
  const auto& running = promotion["specials"];
  EXPECT_EQ(running["isSpecial_Promote"], true) << running;
  EXPECT_EQ(running["partner_on"], true);
  EXPECT_EQ(member(promotion, "HumanBird")["hint"], false);
  for (const auto& popup : promotion["popups"]) EXPECT_NE(popup["name"], "UI-Popup_Special_Humanbird");

  auto after = testsupport::read_json(dir.file("after.json"));
  EXPECT_EQ(after["specials"]["isSpecial_Promote"], false) << after["specials"];
  EXPECT_EQ(after["specials"]["partner_on"], false);
  EXPECT_EQ(member(after, "HumanBird")["on"], false);
  EXPECT_EQ(after["specials"]["SpecialGuest_Count"], 0);
  EXPECT_GT(after["specials"]["HumanbirdCoolTime"].get<double>(), 100);
  EXPECT_GE(after["spawning"]["records_total"].get<int>(), 30);
}

}  // namespace
