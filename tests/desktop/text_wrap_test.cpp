// Wrapping in the window at phone-sized windows: the consent popup's body breaks only at its
// spaces, and its text in Korean, Japanese and Thai stays in its box without losing a character.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "desktop/desktop_fixture.h"
#include "engine/text/utf8.h"
#include "game/boot/boot_popups.h"

namespace desktop {
namespace {

// Every no-break space as an ordinary one.
std::string plain_spaces(std::string t) {
  for (std::size_t at; (at = t.find("\xC2\xA0")) != std::string::npos;) t.replace(at, 2, " ");
  return t;
}

std::string joined(const std::vector<std::string>& lines, const std::string& between) {
  std::string out;
  for (const auto& l : lines) out += (out.empty() ? "" : between) + plain_spaces(l);
  return out;
}

std::string without_spaces(std::string t) {
  t = plain_spaces(std::move(t));
  std::erase(t, ' ');
  return t;
}

std::string consent_text(const std::string& language_file) {
  std::ifstream in(std::string(PAWSPA_SOURCE_DATA_DIR) + "/00_JSON/Language/" + language_file);
  const auto j = nlohmann::json::parse(in, nullptr, false);
  return j.is_array() && !j.empty() ? j[0].value("Popup_GDPR_Message", std::string{}) : std::string{};
}

// Whether a line begins with a Thai vowel or tone mark that belongs to the letter before it
// (marks above and below, and the vowels written after their consonant).
bool starts_with_thai_mark(const std::string& line) {
  std::size_t at = 0;
  const auto cp = engine::utf8::decode_at(line, at);
  return cp && (*cp == 0x0E31 || (*cp >= 0x0E34 && *cp <= 0x0E3A) || (*cp >= 0x0E47 && *cp <= 0x0E4E) ||
                *cp == 0x0E30 || *cp == 0x0E32 || *cp == 0x0E33 || *cp == 0x0E45);
}

// Whether a line ends with a Thai vowel written before the consonant it belongs to.
bool ends_with_thai_leading_vowel(const std::string& line) {
  const std::size_t n = line.size();
  if (n < 3) return false;
  std::size_t at = n - 3;
  const auto cp = engine::utf8::decode_at(line, at);
  return cp && *cp >= 0x0E40 && *cp <= 0x0E44;
}

TEST(TextWrap, TheConsentBodyBreaksOnlyAtSpacesAndOtherScriptsStayInTheirBox) {
  struct Size {
    int w, h;
  };
  const Size sizes[] = {{360, 640}, {540, 960}, {720, 1280}, {1080, 1920}};
  // Other scripts may break between their characters, but lose none and stay in the box.
  struct Script {
    const char* file;
    const char* language;
  };
  const Script scripts[] = {{"00_Text_translation_kr.json", "ko"},
                            {"08_Text_translation_jp.json", "ja"},
                            {"11_Text_translation_thai.json", "th"}};
  for (const auto& size : sizes) {
    const std::string name = std::to_string(size.w) + "x" + std::to_string(size.h);
    DesktopOptions o = test::offscreen_options("wrap-" + name, size.w, size.h);
    // A device clock in the consent zone: the consent popup shows on the way to the spa.
    o.launch.virtual_clock = true;
    o.launch.clock_start = engine::DateTime::from_civil_or_min({2025, 1, 1, 9, 0, 0, 0});
    DesktopApp app(o);
    ASSERT_TRUE(app.ok()) << app.error();
    for (int i = 0; i < 60 * 30 && !pawspa::popup_visible(app.world(), "UI-Popup_GDPR"); ++i) app.step(1.0 / 60);
    ASSERT_TRUE(pawspa::popup_visible(app.world(), "UI-Popup_GDPR")) << name;
    app.step(1.0 / 60);
    test::shoot(app, "consent-" + name + ".png");
    const DrawLabel* body = nullptr;
    for (const auto& item : app.last_frame())
      if (const auto* l = std::get_if<DrawLabel>(&item))
        for (const auto& p : l->pieces)
          if (p.text.find("progress") != std::string::npos) body = l;
    ASSERT_NE(body, nullptr) << name;
    const ScreenFit& fit = app.window().fit();
    const Rect box = fit.to_pixels(body->rect);
    const double font_px = body->font_size * fit.scale;
    TextPainter& text = app.painter().text();

    const auto lines = text.lines(*body, box, font_px);
    std::string original;
    for (const auto& p : body->pieces) original += p.text;
    EXPECT_GT(lines.size(), 1u) << name;
    // Joining the lines again with a space gives the text back: no line ended inside a word.
    EXPECT_EQ(joined(lines, " "), plain_spaces(original)) << name;
    const Rect ink = text.measure(*body, box, font_px);
    EXPECT_GE(ink.x, box.x - 1) << name;
    EXPECT_LE(ink.x + ink.w, box.x + box.w + 1) << name;

    for (const auto& s : scripts) {
      DrawLabel l = *body;
      l.pieces = {TextPiece{.text = consent_text(s.file), .color = body->color}};
      l.language = s.language;
      ASSERT_FALSE(l.pieces[0].text.empty()) << s.file;
      const auto ls = text.lines(l, box, font_px);
      EXPECT_GT(ls.size(), 1u) << name << " " << s.file;
      EXPECT_EQ(without_spaces(joined(ls, "")), without_spaces(l.pieces[0].text)) << name << " " << s.file;
      for (const auto& line : ls) {
        EXPECT_FALSE(starts_with_thai_mark(line)) << name << " " << s.file << ": " << line;
        EXPECT_FALSE(ends_with_thai_leading_vowel(line)) << name << " " << s.file << ": " << line;
      }
      const Rect k = text.measure(l, box, font_px);
      EXPECT_GE(k.x, box.x - 1) << name << " " << s.file;
      EXPECT_LE(k.x + k.w, box.x + box.w + 1) << name << " " << s.file;
    }
  }
}

}  // namespace
}  // namespace desktop
