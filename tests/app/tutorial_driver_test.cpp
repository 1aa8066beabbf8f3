// The opening tutorial played through the headless driver from an empty user folder: the dialogue
// controls, the facility button and list, the promote button, swipes, the hire desk and windows,
// the skill board and detail, the guest, the pickup, the cushion and the instant rest, checking
// the chapter, the gate and the hole at each step; then the same walk cut by a restart at every
// chapter boundary and in the closing chapter's lines.
//
// Three things the walk cannot do by taps yet stand in for one driver line each: buying in the
// facility shop (the room's purchase and the shop's first-purchase step), the guest's payment (its
// pickup, the staff member freed) and the step of a guest leaving its table.
#include <gtest/gtest.h>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

const std::string kArgs = " --seed 3 --until Main";
const std::string kNext = "tutorial next\n";
std::string next(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += kNext;
  return s;
}

// The walk in chapter-sized pieces; each ends with its chapter done and the next one shown.
const std::string kChapter100 = "wait 2\ndump @100\n" + next(4) + "dump @100_step1\npress HUD/Btn_Facility\nwait 0.3\n" +
                                "dump @100_step2\npress UI-Popup_Facility/Tile_10100\nwait 0.6\ndump @100_step3\n"
                                "massage buy 0\nhide UI-Popup_Facility_Info_Massage\nhide UI-Popup_Facility\n"
                                "tutorial step Tutorial_Facility_Step4\nwait 0.2\n";
const std::string kChapter110 = next(3) + "dump @110_step1\n" + [] {
  std::string s;
  for (int i = 0; i < 10; ++i) s += "press HUD/Btn_Promote\n";
  return s;
}();
const std::string kChapter120 = "wait 20\ndump @120\n" + next(3) + "dump @120_step1\nswipe W\nwait 0.6\ndump @120_step2\n" +
                                "desk\nwait 0.8\ndump @120_step3\npress UI-Popup_Employee_Staff_Select/Panel/Btn_Massage\n"
                                "wait 0.3\ndump @120_result\npress UI-Popup_Employee_Staff_Result/Panel/Btn_Pick\nwait 0.3\n"
                                "dump @120_step4\n";
const std::string kChapter130 = "swipe E\nwait 0.6\ndump @130\n" + next(3) + "dump @130_step1\ntap MassageRoom/SkillBoard\n" +
                                "wait 0.3\npress UI-Popup_Massage_Skill/Skill_00\nwait 0.6\ndump @130_step3\n"
                                "press UI-Popup_Massage_Skill_Info/Btn_Learn\nwait 0.3\n";
const std::string kChapter140 =
    "dump @140\n" + next(3) + "dump @140_step1\ntap-guest 0\nwait 3\n" +
    "tutorial step Tutorial_Working_Step2\npress UI-Popup_Dictionary_Info_Guest/Panel/Btn_Close\n"
    "wait 0.3\ndrop apple 10100 0 10\nwait 1\ndump @140_step2\ntap 296 720\nwait 1.5\n";
const std::string kChapter160 = "dump @160\n" + next(3) + "swipe W\nwait 0.6\ndump @160_step2\npress HUD/Btn_Facility\n" +
                                "wait 0.3\npress UI-Popup_Facility/Tile_30100\nwait 0.6\ndump @160_step4\nrest buy 0\n"
                                "hide UI-Popup_Facility_Info_Restroom\nhide UI-Popup_Facility\n"
                                "tutorial step Tutorial_Rest_Step5\nwait 0.2\ndump @160_step5\n"
                                "staff_set massage 0 Staff_Massage_work=0 Staff_Massage_tired=1\ntap RestRoom/Cushion_01\n"
                                "wait 0.6\ndump @160_step6\n"
                                "press UI-Popup_Rest_Staff/Panel/Menu_Massage/panel_Massage_RestStaff/Template_Massage\nwait 0.5\n";
const std::string kChapter170 = "dump @170\n" + next(2) + "wait 0.6\ndump @170_step1\ntap RestRoom/Cushion_01\nwait 0.6\n" +
                                "dump @170_step2\npress UI-Popup_Staff_Massage_Detail/Panel/Field_Rest/Btn_Rest_Decrease\n"
                                "wait 0.3\n";
// The guide button pops in (2.5 s) before play starts.
const std::string kChapter150 = "dump @150\n" + next(3) + "wait 3.1\ndump @end\n";

struct Walk {
  ScratchDir dir{"tutorial"};
  std::string user = " --user-dir " + quote(dir.file("user"));
  // Runs one start of the game on the script (its "@name" dumps made into files).
  void run(const std::string& script) {
    std::string s = script;
    for (std::size_t at = s.find('@'); at != std::string::npos; at = s.find('@', at)) {
      const std::size_t end = s.find('\n', at);
      const std::string name = s.substr(at + 1, end - at - 1);
      s.replace(at, end - at, dir.file(name + ".json"));
      at += dir.file(name + ".json").size();
    }
    dir.write("s.txt", s + "quit\n");
    auto r = run_headless(user + kArgs + " --script " + quote(dir.file("s.txt")));
    ASSERT_EQ(r.status, 0) << r.output;
  }
  nlohmann::json dump(const std::string& name) { return testsupport::read_json(dir.file(name + ".json")); }
  nlohmann::json tutorial(const std::string& name) { return dump(name)["tutorial"]; }
};

// The one gate that is open (empty when none is).
std::string open_gate(const nlohmann::json& t) {
  std::string open;
  for (const auto& [name, on] : t["flags"].items())
    if (on.get<bool>()) open += name;
  return open;
}

void expect_end(Walk& w) {
  const auto end = w.dump("end");
  EXPECT_EQ(end["game_manager"]["isGameInitialize"], true);
  EXPECT_EQ(end["time_manager"]["D_Day"], 1);
  int accepted = 0;
  for (const auto& q : end["quests"]["daily"]["rows"]) accepted += q["accept"].get<int>();
  EXPECT_EQ(accepted, 5) << "the day's five quests";
  EXPECT_EQ(end["quests"]["achievements"]["rows"][0]["count"], 1) << "the first day played";
  EXPECT_EQ(end["reports"]["rows"][0]["get"], 1) << "the first report is complete";
  EXPECT_EQ(end["tutorial"]["done"]["150"], true);
  EXPECT_EQ(end["tutorial"]["TutorialFinish"], 1);
  EXPECT_EQ(end["tutorial"]["canvas"], false);
}

const std::vector<std::string> kFunnel = {"Tutorial3_BuyMat",         "Tutorial4_Promote",       "Tutorial5_FirstHire",
                                          "Tutorial6_BuyFirstOil",    "Tutorial7_FirstMassage",  "Tutorial8_FirstRecollect",
                                          "Tutorial9_BuyFirstCushion", "Tutorial10_CatRested (edited)"};

TEST(TutorialDriver, TheOpeningTutorialPlaysIntoNormalPlayStepByStep) {
  Walk w;
  w.run(kChapter100 + kChapter110 + kChapter120 + kChapter130 + kChapter140 + kChapter160 + kChapter170 + kChapter150);
  struct Step {
    const char* dump;
    int chapter;
    bool canvas;
    const char* gate;
    bool hole;
    double hole_x, hole_y;
  } steps[] = {
      {"100", 100, true, "", false, 0, 0},
      {"100_step1", 100, false, "Tutorial_Facility_Massage", true, -7, 10},
      {"100_step2", 100, false, "Tutorial_Facility_Massage", true, -165, 245},
      {"100_step3", 100, false, "Tutorial_Facility_Massage", true, 0, -280},
      {"110_step1", 110, false, "Tutorial_Promote", true, -7, 10},
      {"120", 120, true, "", false, -7, 10},
      {"120_step1", 120, false, "Tutorial_ScreenMove", true, -5, -40},
      {"120_step2", 120, false, "Tutorial_Employee_Staff", true, 165, 170},
      {"120_step3", 120, false, "", true, 235, 110},
      {"120_result", 120, false, "", false, 235, 110},
      {"120_step4", 120, false, "Tutorial_ScreenMove", true, 10, -40},
      {"130", 130, true, "", false, 10, -40},
      {"130_step1", 130, false, "Tutorial_MassageSkill", true, -105, 90},
      {"130_step3", 130, false, "", true, -84, -225},
      {"140", 140, true, "", false, -84, -225},
      {"140_step1", 140, false, "", true, -220, -145},
      {"140_step2", 140, false, "", true, -238, -195},
      {"160", 160, true, "", false, -238, -195},
      {"160_step2", 160, false, "Tutorial_BuyCushion", true, -7, 10},
      {"160_step4", 160, false, "Tutorial_BuyCushion", true, 0, -280},
      {"160_step5", 160, false, "", true, 107, -35},
      {"160_step6", 160, false, "", true, -120, 172},
      {"170", 170, true, "", false, -120, 172},
      {"170_step1", 170, false, "", true, 175, -105},
      {"170_step2", 170, false, "", true, 0, -380},
      {"150", 150, true, "", false, 0, -380},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.dump);
    const auto t = w.tutorial(s.dump);
    EXPECT_EQ(t["chapter"], s.chapter);
    EXPECT_EQ(t["canvas"], s.canvas);
    EXPECT_EQ(open_gate(t), s.gate);
    EXPECT_EQ(t["hole"]["shown"], s.hole);
    // A moving hole is read once its half-second move is over.
    EXPECT_NEAR(t["hole"]["position"][0].get<double>(), s.hole_x, 0.5);
    EXPECT_NEAR(t["hole"]["position"][1].get<double>(), s.hole_y, 0.5);
  }
  EXPECT_EQ(w.dump("120_result")["currencies"]["balances"]["churu"], w.dump("120_step3")["currencies"]["balances"]["churu"])
      << "the first hire is free";
  expect_end(w);
  std::vector<std::string> funnel;
  const auto events = w.tutorial("end")["events"];
  for (const auto& e : events) funnel.push_back(e);
  const std::vector<std::string> expected = {"Tutorial0_OpenApp", "Tutorial1_EnterGame (Login)", "Tutorial2_Welcome",
                                             "Tutorial3-1_NextTutorial", "Tutorial3-2_FocusMat",
                                             "Tutorial3-3_OpenFacility"};
  std::vector<std::string> all = expected;
  all.insert(all.end(), kFunnel.begin(), kFunnel.end());
  EXPECT_EQ(funnel, all);
}

// A restart after every chapter, and one in the closing chapter's lines: each start resumes where
// the player stopped and the walk reaches the same end; the start after that is plain play. The
// stood-in purchases are not saved, so each start buys the first table (and cushion) again, and
// the guest sent at start-up, finding no table, is sent again once the table is back.
TEST(TutorialDriver, ARestartAtEveryChapterBoundaryResumesTheWalk) {
  Walk w;
  w.run(kChapter100);
  w.run("wait 2\ndump @r110\n" + kChapter110);                 // rule 3: the promote chapter again
  w.run("wait 2\ndump @r120\nmassage buy 0\nguests-leave\nspawn-tutorial-guest\n" + kChapter120);                          // rule 3: the tutorial guest is sent again
  w.run("wait 2\nmassage buy 0\nguests-leave\nspawn-tutorial-guest\nwait 20\n" + kChapter130.substr(kChapter130.find("dump")));  // guest ready: 130
  w.run("wait 2\nmassage buy 0\nguests-leave\nspawn-tutorial-guest\nwait 20\n" + kChapter140);                             // guest ready: 140
  w.run("wait 2\n" + kChapter160);                              // rule 4: 160
  w.run("wait 2\nrest buy 0\n" + kChapter170 + "dump @150\n" + next(1));    // rule 4: 170, then a stop in 150's lines
  w.run("wait 5\ndump @end\n");                                 // rule 5: the guide line pops in, play starts
  w.run("wait 2\ndump @after\n");                               // rule 1: play
  EXPECT_EQ(w.tutorial("r110")["chapter"], 110);
  EXPECT_EQ(w.tutorial("r110")["canvas"], true);
  EXPECT_EQ(w.tutorial("r120")["canvas"], false) << "the guest walks to its table first";
  EXPECT_EQ(w.dump("r120")["spawning"]["records"][0]["guest"], "tutorial") << "rule 3 sends the tutorial guest again";
  EXPECT_EQ(w.tutorial("130")["chapter"], 130);
  EXPECT_EQ(w.tutorial("150")["chapter"], 150);
  expect_end(w);
  EXPECT_EQ(w.dump("end")["quest_lines"]["guide"]["button"], true) << "the guide button pops in";
  const auto after = w.dump("after");
  EXPECT_EQ(after["game_manager"]["isGameInitialize"], true);
  EXPECT_EQ(after["tutorial"]["canvas"], false);
  EXPECT_EQ(after["quest_lines"]["guide"]["button"], true) << "rule 1 shows the guide button at once";
  EXPECT_EQ(after["quest_lines"]["guide"]["current"], 100);
  EXPECT_EQ(after["quests"]["achievements"]["rows"][0]["count"], 1) << "the first day is not counted twice";
}

TEST(TutorialDriver, SkipAllFromTheFirstLineEndsTheTutorialAndBadCommandsAreRefused) {
  Walk w;
  w.run("wait 2\ntutorial skip-all\nwait 0.5\ndump @end\n");
  const auto end = w.dump("end");
  EXPECT_EQ(end["game_manager"]["isGameInitialize"], true);
  EXPECT_EQ(end["tutorial"]["TutorialFinish"], 1);
  for (const char* chapter : {"100", "110", "120", "130", "140", "150", "160", "170"})
    EXPECT_EQ(end["tutorial"]["done"][chapter], true) << chapter;
  for (const char* line : {"tutorial next", "tutorial step Tutorial_Nothing", "tutorial show 105", "tutorial fly"}) {
    w.dir.write("s.txt", std::string("wait 1\n") + line + "\nquit\n");
    auto r = run_headless(w.user + kArgs + " --script " + quote(w.dir.file("s.txt")));
    EXPECT_EQ(r.status, 2) << line << "\n" << r.output;
  }
}

}  // namespace
