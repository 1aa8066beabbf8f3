// The drawn looks, rich text, screen fitting, fills and the command line of the desktop program.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <sstream>

#include "desktop/desktop_options.h"
#include "desktop/look.h"
#include "desktop/painter.h"
#include "desktop/rich_text.h"
#include "desktop/screen_fit.h"

namespace desktop {
namespace {

// Checks the drawing and command-line helpers as plain functions, with no window and no game
// world. Names become looks, tagged text becomes pieces, window sizes become a scale with offsets,
// radial fills become fans of points, and arguments become options. The tests share no state, so
// their order does not matter. Where a test walks a table, its expectations carry the row's name,
// size or arguments as a message, so a failure tells which row broke.
TEST(Look, NamesChooseShapeAndGlyph) {
  struct Case {
    const char* name;
    LookShape shape;
    const char* glyph;  // "" for none
  };
  // Several rows pin how words are matched. "Catalog_Box" begins with "Cat" and "Btn_Start"
  // contains "Star", yet neither gets a glyph, while the plural "Icon_Stars" does. "IconApple"
  // must split at its capital and look the same as "Icon_Apple".
  const Case cases[] = {
      {"Icon_Apple", LookShape::circle, "\U0001F34E"},    {"Drop_Wool", LookShape::circle, "\U0001F9F6"},
      {"Drop_Churu", LookShape::circle, "\U0001F361"},    {"Drop_Honor", LookShape::circle, "\U0001F3C5"},
      {"Guest_Cat_03", LookShape::circle, "\U0001F431"},  {"BG_Massage", LookShape::backdrop, ""},
      {"Loading_Bar_Fill", LookShape::bar, ""},           {"Popup_Option_Panel", LookShape::panel, ""},
      {"Btn_Close", LookShape::pill, "\u2716"},           {"Btn_Hire", LookShape::pill, ""},
      {"Btn_Start", LookShape::pill, ""},                 {"Icon_Stars", LookShape::circle, "\u2B50"},
      {"IconApple", LookShape::circle, "\U0001F34E"},     {"Catalog_Box", LookShape::panel, ""},
      {"Guest_Special_Giraffe", LookShape::circle, "\U0001F992"},
      {"Guest_Special_Hotdog", LookShape::circle, "\U0001F32D"},
  };
  for (const auto& c : cases) {
    const Look l = look_for(c.name);
    EXPECT_EQ(l.shape, c.shape) << c.name;
    EXPECT_EQ(l.glyph, c.glyph) << c.name;
  }
  // A button without a glyph needs words to show, so the label is the name with its "Btn_" prefix
  // taken off.
  EXPECT_EQ(look_for("Btn_Hire").label, "Hire");
}

TEST(Look, SameNameSameLookOtherNamesOtherColours) {
  const Look a = look_for("Massage_Bed_01"), b = look_for("Massage_Bed_01");
  EXPECT_EQ(a.shape, b.shape);
  EXPECT_EQ(std::tie(a.r, a.g, a.b), std::tie(b.r, b.g, b.b));
  int distinct = 0;
  const char* names[] = {"Staff_Luna", "Staff_Aily", "Room_Hair", "Sofa_Blue", "Lamp", "Towel"};
  for (const char* n : names) {
    const Look l = look_for(n);
    // The three channel differences are added up first, then compared with 20, and only then
    // counted as 1 or 0. Differences of 10, 5 and 5 make 20 and do not count as another colour.
    distinct += std::abs(l.r - a.r) + std::abs(l.g - a.g) + std::abs(l.b - a.b) > 20 ? 1 : 0;
  }
  // Two of the six names may land close to the bed's colour, since different names are not
  // promised different colours.
  EXPECT_GE(distinct, 4);
}

TEST(RichText, ColoursIconsAndStrayTags) {
  const Color base{0, 0, 0, 1};
  // The bold tags vanish without splitting the text around them, and the last "<b" has no closing
  // bracket, so it stays as plain text. That is why " now a<b" comes back as a single piece.
  const auto p = parse_rich_text("Buy <color=#ff0000>10</color> <sprite name=\"Icon_Apple\"> <b>now</b> a<b", base,
                                 {"Icon_Wool"});
  ASSERT_EQ(p.size(), 5u);
  EXPECT_EQ(p[0].text, "Buy ");
  EXPECT_EQ(p[1].text, "10");
  EXPECT_EQ(p[1].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(p[2].text, " ");
  EXPECT_EQ(p[3].sprite, "Icon_Apple");
  EXPECT_EQ(p[4].text, " now a<b");
  // A number in a sprite tag is an index into the list passed in. With one entry, 0 gives
  // "Icon_Wool", 7 is past the end and yields no piece, and the closing tag without an opening one
  // is dropped, which leaves two pieces.
  const auto q = parse_rich_text("<sprite=0><sprite=7>x</color>", base, {"Icon_Wool"});
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(q[0].sprite, "Icon_Wool");
  EXPECT_EQ(q[1].text, "x");
  // With the last argument false the tags are not read at all and come back as text.
  EXPECT_EQ(parse_rich_text("<color=#ff0000>x", base, {}, false).front().text, "<color=#ff0000>x");
}

TEST(ScreenFit, PortraitReferenceFitsAnyWindow) {
  struct Case {
    int w, h;
    // The offsets are in window pixels, while screen_h is in reference units.
    double scale, ox, oy;
    int screen_h;
  };
  // A taller window gets a taller screen, as a phone of its shape (1080 x 2400: 720 x 1600
  // units); a wider one keeps 720 x 1280 between bars; a rounded 9:16 size keeps it too.
  const Case cases[] = {{720, 1280, 1, 0, 0, 1280},           {1080, 1920, 1.5, 0, 0, 1280},
                        {1000, 1280, 1, 140, 0, 1280},        {720, 1600, 1, 0, 0, 1600},
                        {1080, 2400, 1.5, 0, 0, 1600},        {360, 800, 0.5, 0, 0, 1600},
                        {546, 972, 546.0 / 720, 0, 0.5, 1280}};
  for (const auto& c : cases) {
    const ScreenFit f = ScreenFit::fit(c.w, c.h);
    EXPECT_DOUBLE_EQ(f.scale, c.scale) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(f.offset_x, c.ox) << c.w << "x" << c.h;
    // The 546 x 972 row needs this tolerance: 1280 units at 546/720 take about 970.67 pixels, and
    // the 1.33 left over give about 0.67 on each side.
    EXPECT_NEAR(f.offset_y, c.oy, 0.5) << c.w << "x" << c.h;
    EXPECT_EQ(f.screen_h, c.screen_h) << c.w << "x" << c.h;
    // Going to pixels and back must return the same point, or a click would miss what is drawn
    // under it.
    const Rect r = f.to_pixels({100, 200, 10, 10});
    EXPECT_NEAR(f.to_reference_x(r.x), 100, 1e-9);
    EXPECT_NEAR(f.to_reference_y(r.y), 200, 1e-9);
  }
  int w = 0, h = 0;
  portrait_size_within(1920, 1080, w, h);
  EXPECT_LE(h, 1080);
  // Whole pixels cannot always hold 9:16 exactly, so the ratio is only compared to within 0.01.
  EXPECT_NEAR(static_cast<double>(w) / h, 720.0 / 1280.0, 0.01);
}

TEST(RadialFill, PieEndsWhereTheAmountSays) {
  struct Case {
    FillMethod method;
    double amount;
    int origin;
    bool clockwise;
    // Both points are fractions of the box, with x to the right and y down, so {0, 1} is the
    // bottom-left corner.
    SDL_FPoint pivot, end;
  };
  // The end point lies on the edge of the box and not on a circle. A half-filled radial90 from the
  // bottom-left corner turns 45 degrees and so ends in the opposite corner, {1, 0}.
  const Case cases[] = {
      {FillMethod::radial360, 0.25, 2, true, {0.5f, 0.5f}, {1, 0.5f}},   // from the top, clockwise
      {FillMethod::radial360, 0.25, 2, false, {0.5f, 0.5f}, {0, 0.5f}},
      {FillMethod::radial360, 0.5, 0, true, {0.5f, 0.5f}, {0.5f, 0}},    // from the bottom
      {FillMethod::radial360, 1.0, 1, true, {0.5f, 0.5f}, {1, 0.5f}},    // a whole turn from the right
      {FillMethod::radial90, 1.0, 0, true, {0, 1}, {1, 1}},              // bottom-left corner
      {FillMethod::radial90, 0.5, 0, true, {0, 1}, {1, 0}},
      {FillMethod::radial180, 0.5, 0, true, {0.5f, 1}, {0.5f, 0}},       // bottom edge
      {FillMethod::radial180, 1.0, 0, false, {0.5f, 1}, {0, 1}},
  };
  for (const auto& c : cases) {
    const auto fan = radial_fill_fan(c.method, c.amount, c.origin, c.clockwise);
    // The fan is the pivot followed by points along the edge, so fewer than three could not make a
    // triangle.
    ASSERT_GE(fan.size(), 3u);
    const std::string what = std::to_string(static_cast<int>(c.method)) + " " + std::to_string(c.amount) + " " +
                             std::to_string(c.origin) + (c.clockwise ? " cw" : " ccw");
    EXPECT_NEAR(fan.front().x, c.pivot.x, 1e-4) << what;
    EXPECT_NEAR(fan.front().y, c.pivot.y, 1e-4) << what;
    EXPECT_NEAR(fan.back().x, c.end.x, 1e-4) << what;
    EXPECT_NEAR(fan.back().y, c.end.y, 1e-4) << what;
  }
  // An empty fill leaves one point, which draws nothing.
  EXPECT_EQ(radial_fill_fan(FillMethod::radial360, 0, 0, true).size(), 1u);
}

TEST(DesktopOptions, ParsesAndRejects) {
  auto ok = parse_desktop_options({"--geometry", "360x640", "--screenshot", "a.png", "--after", "1.5", "--set", "a=1",
                                   "--fullscreen", "--seed", "7", "--safe-area", "88,34"});
  // The lines below dereference the options, so the test has to stop here if there are none.
  ASSERT_TRUE(ok.options);
  EXPECT_EQ(ok.options->width, 360);
  EXPECT_EQ(ok.options->height, 640);
  EXPECT_EQ(ok.options->screenshot, "a.png");
  EXPECT_DOUBLE_EQ(ok.options->after_seconds, 1.5);
  EXPECT_EQ(ok.options->mode, WindowMode::fullscreen);
  EXPECT_EQ(ok.options->launch.seed, 7u);
  EXPECT_EQ(ok.options->safe_top, 88);
  EXPECT_EQ(ok.options->safe_bottom, 34);
  // Each row breaks one rule: a size without a height, a size too small, a delay with no
  // screenshot to delay, a setting with no key, an unknown option, a missing value, one safe-area
  // number instead of two, and a negative one.
  const std::vector<std::vector<std::string>> bad = {
      {"--geometry", "360"}, {"--geometry", "10x10"}, {"--after", "2"}, {"--set", "=1"}, {"--bogus"}, {"--seed"}, {"--safe-area", "10"}, {"--safe-area", "10,-1"}};
  for (const auto& args : bad) {
    auto r = parse_desktop_options(args);
    EXPECT_FALSE(r.options) << args.front();
    EXPECT_EQ(r.exit_code, 2);
  }
  EXPECT_EQ(parse_desktop_options({"--help"}).exit_code, 0);
}

// The help lists each option once, and the program takes every option it lists.
TEST(DesktopOptions, HelpListsEachOptionOnce) {
  const auto help = parse_desktop_options({"--help"});
  ASSERT_EQ(help.exit_code, 0);
  std::istringstream lines(help.message);
  std::set<std::string> listed;
  // Group 1 is the option and group 3 a second spelling after a comma; group 2 only wraps the
  // comma part, so the loop below skips it.
  const std::regex option_line(R"(^  (--[a-z-]+)(, (--[a-z-]+))?\b)");
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, option_line)) continue;
    for (int g : {1, 3}) {
      if (!m[g].matched) continue;
      EXPECT_TRUE(listed.insert(m[g]).second) << m[g] << " is listed twice";
      // The option is passed without a value, so parsing may still fail for that reason; only an
      // "unknown option" message counts against it.
      const auto parsed = parse_desktop_options({m[g]});
      EXPECT_EQ(parsed.message.find("unknown option"), std::string::npos) << parsed.message;
    }
  }
  // Without a lower bound, a change in the help's layout could leave the pattern matching nothing
  // and the loop would pass unnoticed.
  EXPECT_GE(listed.size(), 17u);
  EXPECT_TRUE(listed.contains("--script"));
}

}  // namespace
}  // namespace desktop
