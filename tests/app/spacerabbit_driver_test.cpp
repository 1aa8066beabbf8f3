// The space rabbit's visit through the headless driver: the UFO beams the rabbit down, a tap opens
// its story and the quiz offer; a first timeout offers one more try for an ad, a second sends the
// rabbit home unpaid, and the UFO comes back for it.
#include <gtest/gtest.h>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

// Names keep the dump's order, duplicates included. The dump must hold a "popups" array whose
// entries have a string name; a name of another type throws in the conversion.
std::vector<std::string> popup_names(const nlohmann::json& dump) {
  std::vector<std::string> names;
  for (const auto& p : dump["popups"]) names.push_back(p["name"]);
  return names;
}

// Compares whole names. A prefix match would not do, because UI-Popup_Special_SpaceRabbit is also
// the start of UI-Popup_Special_SpaceRabbitToAD, and the ad offer would then pass for the quiz
// offer.
bool shows(const nlohmann::json& dump, const char* name) {
  const auto names = popup_names(dump);
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(SpaceRabbitDriver, TwoTimeoutsEndTheVisitUnpaidAndTheUfoTakesTheRabbitBack) {
  ScratchDir dir("space-rabbit");
  const std::string user = " --user-dir " + quote(dir.file("user"));
  dir.write("first.txt", "tutorial-done\nwait 2\nquit\n");
  auto first = run_headless(user + " --until Main --script " + quote(dir.file("first.txt")));
  ASSERT_EQ(first.status, 0) << first.output;
  // Written once the first run has exited, so nothing that run saves can land on top of it before
  // the second run starts.
  dir.write("user/prefs.json", R"({"TutorialFinish": 1})");
  // The waits follow the quiz clock. After resume, wait 4 reaches the answer phase and wait 6 runs
  // it out, the first timeout. After the ad, one wait 10 spans the same 4 + 6 for the second
  // timeout, and wait 12 leaves time for the UFO. The look and paused dumps must stay on either
  // side of the paused wait 2, or comparing their counts proves nothing.
  dir.write("s.txt", "wait 2\nhide UI-Popup_Attendance\nspawn-special ufo\nwait 8\ndump " + dir.file("arrived.json") +
                         "\ntap Guests/Panel_Special/SpaceRabbit\nstory skip\nstory skip\ndump " + dir.file("offer.json") +
                         "\npress UI-Popup_Special_SpaceRabbit/Panel/Btn_Play\nframes 2\ndump " + dir.file("look.json") +
                         "\npause\nwait 2\ndump " + dir.file("paused.json") + "\nresume\nwait 4\ndump " +
                         dir.file("answer.json") + "\nwait 6\ndump " + dir.file("replay.json") +
                         "\nstory skip\ndump " + dir.file("toad.json") +
                         "\npress UI-Popup_Special_SpaceRabbitToAD/Panel/Btn_Ads\nframes 2\nad watched\nframes 2\ndump " +
                         dir.file("again.json") + "\nwait 10\nstory skip\ndump " + dir.file("lost.json") + "\nwait 12\ndump " +
                         dir.file("after.json") + "\nquit\n");
  auto r = run_headless(user + " --until Main --script " + quote(dir.file("s.txt")));
  ASSERT_EQ(r.status, 0) << r.output;

  auto arrived = testsupport::read_json(dir.file("arrived.json"));
  EXPECT_EQ(arrived["quiz"]["rabbit_on"], true) << arrived["quiz"];
  EXPECT_EQ(arrived["specials"]["SpecialGuest_Count"], 1);

  auto offer = testsupport::read_json(dir.file("offer.json"));
  EXPECT_TRUE(shows(offer, "UI-Popup_Special_SpaceRabbit")) << offer["popups"];

  auto look = testsupport::read_json(dir.file("look.json"))["quiz"];
  EXPECT_EQ(look["phase"], "look") << look;
  auto paused = testsupport::read_json(dir.file("paused.json"))["quiz"];
  EXPECT_NEAR(paused["count"].get<double>(), look["count"].get<double>(), 0.1) << paused;  // a pause holds the count

  auto answer = testsupport::read_json(dir.file("answer.json"))["quiz"];
  EXPECT_EQ(answer["phase"], "answer") << answer;
  EXPECT_EQ(answer["buttons"].size(), 3u);

  auto replay = testsupport::read_json(dir.file("replay.json"));
  // The first timeout is told by story list 5200, the same list the next test expects after a
  // wrong answer.
  EXPECT_EQ(replay["quiz"]["replay_game"], 1) << replay["quiz"];
  EXPECT_EQ(replay["story"]["list"], 5200) << replay["story"];

  auto toad = testsupport::read_json(dir.file("toad.json"));
  EXPECT_TRUE(shows(toad, "UI-Popup_Special_SpaceRabbitToAD")) << toad["popups"];
  auto again = testsupport::read_json(dir.file("again.json"));
  // The watched ad has to do both things: bring the quiz back up and close the offer that led to
  // it.
  EXPECT_EQ(again["quiz"]["shown"], true) << again["quiz"];
  EXPECT_FALSE(shows(again, "UI-Popup_Special_SpaceRabbitToAD"));

  auto lost = testsupport::read_json(dir.file("lost.json"));
  EXPECT_EQ(lost["quiz"]["shown"], false);
  auto after = testsupport::read_json(dir.file("after.json"));
  // The rabbit counted as one special guest on arrival, so the count has to fall back to 0 along
  // with both figures.
  EXPECT_EQ(after["quiz"]["rabbit_on"], false) << after["quiz"];
  EXPECT_EQ(after["quiz"]["ufo_on"], false);
  EXPECT_EQ(after["specials"]["SpecialGuest_Count"], 0);
}

// No seed is passed, so the test does not assume which answer is right. It always gives answer 1
// and works out the expected story from the dump made just before.
TEST(SpaceRabbitDriver, QuizAnswerPressesTheButtonBoundToTheAnswer) {
  ScratchDir dir("space-rabbit-answer");
  const std::string user = " --user-dir " + quote(dir.file("user"));
  dir.write("first.txt", "tutorial-done\nwait 2\nquit\n");
  ASSERT_EQ(run_headless(user + " --until Main --script " + quote(dir.file("first.txt"))).status, 0);
  dir.write("s.txt", "wait 2\nhide UI-Popup_Attendance\nspawn-special ufo\nwait 8\ntap Guests/Panel_Special/SpaceRabbit\nstory skip\nstory skip\n"
                     "press UI-Popup_Special_SpaceRabbit/Panel/Btn_Play\nwait 4\ndump " + dir.file("q.json") +
                     "\nquiz answer 1\ndump " + dir.file("a.json") + "\nquit\n");
  auto r = run_headless(user + " --until Main --script " + quote(dir.file("s.txt")));
  ASSERT_EQ(r.status, 0) << r.output;
  const int right = testsupport::read_json(dir.file("q.json"))["quiz"]["answer"];
  auto a = testsupport::read_json(dir.file("a.json"));
  EXPECT_EQ(a["quiz"]["shown"], false);
  // With answer 1 in q.json the story must be 5300; with any other value there, pressing 1 is
  // wrong and the story must be 5200.
  EXPECT_EQ(a["story"]["list"], right == 1 ? 5300 : 5200) << a["story"];
}

}  // namespace
