// The layout check on small designs: overlapping controls, a control held by another, a backdrop,
// a control out of its window's panel (a list's row only where its mask shows it), two labels
// printed over each other, an indicator under a HUD button and a room's spot under one, litter
// over a room's picture and over other litter.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "game/tables/layout_check.h"
#include "support/temp_dir.h"

namespace {

using nlohmann::json;

json node(const std::string& name, json comps, json children = json::array(), json pos = nullptr) {
  json n = {{"name", name}, {"components", std::move(comps)}};
  if (!children.empty()) n["children"] = std::move(children);
  if (!pos.is_null()) n["position"] = std::move(pos);
  return n;
}

json rect(double w, double h) { return {{"type", "RectTransform"}, {"size", {w, h}}}; }

json button(const std::string& name, double w, double h, json pos, json children = json::array()) {
  return node(name, {rect(w, h), {{"type", "Image"}}, {{"type", "Button"}}}, std::move(children), std::move(pos));
}

json window(json panel_children) {
  return {{"name", "UI-Popup_Fixture"},
          {"popup", {{"container", "Panel"}}},
          {"components",
           {{{"type", "Canvas"}, {"sorting_order", 100}},
            {{"type", "RectTransform"}, {"anchor_min", {0, 0}}, {"anchor_max", {1, 1}}}}},
          {"children",
           {node("Backdrop", {{{"type", "RectTransform"}, {"anchor_min", {0, 0}}, {"anchor_max", {1, 1}}},
                              {{"type", "Image"}},
                              {{"type", "Button"}}}),
            node("Panel", {rect(800, 1000), {{"type", "Image"}}}, std::move(panel_children))}}};
}

bool has(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l == text; });
}

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

TEST(LayoutCheck, OverlappingControlsAndControlsOutOfTheirPanelAreNamed) {
  testsupport::TempDir dir;
  dir.write("designs/popups/UI-Popup_Fixture.json",
            window({button("Btn_A", 200, 100, {0, 0}), button("Btn_B", 200, 100, {150, 50}),
                    button("Btn_Parent", 300, 120, {0, -300}, json::array({button("Btn_Child", 100, 60, {60, 0})})),
                    button("Btn_Out", 200, 100, {380, 400})})
                .dump());
  const auto found = pawspa::check_layout(dir.path());
  EXPECT_TRUE(has(found, "designs/popups/UI-Popup_Fixture: controls Panel/Btn_A and Panel/Btn_B overlap (720x1280)"))
      << joined(found);
  EXPECT_TRUE(has(found,
                  "designs/popups/UI-Popup_Fixture: control Panel/Btn_Out reaches out of its panel Panel "
                  "(720x1280)"))
      << joined(found);
  // A child inside its parent and the full-screen backdrop under everything are allowed.
  for (const auto& line : found) {
    EXPECT_EQ(line.find("Btn_Child"), std::string::npos) << line;
    EXPECT_EQ(line.find("Backdrop"), std::string::npos) << line;
  }
  EXPECT_EQ(found.size(), 2u) << joined(found);
}

// A list's rows lie in its mask: a row scrolled below the mask, out of the panel, shows nowhere
// and is let be; a row the mask shows reaching out of the panel is named.
TEST(LayoutCheck, AListRowScrolledOutOfItsMaskIsNotOutOfThePanel) {
  testsupport::TempDir dir;
  const json rows = json::array({button("Row_Shown", 200, 100, {0, 0}), button("Row_Hidden", 200, 100, {0, -700})});
  const json list = node("Viewport", {rect(300, 400), {{"type", "RectMask"}}},
                         json::array({node("Content", json::array({rect(0, 0)}), rows)}));
  const json wide = node("Wide_Viewport", {rect(1000, 200), {{"type", "RectMask"}}},
                         json::array({button("Row_Wide", 900, 100, {0, 0})}), {0, 300});
  dir.write("designs/popups/UI-Popup_Fixture.json", window({list, wide}).dump());
  const auto found = pawspa::check_layout(dir.path());
  for (const auto& line : found) {
    EXPECT_EQ(line.find("Row_Hidden"), std::string::npos) << line;
    EXPECT_EQ(line.find("Row_Shown"), std::string::npos) << line;
  }
  EXPECT_TRUE(has(found,
                  "designs/popups/UI-Popup_Fixture: control Panel/Wide_Viewport/Row_Wide reaches out of its panel "
                  "Panel (720x1280)"))
      << joined(found);
}

json label(const std::string& name, double w, double h, json pos) {
  return node(name, {rect(w, h), {{"type", "Label"}}}, json::array(), std::move(pos));
}

TEST(LayoutCheck, LabelsPrintedOverEachOtherAreNamedButNotStackedAlternatives) {
  testsupport::TempDir dir;
  // A name over its price; a caption inside its own button; two buttons stacked on one rect that
  // the code picks from (their labels never show together).
  json live = node("Upgrade_Btn", {rect(300, 90), {{"type", "Image"}}}, json::array({label("Text", 280, 60, nullptr)}),
                   {0, -300});
  json grey = node("NonUpgrade_Btn", {rect(300, 90), {{"type", "Image"}}},
                   json::array({label("Text", 280, 60, nullptr)}), {0, -300});
  dir.write("designs/popups/UI-Popup_Fixture.json",
            window({label("Name", 300, 50, {-20, 35}), label("Price", 190, 60, {120, 20}),
                    label("Title", 300, 60, {0, 300}), label("Caption", 300, 40, {0, 230}), live, grey})
                .dump());
  const auto found = pawspa::check_layout(dir.path());
  EXPECT_TRUE(has(found, "designs/popups/UI-Popup_Fixture: labels Panel/Name and Panel/Price overlap (720x1280)"))
      << joined(found);
  EXPECT_EQ(found.size(), 1u) << joined(found);
}

TEST(LayoutCheck, ASpotOrAnIndicatorUnderAHudButtonIsNamed) {
  testsupport::TempDir dir;
  const json hud_canvas = {{"type", "Canvas"}, {"reference_resolution", {720, 1280}}, {"match", 0}};
  json low = button("Btn_Low", 200, 150, {-250, 75});
  low["components"][0]["anchor_min"] = low["components"][0]["anchor_max"] = {0.5, 0};
  json dot = node("Btn_Other", {rect(100, 100), {{"type", "Image"}}, {{"type", "Button"}}},
                  json::array({node("Red_Point", {rect(40, 40), {{"type", "Image"}, {"sprite", "UI/Red_Dot"}}},
                                    json::array(), {-60, 0})}),
                  {0, 0});
  json mine = button("Btn_Dots", 100, 100, {0, 200},
                     json::array({node("Own_Point", {rect(40, 40), {{"type", "Image"}, {"sprite", "UI/Red_Dot"}}},
                                       json::array(), {30, 30})}));
  json gauge = node("Promote_Gauge", {rect(120, 30), {{"type", "Image"}, {"fill_method", "horizontal"}}}, json::array(),
                    {-100, 0});
  dir.write("designs/scenes/Main_HUD.json",
            node("HUD", {hud_canvas, {{"type", "RectTransform"}}}, {low, dot, mine, gauge}).dump());
  const json camera =
      node("Main Camera", json::array({{{"type", "Camera"}, {"orthographic_size", 6.4}}}), json::array(), {0, 0, -10});
  const json counter = node("Counter", json::array({{{"type", "Data_Counter"}}}), json::array(), {-2.5, -5.5});
  const json clear = node("Counter_Clear", json::array({{{"type", "Data_Counter"}}}), json::array(), {1, 2});
  dir.write("designs/scenes/Main.json",
            node("MainScene", json::array(), {camera, node("MassageRoom", json::array(), {counter, clear})}).dump());
  const auto found = pawspa::check_layout(dir.path());
  EXPECT_TRUE(has(found,
                  "designs/scenes/Main: MainScene/MassageRoom/Counter lies under designs/scenes/Main_HUD "
                  "Btn_Low (720x1280)"))
      << joined(found);
  EXPECT_TRUE(has(found,
                  "designs/scenes/Main_HUD: indicator Promote_Gauge lies under the control Btn_Other "
                  "(720x1280)"))
      << joined(found);
  for (const auto& line : found) {
    EXPECT_EQ(line.find("Counter_Clear"), std::string::npos) << line;
    EXPECT_EQ(line.find("Own_Point"), std::string::npos) << line;  // on its own button
    EXPECT_EQ(line.find("Red_Point"), std::string::npos) << line;
  }
}

// The massage room's litter band (grown by half a unit pile) over the pond, two fixed rest-room
// spots nearer than a pile, a spot clear of all; the backdrop under everything does not count.
TEST(LayoutCheck, LitterOverARoomsPictureOrOverOtherLitterIsNamed) {
  testsupport::TempDir dir;
  const json sprite = {{"type", "SpriteRenderer"}};
  json pond = node("Pond", json::array({sprite}), json::array(), {-2.3, -3.4});
  pond["scale"] = {0.9, 0.9};
  json backdrop = node("Backdrop", json::array({sprite}));
  backdrop["scale"] = {7.2, 12.8};
  const json items =
      node("ItemManager",
           json::array({{{"type", "ItemManager"}, {"TrashPos_Restroom", {{10.0, -4.4}, {10.4, -3.9}, {12, -2.5}}}}}));
  dir.write("designs/scenes/Main.json",
            node("MainScene", json::array(), {node("MassageRoom", json::array(), {backdrop, pond}), items}).dump());
  const auto found = pawspa::check_layout(dir.path());
  EXPECT_TRUE(has(found,
                  "designs/scenes/Main: litter area of the massage room (-3..0.2, -5..-3.5) lies over "
                  "MainScene/MassageRoom/Pond (-2.75..-1.85, -3.85..-2.95)"))
      << joined(found);
  EXPECT_TRUE(has(found,
                  "designs/scenes/Main: MainScene/ItemManager TrashPos_Restroom[0] and MainScene/ItemManager "
                  "TrashPos_Restroom[1] lie over each other"))
      << joined(found);
  for (const auto& line : found) {
    EXPECT_EQ(line.find("Backdrop"), std::string::npos) << line;
    EXPECT_EQ(line.find("TrashPos_Restroom[2]"), std::string::npos) << line;
  }
}

}  // namespace
