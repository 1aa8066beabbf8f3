#include "desktop/look.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <vector>

namespace desktop {

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

struct Keyword {
  const char* word;
  const char* glyph;
};

// First match wins, so the more specific words come first.
constexpr std::array kGlyphs = {
    Keyword{"churu", "\U0001F361"},    Keyword{"treat", "\U0001F361"},   Keyword{"apple", "\U0001F34E"},
    Keyword{"wool", "\U0001F9F6"},     Keyword{"yarn", "\U0001F9F6"},    Keyword{"honor", "\U0001F3C5"},
    Keyword{"medal", "\U0001F3C5"},    Keyword{"trash", "\U0001F5D1"},   Keyword{"litter", "\U0001F4A9"},
    Keyword{"swatter", "\U0001FAB0"},  Keyword{"hotdog", "\U0001F32D"},  Keyword{"ufo", "\U0001F6F8"},
    Keyword{"train", "\U0001F682"},    Keyword{"pond", "\U0001F41F"},    Keyword{"fish", "\U0001F41F"},
    Keyword{"palm", "\U0001F334"},     Keyword{"parasol", "\u26F1"},     Keyword{"pool", "\U0001F30A"},
    Keyword{"water", "\U0001F30A"},    Keyword{"cushion", "\U0001F6CB"}, Keyword{"rest", "\U0001F4A4"},
    Keyword{"massage", "\U0001F486"},  Keyword{"shampoo", "\U0001F9F4"}, Keyword{"perm", "\U0001F300"},
    Keyword{"wig", "\U0001F452"},      Keyword{"hair", "\U0001F487"},    Keyword{"scissor", "\u2702"},
    Keyword{"staff", "\U0001F9D1"},    Keyword{"employee", "\U0001F9D1"}, Keyword{"business", "\U0001F4BC"},
    Keyword{"guest", "\U0001F431"},    Keyword{"cat", "\U0001F431"},     Keyword{"kitty", "\U0001F431"},
    Keyword{"dog", "\U0001F436"},      Keyword{"heart", "\u2764"},       Keyword{"star", "\u2B50"},
    Keyword{"gem", "\U0001F48E"},      Keyword{"diamond", "\U0001F48E"}, Keyword{"coin", "\U0001F4B0"},
    Keyword{"gold", "\U0001F4B0"},     Keyword{"lock", "\U0001F512"},    Keyword{"time", "\u23F0"},
    Keyword{"clock", "\u23F0"},        Keyword{"ad_", "\U0001F4FA"},     Keyword{"video", "\U0001F4FA"},
    Keyword{"option", "\u2699"},       Keyword{"setting", "\u2699"},     Keyword{"store", "\U0001F3EA"},
    Keyword{"shop", "\U0001F3EA"},     Keyword{"quest", "\U0001F4DC"},   Keyword{"dictionary", "\U0001F4D6"},
    Keyword{"book", "\U0001F4D6"},     Keyword{"report", "\U0001F4CA"},  Keyword{"bgm", "\U0001F3B5"},
    Keyword{"music", "\U0001F3B5"},    Keyword{"sfx", "\U0001F50A"},     Keyword{"sound", "\U0001F50A"},
    Keyword{"gift", "\U0001F381"},     Keyword{"mail", "\u2709"},        Keyword{"night", "\U0001F319"},
    Keyword{"moon", "\U0001F319"},     Keyword{"sun", "\u2600"},         Keyword{"boost", "\u26A1"},
    Keyword{"notice", "\u2757"},       Keyword{"cloud", "\u2601"},       Keyword{"share", "\U0001F4E4"},
    Keyword{"check", "\u2714"},        Keyword{"close", "\u2716"},       Keyword{"exit", "\u2716"},
};

bool has_word(const std::string& lname, std::string_view word) { return lname.find(word) != std::string::npos; }

bool starts_with_any(const std::string& lname, std::initializer_list<std::string_view> prefixes) {
  return std::any_of(prefixes.begin(), prefixes.end(), [&](std::string_view p) { return lname.starts_with(p); });
}

void hsv(double h, double s, double v, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b) {
  const double c = v * s;
  const double hp = std::fmod(h, 360.0) / 60.0;
  const double x = c * (1 - std::fabs(std::fmod(hp, 2.0) - 1));
  double rr = 0, gg = 0, bb = 0;
  if (hp < 1) rr = c, gg = x;
  else if (hp < 2) rr = x, gg = c;
  else if (hp < 3) gg = c, bb = x;
  else if (hp < 4) gg = x, bb = c;
  else if (hp < 5) rr = x, bb = c;
  else rr = c, bb = x;
  const double m = v - c;
  r = static_cast<std::uint8_t>(std::lround((rr + m) * 255));
  g = static_cast<std::uint8_t>(std::lround((gg + m) * 255));
  b = static_cast<std::uint8_t>(std::lround((bb + m) * 255));
}

// Words of a name: "Btn_StaffHire01" -> "Btn", "Staff", "Hire", "01".
std::vector<std::string> words_of(std::string_view name) {
  std::vector<std::string> out;
  std::string cur;
  auto flush = [&] {
    if (!cur.empty()) out.push_back(cur);
    cur.clear();
  };
  for (std::size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (c == '_' || c == '-' || c == ' ' || c == '/' || c == '.') {
      flush();
      continue;
    }
    const bool upper = std::isupper(c) != 0;
    const bool digit = std::isdigit(c) != 0;
    if (!cur.empty()) {
      const unsigned char p = static_cast<unsigned char>(cur.back());
      if ((upper && std::islower(p)) || (digit != (std::isdigit(p) != 0))) flush();
    }
    cur.push_back(static_cast<char>(c));
  }
  flush();
  return out;
}

std::string short_label(std::string_view name) {
  static const char* const kNoise[] = {"btn", "button", "icon", "img", "image", "ui", "sprite", "spr", "bg", "obj", "object"};
  std::vector<std::string> words;
  for (auto& w : words_of(name)) {
    const std::string lw = lower(w);
    if (std::none_of(std::begin(kNoise), std::end(kNoise), [&](const char* n) { return lw == n; })) words.push_back(w);
  }
  if (words.empty()) return {};
  std::string label = words[0].substr(0, 8);
  if (words.size() > 1 && words[1].size() <= 3 && label.size() + words[1].size() < 10) label += " " + words[1];
  return label;
}

}  // namespace

std::uint32_t name_hash(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

Look look_for(std::string_view sprite_name) {
  Look look;
  const std::string lname = lower(sprite_name);
  const std::uint32_t h = name_hash(sprite_name);
  const double hue = (h % 360);
  for (const auto& k : kGlyphs) {
    if (has_word(lname, k.word)) {
      look.glyph = k.glyph;
      break;
    }
  }
  if (has_word(lname, "background") || lname.starts_with("bg") || has_word(lname, "_bg") || has_word(lname, "floor") ||
      has_word(lname, "wall") || has_word(lname, "room_") || has_word(lname, "title") || has_word(lname, "backdrop") ||
      has_word(lname, "overlay") || has_word(lname, "dim")) {
    look.shape = LookShape::backdrop;
    hsv(hue, 0.22, 0.93, look.r, look.g, look.b);
    look.glyph.clear();
    return look;
  }
  if (has_word(lname, "bar") || has_word(lname, "gauge") || has_word(lname, "fill") || has_word(lname, "progress") ||
      has_word(lname, "slider")) {
    look.shape = LookShape::bar;
    hsv(hue, 0.55, 0.85, look.r, look.g, look.b);
    look.glyph.clear();
    return look;
  }
  if (has_word(lname, "panel") || has_word(lname, "popup") || has_word(lname, "frame") || has_word(lname, "window") ||
      has_word(lname, "board") || has_word(lname, "box")) {
    look.shape = LookShape::panel;
    hsv(hue, 0.12, 0.98, look.r, look.g, look.b);
    look.glyph.clear();
    return look;
  }
  if (starts_with_any(lname, {"btn", "button"})) {
    look.shape = LookShape::pill;
    hsv(hue, 0.5, 0.9, look.r, look.g, look.b);
    if (look.glyph.empty()) look.label = short_label(sprite_name);
    return look;
  }
  if (starts_with_any(lname, {"icon", "drop", "item"}) || !look.glyph.empty()) {
    look.shape = LookShape::circle;
    hsv(hue, 0.35, 0.97, look.r, look.g, look.b);
    if (look.glyph.empty()) look.label = short_label(sprite_name).substr(0, 3);
    return look;
  }
  static constexpr LookShape kOthers[] = {LookShape::rounded_rect, LookShape::hexagon, LookShape::diamond, LookShape::circle};
  look.shape = kOthers[(h >> 9) % 4];
  hsv(hue, 0.45, 0.9, look.r, look.g, look.b);
  look.label = short_label(sprite_name);
  return look;
}

}  // namespace desktop
