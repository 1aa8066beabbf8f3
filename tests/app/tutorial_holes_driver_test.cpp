// The opening tutorial played as a new player plays it on a 720 x 1280 screen: taps only at the
// centres of the holes the steps lay out (the dialogue moved on by its next control, the three
// room swipes, and the two presses on windows that show no hole: the hire result's pick and the
// new guest's card). Each tap moves the walk on; 24 taps outside the hole (around it and over
// the whole screen) and a long idle change nothing; the walk ends in normal play.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

constexpr double kW = 720, kH = 1280;

// A hole on the overlay: anchors, pivot, size and place in its units (one pixel each here).
struct Hole {
  double ax, ay, px, py, w, h, x, y;
  double left() const { return ax * kW + x - px * w; }
  double bottom() const { return ay * kH + y - py * h; }
  double cx() const { return left() + w / 2; }
  double cy() const { return bottom() + h / 2; }
};

struct Box {
  double x, y, w, h;
};
bool overlap(const Box& a, const Box& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string at(double x, double y) { return std::to_string(std::lround(x)) + " " + std::to_string(std::lround(y)); }

// 24 taps outside the hole: just outside each side and corner, then a grid over the whole
// screen, then a long idle.
constexpr int kOutsideTaps = 24;
std::string taps_outside(const Hole& h) {
  constexpr double kOut = 10;
  std::vector<std::array<double, 2>> points{{h.left() - kOut, h.cy()},
                                            {h.left() + h.w + kOut, h.cy()},
                                            {h.cx(), h.bottom() - kOut},
                                            {h.cx(), h.bottom() + h.h + kOut},
                                            {h.left() - kOut, h.bottom() - kOut},
                                            {h.left() + h.w + kOut, h.bottom() - kOut},
                                            {h.left() - kOut, h.bottom() + h.h + kOut},
                                            {h.left() + h.w + kOut, h.bottom() + h.h + kOut}};
  for (int j = 0; j < 6; ++j)
    for (int i = 0; i < 5; ++i) points.push_back({40 + i * 160.0, 60 + j * 232.0});
  const auto in_hole = [&](double x, double y) {
    return x > h.left() - kOut / 2 && x < h.left() + h.w + kOut / 2 && y > h.bottom() - kOut / 2 &&
           y < h.bottom() + h.h + kOut / 2;
  };
  std::string s;
  int made = 0;
  for (const auto& p : points)
    if (made < kOutsideTaps && p[0] >= 0 && p[0] < kW && p[1] >= 0 && p[1] < kH && !in_hole(p[0], p[1])) {
      s += "tap " + at(p[0], p[1]) + "\n";
      ++made;
    }
  EXPECT_EQ(made, kOutsideTaps);
  return s + "wait 10\n";
}

std::string next(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "tutorial next\nwait 0.1\n";
  return s;
}

struct Step {
  const char* name;  // the step whose hole is shown
  Hole hole;
  const char* act;  // "tap" (its centre) or a driver line
};

// The holes of the opening chapters, from the steps' numbers.
const Hole kFacilityButton{0, 0, 0, 0, 155, 200, -7, 10};
const Hole kTile{0.5, 0.5, 0.5, 0.5, 170, 170, -165, 245};
const Hole kBuy{0.5, 0.5, 0.5, 0.5, 160, 90, 0, -280};

struct Walk {
  ScratchDir dir{"tutorial-holes"};
  std::string script;
  std::vector<std::string> steps;

  void dump(const std::string& name) { script += "dump " + dir.file(name + ".json") + "\n"; }
  // One step: its state, taps outside that change nothing, then its own action.
  void step(const Step& s) {
    steps.push_back(s.name);
    dump(std::string(s.name) + "_before");
    script += taps_outside(s.hole);
    dump(std::string(s.name) + "_idle");
    if (std::string(s.act) == "tap")
      script += "tap " + at(s.hole.cx(), s.hole.cy()) + "\n";
    else
      script += std::string(s.act) + "\n";
    script += "wait 0.8\n";
  }
  nlohmann::json read(const std::string& name) { return testsupport::read_json(dir.file(name + ".json")); }
};

TEST(TutorialHoles, ANewPlayerTappingWhereTheHandPointsReachesNormalPlay) {
  Walk w;
  w.script = "wait 2\n" + next(4);
  w.step({"Tutorial_Facility_Step1", kFacilityButton, "tap"});
  w.step({"Tutorial_Facility_Step2", kTile, "tap"});
  w.step({"Tutorial_Facility_Step3", kBuy, "tap"});
  w.script += next(3);
  w.step({"Tutorial_Promote_Step1", {1, 0, 1, 0, 155, 200, -7, 10}, "tap"});
  for (int i = 1; i < 10; ++i) w.script += "tap " + at(kW - 7 - 77.5, 110) + "\n";
  w.script += "wait 20\n" + next(3);
  w.step({"Tutorial_Employee_Step1", {1, 0.5, 1, 0, 85, 80, -5, -40}, "swipe W"});
  w.step({"Tutorial_Employee_Step2", {0.5, 0.5, 1, 0, 300, 240, 165, 170}, "tap"});
  w.step({"Tutorial_Employee_Step3", {0.5, 0.5, 1, 0, 470, 140, 235, 110}, "tap"});
  w.script += "tap UI-Popup_Employee_Staff_Result/Panel/Btn_Pick\nwait 0.5\n";
  w.step({"Tutorial_Employee_Step4", {0, 0.5, 0, 0, 80, 80, 10, -40}, "swipe E"});
  w.script += next(3);
  w.step({"Tutorial_Skill_Step1", {0.5, 0.5, 0, 0, 130, 160, -105, 90}, "tap"});
  w.step({"Tutorial_Skill_Step2", {0.5, 0.5, 0, 0, 165, 165, -248, 178}, "tap"});
  w.step({"Tutorial_Skill_Step3", {0.5, 0.5, 0, 0, 165, 85, -84, -225}, "tap"});
  w.script += next(3);
  w.step({"Tutorial_Working_Step1", {0.5, 0.5, 0, 0, 170, 170, -220, -145}, "tap"});
  w.script += "wait 3\ntap UI-Popup_Dictionary_Info_Guest/Panel/Btn_Close\nwait 1\n";
  w.step({"Tutorial_Working_Step2", {0.5, 0.5, 0, 0, 150, 70, -238, -195}, "tap"});
  w.script += "wait 1.5\n" + next(3);
  w.step({"Tutorial_Rest_Step1", {1, 0.5, 1, 0, 85, 80, -5, -40}, "swipe W"});
  w.step({"Tutorial_Rest_Step2", kFacilityButton, "tap"});
  w.step({"Tutorial_Rest_Step3", kTile, "tap"});
  w.step({"Tutorial_Rest_Step4", kBuy, "tap"});
  w.step({"Tutorial_Rest_Step5", {0.5, 0.5, 0.5, 0.5, 140, 140, 107, -35}, "tap"});
  w.step({"Tutorial_Rest_Step6", {0.5, 0.5, 0.5, 0.5, 250, 280, -120, 172}, "tap"});
  w.script += next(2) + "wait 0.6\n";
  w.step({"Tutorial_Rest_Instant_Step1", {0.5, 0.5, 1, 0, 130, 160, 175, -105}, "tap"});
  w.step({"Tutorial_Rest_Instant_Step2", {0.5, 0.5, 0.5, 0.5, 520, 300, 0, -380}, "tap"});
  w.script += next(3) + "wait 3.1\n";
  w.dump("end");
  w.dir.write("walk.txt", w.script + "quit\n");
  const auto r = run_headless("--user-dir " + quote(w.dir.file("user")) +
                              " --seed 3 --screen 720x1280 --until Main --script " + quote(w.dir.file("walk.txt")));
  ASSERT_EQ(r.status, 0) << r.output;

  for (std::size_t k = 0; k < w.steps.size(); ++k) {
    const std::string& name = w.steps[k];
    SCOPED_TRACE(name);
    const auto before = w.read(name + "_before");
    const auto idle = w.read(name + "_idle");
    EXPECT_EQ(before["tutorial"]["last_step"], name) << "the step before it moved the walk on to this one";
    EXPECT_EQ(before["tutorial"]["hole"]["shown"], true);
    // Nothing outside the hole acted: the same step, gates, windows and balances.
    EXPECT_EQ(idle["tutorial"]["last_step"], before["tutorial"]["last_step"]);
    EXPECT_EQ(idle["tutorial"]["flags"], before["tutorial"]["flags"]);
    EXPECT_EQ(idle["tutorial"]["done"], before["tutorial"]["done"]);
    EXPECT_EQ(idle["currencies"]["balances"], before["currencies"]["balances"]);
    std::vector<std::string> shown_before, shown_idle;
    for (const auto& p : before["popups"]) shown_before.push_back(p["name"]);
    for (const auto& p : idle["popups"]) shown_idle.push_back(p["name"]);
    EXPECT_EQ(shown_idle, shown_before);
    // The hole on screen holds the control it points at, and the control the hole's centre.
    const auto& hole = idle["tutorial"]["hole"]["screen"];
    const auto& control = idle["tutorial"]["control"]["rect"];
    ASSERT_TRUE(hole.is_array() && control.is_array()) << idle["tutorial"].dump();
    const double hx = hole[0].get<double>() + hole[2].get<double>() / 2,
                 hy = hole[1].get<double>() + hole[3].get<double>() / 2;
    const double cx = control[0].get<double>() + control[2].get<double>() / 2,
                 cy = control[1].get<double>() + control[3].get<double>() / 2;
    EXPECT_TRUE(hx >= control[0].get<double>() && hx <= control[0].get<double>() + control[2].get<double>() &&
                hy >= control[1].get<double>() && hy <= control[1].get<double>() + control[3].get<double>())
        << idle["tutorial"]["control"].dump() << " " << hole.dump();
    EXPECT_TRUE(cx >= hole[0].get<double>() && cx <= hole[0].get<double>() + hole[2].get<double>() &&
                cy >= hole[1].get<double>() && cy <= hole[1].get<double>() + hole[3].get<double>())
        << idle["tutorial"]["control"].dump() << " " << hole.dump();
    // The send-to-rest entry, smaller than its hole, lies wholly inside it.
    if (name == "Tutorial_Rest_Step6") {
      const Box c{control[0].get<double>(), control[1].get<double>(), control[2].get<double>(),
                  control[3].get<double>()};
      const Box o{hole[0].get<double>(), hole[1].get<double>(), hole[2].get<double>(), hole[3].get<double>()};
      EXPECT_TRUE(c.x >= o.x && c.y >= o.y && c.x + c.w <= o.x + o.w && c.y + c.h <= o.y + o.h)
          << idle["tutorial"]["control"].dump() << " " << hole.dump();
    }
  }
  // The hand leaves the control's labels and the currency bar (160 of the HUD's 1080 units from
  // the top) readable.
  const double bar = kH - 160 * kW / 1080;
  for (const auto& name : w.steps) {
    SCOPED_TRACE(name);
    const auto t = w.read(name + "_idle")["tutorial"];
    const auto& hand = t["pointer"]["screen"];
    if (!hand.is_array()) continue;
    const Box h{hand[0].get<double>(), hand[1].get<double>(), hand[2].get<double>(), hand[3].get<double>()};
    EXPECT_LE(h.y + h.h, bar) << "the hand " << hand.dump() << " reaches the currency bar";
    for (const auto& l : t["control"]["labels"]) {
      const Box b{l[0].get<double>(), l[1].get<double>(), l[2].get<double>(), l[3].get<double>()};
      EXPECT_FALSE(overlap(h, b)) << "the hand " << hand.dump() << " covers the label " << l.dump();
    }
  }
  const auto end = w.read("end");
  EXPECT_EQ(end["game_manager"]["isGameInitialize"], true) << "normal play";
  EXPECT_EQ(end["tutorial"]["done"]["150"], true);
  EXPECT_EQ(end["tutorial"]["canvas"], false);
}

}  // namespace
