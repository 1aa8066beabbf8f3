// The promoter's visit through the headless driver: it walks in and stands ready, its first story
// turns into its loop story, the offer comes up, the advertisement starts the promotion with the
// partner beside it, and after a minute both leave.
#include <gtest/gtest.h>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

// Returns a reference into the dump, so the dump must outlive the result; callers that pass a
// temporary have to copy. The first member with the name wins.
const nlohmann::json& member(const nlohmann::json& dump, const char* name) {
  for (const auto& m : dump["specials"]["members"])
    if (m["name"] == name) return m;
  // Static, so the reference stays valid after the return. An absent guest gives a null value, and
  // looking up a key in a const null throws, which fails the test instead of passing unnoticed.
  static const nlohmann::json none;
  return none;
}

// A spa past its tutorial, whose ads can show.
void tutorial_done(ScratchDir& dir, const std::string& user) {
  // The ASSERT below returns from this helper only, not from the test that called it. Callers
  // therefore wrap the call in ASSERT_NO_FATAL_FAILURE, without which they would go on with no
  // finished tutorial.
  dir.write("first.txt", "tutorial-done\nwait 2\nquit\n");
  auto first = run_headless(user + " --until Main --script " + quote(dir.file("first.txt")));
  ASSERT_EQ(first.status, 0) << first.output;
  dir.write("user/prefs.json", R"({"TutorialFinish": 1})");
}

TEST(SpecialGuestDriver, ThePromotersVisitFromDoorToPromotionAndOut) {
  ScratchDir dir("special-guests");
  const std::string user = " --user-dir " + quote(dir.file("user"));
  ASSERT_NO_FATAL_FAILURE(tutorial_done(dir, user));
  // Each dump freezes one stage of the visit. The first story is left with next and skip, the loop
  // story with a second skip, and only then is the offer there to press. Wait 70 outlasts the
  // promotion's minute with some seconds for the pair to leave. The unknown guest Dragon comes
  // last on purpose, since its error must not cost any of the dumps before it.
  dir.write("s.txt", "wait 2\nhide UI-Popup_Attendance\nspawn-special HumanBird\nwait 5\ndump " + dir.file("ready.json") +
                         "\ntap Guests/Panel_Special/HumanBird\ndump " + dir.file("story.json") +
                         "\nstory next\nstory skip\ndump " + dir.file("loop.json") +
                         "\nstory skip\ndump " + dir.file("offer.json") + "\npress UI-Popup_Special_Humanbird/Panel/Btn_Ads\nframes 2\nad watched\nframes 2\ndump " +
                         dir.file("promotion.json") + "\nwait 70\ndump " + dir.file("after.json") +
                         "\nspawn-special Dragon\nquit\n");
  auto r = run_headless(user + " --until Main --script " + quote(dir.file("s.txt")));
  // Status 2 is the expected end here: the Dragon line is refused, and the message must name the
  // guest. The dumps checked below were written before that line.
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

  // Takes a copy of the story part alone, so it does not depend on the dump it came from.
  auto story = testsupport::read_json(dir.file("story.json"))["story"];
  EXPECT_EQ(story["shown"], true) << story;
  EXPECT_EQ(story["list"], 1000);
  EXPECT_EQ(story["page"], 0);
  EXPECT_FALSE(story["line"].get<std::string>().empty());

  auto loop = testsupport::read_json(dir.file("loop.json"))["story"];
  EXPECT_EQ(loop["shown"], true) << loop;  // the loop story follows the first one
  // List 1100 at page 0 shows that skipping list 1000 opened the next story from its start and did
  // not just close the window.
  EXPECT_EQ(loop["list"], 1100);
  EXPECT_EQ(loop["page"], 0);

  auto offer = testsupport::read_json(dir.file("offer.json"));
  EXPECT_EQ(offer["story"]["shown"], false);
  // Exactly one popup may be open, which also proves that the attendance popup hidden at the start
  // of the script has not come back. The size is asserted before entry 0 is read.
  ASSERT_EQ(offer["popups"].size(), 1u) << offer["popups"];
  EXPECT_EQ(offer["popups"][0]["name"], "UI-Popup_Special_Humanbird");
  // While the offer is up the bird takes no taps, so its story cannot be started again behind the
  // popup.
  EXPECT_EQ(member(offer, "HumanBird")["tap_area"], false);

  auto promotion = testsupport::read_json(dir.file("promotion.json"));
  const auto& running = promotion["specials"];
  EXPECT_EQ(running["isSpecial_Promote"], true) << running;
  EXPECT_EQ(running["partner_on"], true);
  EXPECT_EQ(member(promotion, "HumanBird")["hint"], false);
  // Only the offer must be gone. Other popups may be open by now, so the list is searched and not
  // expected to be empty.
  for (const auto& popup : promotion["popups"]) EXPECT_NE(popup["name"], "UI-Popup_Special_Humanbird");

  auto after = testsupport::read_json(dir.file("after.json"));
  EXPECT_EQ(after["specials"]["isSpecial_Promote"], false) << after["specials"];
  EXPECT_EQ(after["specials"]["partner_on"], false);
  EXPECT_EQ(member(after, "HumanBird")["on"], false);
  EXPECT_EQ(after["specials"]["SpecialGuest_Count"], 0);
  EXPECT_GT(after["specials"]["HumanbirdCoolTime"].get<double>(), 100);
  // A lower bound and not an exact number, as the run passes no seed.
  EXPECT_GE(after["spawning"]["records_total"].get<int>(), 30);
}

// One script takes several guests through their visits in turn, on the same spa, so later steps
// depend on what earlier ones left behind. A new step belongs where it does not disturb the tap
// counts or popups of the next.
TEST(SpecialGuestDriver, TheTableGuestsTheEmperorAndTheCricketThroughTheDriver) {
  ScratchDir dir("table-guests");
  const std::string user = " --user-dir " + quote(dir.file("user"));
  ASSERT_NO_FATAL_FAILURE(tutorial_done(dir, user));
  // The tables are bought before the guests are called in. Giraffe and Hotdog each get 20 taps in
  // two parts, 12 + 8 and 5 + 15, with a dump between the parts to catch the count halfway. The
  // popups hidden along the way would otherwise be open when the next tap or press comes.
  dir.write("s.txt", "wait 2\nhide UI-Popup_Attendance\nmassage buy 0\nmassage buy 1\nmassage buy 2\nspawn-special Giraffe\nspawn-special Hotdog\nwait 15\ndump " +
                         dir.file("asleep.json") + "\ntap-special Giraffe 12\ntap-special Hotdog 5\ndump " +
                         dir.file("tapped.json") + "\ntap-special Giraffe 8\ndump " + dir.file("chased.json") +
                         "\nstory skip\ndump " + dir.file("left.json") +
                         "\ntap-special Hotdog 15\nstory skip\ndump " + dir.file("hotdog.json") +
                         "\nspawn-special Polibear\nwait 10\n"
                         "hide UI-Popup_Report_Result\n"  // the report of the guest the hotdog sent away
                         "tap-special Polibear\nstory skip\nstory skip\n"
                         "press UI-Popup_Special_Polibear/Panel/Btn_Ads\nframes 2\nad watched\nframes 2\ndump " +
                         dir.file("hired.json") + "\nspawn-special Cricket\nspawn-special EmperorNyang\nwait 12\n"
                         "hide UI-Popup_Dictionary_Info_Special\ntap-special Cricket\nstory skip\n"
                         "hide UI-Popup_Dictionary_Info_Special\ntap-special Cricket\ndump " + dir.file("night.json") +
                         "\ntap-special EmperorNyang\nstory skip\nwait 1\ndump " + dir.file("emperor.json") +
                         "\nquit\n");
  // Unlike the promoter's test, this script must run through to quit, so a single refused line
  // fails the test here.
  auto r = run_headless(user + " --until Main --script " + quote(dir.file("s.txt")));
  ASSERT_EQ(r.status, 0) << r.output;

  auto asleep = testsupport::read_json(dir.file("asleep.json"));
  const auto& giraffe = member(asleep, "Giraffe");
  EXPECT_TRUE(giraffe["table"].is_number()) << giraffe;
  EXPECT_EQ(giraffe["asleep"], true);
  EXPECT_EQ(giraffe["tap_area"], true);
  EXPECT_EQ(member(asleep, "Hotdog")["isActive"], true);
  EXPECT_EQ(asleep["specials"]["SpecialGuest_Count"], 2);

  auto tapped = testsupport::read_json(dir.file("tapped.json"));
  EXPECT_EQ(member(tapped, "Giraffe")["Tap_Count"], 12);
  // The bar is the share of the 20 taps needed: 12 / 20 = 0.6.
  EXPECT_DOUBLE_EQ(member(tapped, "Giraffe")["bar"].get<double>(), 0.6);
  EXPECT_EQ(member(tapped, "Giraffe")["bar_shown"], true);
  EXPECT_EQ(member(tapped, "Hotdog")["Tap_Count"], 5);

  auto chased = testsupport::read_json(dir.file("chased.json"));
  // The last 8 taps bring the count to 20, and that alone opens story 4000.
  EXPECT_EQ(chased["story"]["list"], 4000) << chased["story"];
  EXPECT_EQ(member(chased, "Giraffe")["table"], giraffe["table"]);  // held until its story ends
  auto left = testsupport::read_json(dir.file("left.json"));
  EXPECT_EQ(member(left, "Giraffe")["in_room"], false);
  // The table is given up only after the story has been skipped; it then reads as null, not as a
  // number.
  EXPECT_EQ(member(left, "Giraffe")["table"], nullptr);

  // A copy is needed: member returns a reference into the dump passed to it, and this dump has no
  // name to keep it alive beyond the statement.
  auto hotdog = member(testsupport::read_json(dir.file("hotdog.json")), "Hotdog");
  // 5 + 15 taps. The count still reads 20 after the guest has left the room, so leaving does not
  // reset it.
  EXPECT_EQ(hotdog["Tap_Count"], 20) << hotdog;
  EXPECT_EQ(hotdog["isActive"], false);
  EXPECT_EQ(hotdog["in_room"], false);

  auto hired = testsupport::read_json(dir.file("hired.json"));
  EXPECT_EQ(member(hired, "Polibear")["isActive"], true) << member(hired, "Polibear");
  EXPECT_EQ(hired["specials"]["isSpecial_Polibear"], true);

  auto night = testsupport::read_json(dir.file("night.json"))["specials"]["night"];
  // Dumped right after the Cricket's second tap. The overlay and the spotlight are on while
  // isNight stays false, so this darkness is separate from the game's own night flag, and code
  // that tests isNight will not see it.
  EXPECT_EQ(night["overlay"], true) << night;
  EXPECT_EQ(night["spotlight"], true);
  EXPECT_EQ(night["isNight"], false);

  auto emperor = testsupport::read_json(dir.file("emperor.json"));
  EXPECT_EQ(member(emperor, "EmperorNyang")["isActive"], true) << member(emperor, "EmperorNyang");
  // Read one second after the story was skipped. The bound is strict, so a time still standing at
  // exactly 20 fails.
  EXPECT_LT(member(emperor, "EmperorNyang")["ActiveTime"].get<double>(), 20);
}

}  // namespace
