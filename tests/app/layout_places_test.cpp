// The layout table "layout/part_places.json": its tutorial rows agree with the steps the game runs,
// bad rows are reported by file, row and field, and on the three reference screens every step's
// hole and its control hold each other's centre (pawspa-headless --check-layout), while a control
// moved out of its hole is named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "common/layout_places.h"
#include "driver_support.h"
#include "game/progression/tutorial_steps.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

std::string read_text(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A copy of the shipped data in the scratch folder, and an edit of one of its JSON files.
std::filesystem::path data_copy(const ScratchDir& dir) {
  const std::filesystem::path data = dir.path / "data";
  std::filesystem::copy(PAWSPA_SOURCE_DATA_DIR, data, std::filesystem::copy_options::recursive);
  return data;
}

void edit_json(const std::filesystem::path& file, const std::function<void(nlohmann::ordered_json&)>& edit) {
  auto j = nlohmann::ordered_json::parse(read_text(file));
  edit(j);
  std::ofstream(file) << j.dump(1);
}

app::PlaceTable shipped_table() {
  const std::string file = std::string(PAWSPA_SOURCE_DATA_DIR) + "/" + app::kPlaceTable + ".json";
  return app::read_place_table(read_text(file), file);
}

TEST(LayoutPlaces, TheTableHoldsEveryTutorialStepAsTheStepsLayTheirHoleOut) {
  const app::PlaceTable table = shipped_table();
  EXPECT_TRUE(table.problems.empty()) << table.problems.front();
  // The steps' own rows, carried over as the overlay keeps what a step leaves unset.
  int match = 0;
  engine::Vec2 anchors{0.5, 0.5}, pivot{0.5, 0.5}, size, position;
  bool shown = false;
  int checked = 0;
  for (const auto& step : pawspa::tutorial_steps()) {
    SCOPED_TRACE(std::string(step.name));
    if (step.match) match = *step.match;
    if (step.hole_anchors) anchors = *step.hole_anchors;
    if (step.hole_pivot) pivot = *step.hole_pivot;
    if (step.hole_rect) {
      size = {step.hole_rect->width, step.hole_rect->height};
      position = {step.hole_rect->x, step.hole_rect->y};
    }
    if (step.hole == pawspa::Shown::shown || step.hole == pawspa::Shown::hidden_then_shown) shown = true;
    if (step.hole == pawspa::Shown::hidden) shown = false;
    const app::PlaceRow* row = table.find(step.name);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->group, "tutorial step");
    EXPECT_EQ(row->hidden, !shown);
    if (!shown) continue;
    EXPECT_EQ(row->match, match);
    EXPECT_EQ(row->anchors, anchors);
    EXPECT_EQ(row->pivot, pivot);
    EXPECT_EQ(row->size, size);
    EXPECT_EQ(row->position, position);
    ++checked;
  }
  EXPECT_EQ(checked, 30) << "every step that shows its hole";
  EXPECT_EQ(&table.rows.front(), table.find("Tutorial_Facility_Step1")) << "the 33 steps come first";
}

TEST(LayoutPlaces, AHoleIsLaidOutOnTheOverlayByItsMatch) {
  const app::PlaceTable table = shipped_table();
  struct Case {
    const char* step;
    double w, h;
    engine::Rect hole;
  } cases[] = {
      // The facility button's hole, from the lower left, scales with the width.
      {"Tutorial_Facility_Step1", 720, 1280, {-7, 10, 155, 200}},
      {"Tutorial_Facility_Step1", 1080, 1920, {-10.5, 15, 232.5, 300}},
      {"Tutorial_Facility_Step1", 1080, 2400, {-10.5, 15, 232.5, 300}},
      // The promote button's, from the lower right.
      {"Tutorial_Promote_Step1", 1080, 2400, {1080 - 243, 15, 232.5, 300}},
      // A window's hole scales with the height, from the centre.
      {"Tutorial_BusinessStaff_Step2", 1080, 2400, {540 + 1.875 * 10, 1200 + 1.875 * 342.5, 225, 187.5}},
      // A room's: 100 overlay units a world unit on the camera of size 6.4.
      {"Tutorial_Skill_Step1", 720, 1280, {360 - 105, 640 + 90, 130, 160}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.step) + " " + std::to_string(c.w) + "x" + std::to_string(c.h));
    const app::PlaceRow* row = table.find(c.step);
    ASSERT_NE(row, nullptr);
    const engine::Rect r = app::hole_screen_rect(*row, c.w, c.h);
    EXPECT_NEAR(r.x, c.hole.x, 1e-6);
    EXPECT_NEAR(r.y, c.hole.y, 1e-6);
    EXPECT_NEAR(r.width, c.hole.width, 1e-6);
    EXPECT_NEAR(r.height, c.hole.height, 1e-6);
  }
}

TEST(LayoutPlaces, ABadRowIsNamedByFileRowAndFieldAndLeftOut) {
  struct Case {
    const char* text;
    const char* finding;
  } cases[] = {
      {R"({"a": 1})", "t.json: not a JSON array"},
      {R"([7])", "t.json row 0: not a JSON object"},
      {R"([{"name": "A", "space": "overlay", "hidden": true}])", "t.json row 0 field group: missing"},
      {R"([{"group": "tutorial step", "name": "A", "space": "floor", "hidden": true}])",
       "t.json row 0 field space: 'floor'"},
      {R"([{"group": "tutorial step", "name": "A", "space": "overlay", "match": 2, "anchors": [0, 0], "pivot": [0, 0],
           "size": [1, 1], "position": [0, 0]}])",
       "t.json row 0 field match: not 0 or 1"},
      {R"([{"group": "tutorial step", "name": "A", "space": "overlay", "match": 0, "anchors": [0, 0], "pivot": [0, 0],
           "size": [1], "position": [0, 0]}])",
       "t.json row 0 field size: not a pair of numbers"},
      {R"([{"group": "tutorial step", "name": "A", "space": "overlay", "match": 0, "anchors": [0, 2], "pivot": [0, 0],
           "size": [1, 1], "position": [0, 0]}])",
       "t.json row 0 field anchors: outside 0..1"},
      {R"([{"group": "tutorial step", "name": "A", "space": "room", "match": 0, "anchors": [0, 0], "pivot": [0, 0],
           "size": [1, 1], "position": [0, 0], "holds": "MassageRoom/SkillBoard"}])",
       "t.json row 0 field room: missing"},
      {R"([{"group": "tutorial step", "name": "A", "space": "overlay", "hidden": true},
           {"group": "tutorial step", "name": "A", "space": "overlay", "hidden": true}])",
       "t.json row 1 field name: 'A' is listed twice"},
      {R"([{"group": "guide arrow", "name": "A", "space": "overlay", "position": [0, "x"]}])",
       "t.json row 0 field position: not a pair of numbers"},
      {R"([{"group": "guide arrow", "name": "A", "space": "overlay"}])", "t.json row 0 field holds: missing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const app::PlaceTable t = app::read_place_table(c.text, "t.json");
    ASSERT_FALSE(t.problems.empty());
    EXPECT_NE(t.problems.front().find(c.finding), std::string::npos) << t.problems.front();
    EXPECT_LE(t.rows.size(), 1u) << "a bad row is left out";
  }
}

// The shipped layout on the three reference screens.
TEST(LayoutPlaces, EveryStepsHoleHoldsItsControlOnTheReferenceScreens) {
  const auto r = run_headless("--check-layout --data-dir " + quote(PAWSPA_SOURCE_DATA_DIR));
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("layout: 0 finding(s)"), std::string::npos) << r.output;
}

// A copy of the data with the promote button back beside the ad button and one row pointing at
// nothing: both are named, at every screen, and the check still ends with its count.
TEST(LayoutPlaces, AButtonOutOfItsHoleAndAPathLeadingNowhereAreNamed) {
  ScratchDir dir("layout-fixture");
  const std::filesystem::path data = data_copy(dir);
  edit_json(data / "designs/scenes/Main_HUD.json", [](nlohmann::ordered_json& hud) {
    for (auto& c : hud["children"])
      if (c["name"] == "Btn_Promote") c["position"][0] = 195;
  });
  edit_json(data / (std::string(app::kPlaceTable) + ".json"), [](nlohmann::ordered_json& table) {
    for (auto& row : table)
      if (row["name"] == "Tutorial_Employee_Step2") row["holds"] = "RestRoom/No_Such_Desk";
  });

  const auto r = run_headless("--check-layout --data-dir " + quote(data.string()));
  EXPECT_EQ(r.status, 1) << r.output;
  for (const char* screen : {"720x1280", "1080x1920", "1080x2400"}) {
    SCOPED_TRACE(screen);
    EXPECT_NE(r.output.find(std::string("part_places.json row 4 (Tutorial_Promote_Step1) at ") + screen + ": hole"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find(std::string("part_places.json row 6 (Tutorial_Employee_Step2) at ") + screen +
                            " field holds: no object at 'RestRoom/No_Such_Desk'"),
              std::string::npos)
        << r.output;
  }
  EXPECT_EQ(r.output.find("(Tutorial_Facility_Step1) at"), std::string::npos)
      << "the facility button stays in its hole";
  EXPECT_NE(r.output.find("layout: 6 finding(s)"), std::string::npos) << r.output;
}

// A copy of the data whose facility shop takes the arrow's numbers in its own units (as it did
// before the arrow had its space) and whose first line button would pop in from off the screen:
// the arrows miss their tiles, and that one pop-in is named while the others are not.
TEST(LayoutPlaces, AnArrowBesideWhatItPointsAtAndAPopInFromOffTheScreenAreNamed) {
  ScratchDir dir("layout-arrows");
  const std::filesystem::path data = data_copy(dir);
  std::function<void(nlohmann::ordered_json&)> unscale = [&](nlohmann::ordered_json& n) {
    if (n.value("name", "") == "Arrow_Space") n.erase("scale");
    if (n.contains("children"))
      for (auto& c : n["children"]) unscale(c);
  };
  edit_json(data / "designs/popups/UI-Popup_Facility.json", unscale);
  edit_json(data / (std::string(app::kPlaceTable) + ".json"), [](nlohmann::ordered_json& table) {
    for (auto& row : table)
      if (row["name"] == "Tutorial_OpenGuide") row["pop_from"] = {2000, 0};
  });

  const auto r = run_headless("--check-layout --data-dir " + quote(data.string()));
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("(LunaQuest_MassageMat_01_Bread) at 720x1280: the arrow"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("is not over UI-Popup_Facility/Panel/Menu_Field/Menu_Massage/Tile_10100"), std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("(Tutorial_OpenGuide) at 1080x2400 field pop_from: it comes from"), std::string::npos)
      << r.output;
  EXPECT_EQ(r.output.find("(Tutorial_OpenLuna) at"), std::string::npos) << r.output;
}

// The arrows of windows that make their rows as they open (the skill window, the sales stand
// window) are looked at with those rows made: one moved beside its skill and one pointing at the
// wig beside its own are named.
TEST(LayoutPlaces, TheArrowsOfWindowsThatMakeTheirRowsOnOpeningAreLookedAt) {
  ScratchDir dir("layout-open-rows");
  const std::filesystem::path data = data_copy(dir);
  edit_json(data / (std::string(app::kPlaceTable) + ".json"), [](nlohmann::ordered_json& table) {
    for (auto& row : table) {
      if (row["name"] == "GuideQuest_HappinessOil") row["start"] = {-330, 360};
      if (row["name"] == "AilyQuest_LearnWig_03") row["points_at"] = "UI-Popup_Salestand/Panel/Sale_Panel/Wig_03";
    }
  });
  const auto r = run_headless("--check-layout --data-dir " + quote(data.string()));
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("(GuideQuest_HappinessOil) at 720x1280: the arrow"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("is not over UI-Popup_Massage_Skill/Panel/Viewport/Content/Skill_01"), std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("(AilyQuest_LearnWig_03) at 1080x2400: the arrow"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("(GuideQuest_BabyOil) at"), std::string::npos) << r.output;
}

}  // namespace
