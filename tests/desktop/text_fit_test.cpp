// Text that fits its box: a label shrinks down to 70 % on one line, else wraps, and the text-fit
// check names the labels that fit neither way (a long Russian HUD label on a small phone).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "desktop/sprite_textures.h"
#include "desktop/text_fit.h"
#include "desktop/text_fit_check.h"
#include "desktop/text_painter.h"
#include "engine/storage/resources.h"
#include "support/temp_dir.h"

namespace desktop {
namespace {

using nlohmann::json;

// 64 Cyrillic letters in eight words.
const std::string kLongRussian =
    "\xD0\x9E\xD1\x87\xD0\xB5\xD0\xBD\xD1\x8C\xD0\xB4\xD0\xBB\xD0\xB8\xD0\xBD "
    "\xD0\xBD\xD0\xB0\xD0\xB4\xD0\xBF\xD0\xB8\xD1\x81\xD1\x8C\xD0\xB0 "
    "\xD0\xBA\xD0\xBD\xD0\xBE\xD0\xBF\xD0\xBA\xD0\xB8\xD0\xBC\xD0\xB0 "
    "\xD0\xB3\xD0\xB0\xD0\xB7\xD0\xB8\xD0\xBD\xD0\xB0\xD1\x81\xD0\xB0 "
    "\xD0\xBA\xD0\xBE\xD1\x82\xD0\xB8\xD0\xBA\xD0\xBE\xD0\xB2\xD1\x8B "
    "\xD0\xB1\xD0\xBE\xD0\xBB\xD1\x8C\xD1\x88\xD0\xBE\xD0\xB9\xD1\x81 "
    "\xD0\xBF\xD0\xB0\xD0\xBC\xD0\xB0\xD1\x81\xD1\x81\xD0\xB0\xD0\xB6 "
    "\xD0\xB4\xD0\xBB\xD1\x8F\xD0\xB2\xD1\x81\xD0\xB5\xD1\x85\xD0\xBA\xD0\xBE";

// Puts the shipped font map into a temporary data folder, so a check run on that folder picks its
// fonts as it would on the real data.
void copy_fonts(const testsupport::TempDir& dir) {
  std::filesystem::copy_file(std::filesystem::path(PAWSPA_SOURCE_DATA_DIR) / "fonts.json", dir.path() / "fonts.json");
}

TEST(TextFit, ALabelShrinksOnOneLineThenWrapsThenOverflows) {
  // TTF_Init counts its calls, so the guard keeps tests that share a process from raising the
  // count.
  if (TTF_WasInit() == 0) {
    ASSERT_EQ(TTF_Init(), 0);
  }
  engine::Resources resources(PAWSPA_SOURCE_DATA_DIR);
  FontBook fonts;
  fonts.load_font_map(*resources.load_text("fonts"));
  // There is no renderer because nothing is drawn: the test only asks fit_label for sizes and ink.
  SpriteTextures sprites(nullptr, resources, fonts);
  TextPainter text(nullptr, fonts, sprites);
  DrawLabel l;
  l.text = "Massage table";
  const double px = 30;
  const Rect wide{0, 0, 1000, 60};
  // In a box this wide the label keeps its own size, so this is its natural width. The narrower
  // boxes are fractions of it, which keeps the cases independent of the font's exact metrics.
  const double width = fit_label(text, l, wide, px).ink.w;
  ASSERT_GT(width, 50);

  struct Case {
    const char* what;
    Rect box;
    bool fits, wrap;
    double smallest, largest;  // of the size chosen
  } cases[] = {
      {"room to spare: its own size", wide, true, false, px, px},
      {"a tenth too wide: smaller, one line", {0, 0, width * 0.9, 60}, true, false, px * 0.7, px * 0.95},
      {"half as wide, two lines high: wrapped", {0, 0, width * 0.55, 90}, true, true, px * 0.7, px},
      {"a fifth as wide, one line high: overflow", {0, 0, width * 0.2, 30}, false, true, px * 0.7, px * 0.7},
  };
  // With px 30 the floor is 21. At 0.9 of the width, about 27 px fits on one line, inside the
  // allowed 21 to 28.5. At 0.55 even 21 px, 0.7 of the width, is too wide, so the text wraps into
  // the 90 px height. At 0.2 with a height of 30 neither way works, and the size stays at 21.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const LabelFit f = fit_label(text, l, c.box, px);
    EXPECT_EQ(f.fits, c.fits);
    EXPECT_EQ(f.wrap, c.wrap);
    // The slack absorbs rounding in products such as px * 0.7, where the expected size equals the
    // bound.
    EXPECT_GE(f.font_px, c.smallest - 1e-9);
    EXPECT_LE(f.font_px, c.largest + 1e-9);
    // Ink is compared with the box only where a fit is expected; an overflowing label is by
    // definition larger than its box.
    if (c.fits) {
      EXPECT_LE(f.ink.w, c.box.w + 0.5);
    }
  }
}

TEST(TextFit, TheCheckNamesALongRussianHudLabelOnTheSmallPhoneOnly) {
  testsupport::TempDir dir;
  copy_fonts(dir);
  // nlohmann::json turns a brace list into an object when every element is a pair starting with a
  // string, and into an array otherwise. The extra braces around the components keep them an array
  // of objects; dropping a pair changes the shape of the design.
  const json button_text = {{"name", "Text"},
                            {"components",
                             {{{"type", "RectTransform"}, {"size", {180, 50}}},
                              {{"type", "Label"}, {"font_size", 30}},
                              {{"type", "GetText"}, {"text_id", "HUD_Fixture"}, {"isAwake", true}}}}};
  // One canvas, one button and one text: the report can then be checked against a single label.
  // The button is larger than the text's own box, and it is the text's 180 x 50 that counts.
  const json hud = {
      {"name", "HUD"},
      {"components", {{{"type", "Canvas"}, {"reference_resolution", {1080, 1920}}}, {{"type", "RectTransform"}}}},
      {"children",
       {{{"name", "Btn_Shop"},
         {"components", {{{"type", "RectTransform"}, {"size", {190, 160}}}}},
         {"children", {button_text}}}}}};
  // The file's name without its extension is the scene name that the report line begins with.
  dir.write("designs/scenes/Fixture_HUD.json", hud.dump());
  dir.write("00_JSON/Language/01_Text_translation_en.json", json::array({{{"HUD_Fixture", "Shop"}}}).dump());
  // Same text id as in the English file, so the two languages differ only in the length of the
  // text.
  dir.write("00_JSON/Language/12_Text_translation_ru.json", json::array({{{"HUD_Fixture", kLongRussian}}}).dump());

  std::ostringstream out;
  EXPECT_EQ(run_text_fit_check(dir.path(), out), 1);
  const std::string report = out.str();
  // A report line gives scene, path below the canvas, language and screen. The size needed is left
  // out of the match because it depends on the font.
  EXPECT_NE(report.find("Fixture_HUD Btn_Shop/Text ru 360x640: needs "), std::string::npos) << report;
  // On 360x640 the 1080x1920 reference scales by 1/3, so the 180 x 50 box becomes 60 x 16.7,
  // printed as 60 x 17.
  EXPECT_NE(report.find(", box 60 x 17\n"), std::string::npos) << report;
  EXPECT_EQ(report.find(" en "), std::string::npos) << report;  // "Shop" fits everywhere
  // The total is 14 languages although this folder has text files for two, so the count does not
  // come from the files written here.
  EXPECT_NE(report.find("\ntext fit: 1 labels, 14 languages, 4 screens, "), std::string::npos) << report;
  // The summary has to be the last line, and its newline the last character of the report.
  EXPECT_TRUE(report.ends_with(" overflow\n")) << report;
}

}  // namespace
}  // namespace desktop
