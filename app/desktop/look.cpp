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
  // The cast to unsigned char matters: tolower is undefined for negative values, which bytes of
  // non-ASCII text can be where char is signed.
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// What a glyph stands for; it chooses the shape around the glyph.
enum class Kind { creature, person, pickup, furniture, place, ui };

// The word is written in lower case, because it is compared with lowercased words of the name.
struct Keyword {
  const char* word;
  const char* glyph;
  Kind kind;
};

// First match wins: creatures and people, then pick-ups, furniture, places and services, UI.
constexpr Keyword kGlyphs[] = {
    {"giraffe", "\U0001F992", Kind::creature},  {"bear", "\U0001F43B", Kind::creature},
    {"cricket", "\U0001F997", Kind::creature},  {"emperor", "\U0001F451", Kind::creature},
    {"hotdog", "\U0001F32D", Kind::creature},
    {"guest", "\U0001F431", Kind::creature},     {"cat", "\U0001F431", Kind::creature},
    {"kitty", "\U0001F431", Kind::creature},     {"dog", "\U0001F436", Kind::creature},
    {"staff", "\U0001F9D1", Kind::person},       {"employee", "\U0001F9D1", Kind::person},
    {"churu", "\U0001F361", Kind::pickup},       {"treat", "\U0001F361", Kind::pickup},
    {"apple", "\U0001F34E", Kind::pickup},       {"wool", "\U0001F9F6", Kind::pickup},
    {"yarn", "\U0001F9F6", Kind::pickup},        {"honor", "\U0001F3C5", Kind::pickup},
    {"medal", "\U0001F3C5", Kind::pickup},       {"trash", "\U0001F5D1", Kind::pickup},
    {"litter", "\U0001F4A9", Kind::pickup},      {"bed", "\U0001F6CF", Kind::furniture},
    {"sofa", "\U0001F6CB", Kind::furniture},     {"cushion", "\U0001F6CB", Kind::furniture},
    {"chair", "\U0001F4BA", Kind::furniture},    {"bath", "\U0001F6C1", Kind::furniture},
    {"tub", "\U0001F6C1", Kind::furniture},      {"lamp", "\U0001F4A1", Kind::furniture},
    {"light", "\U0001F4A1", Kind::furniture},    {"plant", "\U0001F33F", Kind::furniture},
    {"door", "\U0001F6AA", Kind::furniture},     {"pc", "\U0001F4BB", Kind::furniture},
    {"computer", "\U0001F4BB", Kind::furniture}, {"mirror", "\U0001F5BC", Kind::furniture},
    {"dryer", "\U0001F4A8", Kind::furniture},    {"massage", "\U0001F486", Kind::place},
    {"shampoo", "\U0001F9F4", Kind::place},      {"perm", "\U0001F300", Kind::place},
    {"wig", "\U0001F452", Kind::place},          {"hair", "\U0001F487", Kind::place},
    {"scissor", "\u2702", Kind::place},          {"rest", "\U0001F4A4", Kind::place},
    {"pool", "\U0001F30A", Kind::place},         {"water", "\U0001F30A", Kind::place},
    {"pond", "\U0001F41F", Kind::place},         {"fish", "\U0001F41F", Kind::place},
    {"palm", "\U0001F334", Kind::place},         {"parasol", "\u26F1", Kind::place},
    {"train", "\U0001F682", Kind::place},        {"ufo", "\U0001F6F8", Kind::place},
    {"swatter", "\U0001FAB0", Kind::place},
    {"business", "\U0001F4BC", Kind::place},     {"heart", "\u2764", Kind::ui},
    {"star", "\u2B50", Kind::ui},                {"gem", "\U0001F48E", Kind::ui},
    {"diamond", "\U0001F48E", Kind::ui},         {"coin", "\U0001F4B0", Kind::ui},
    {"gold", "\U0001F4B0", Kind::ui},            {"lock", "\U0001F512", Kind::ui},
    {"time", "\u23F0", Kind::ui},                {"clock", "\u23F0", Kind::ui},
    {"timer", "\u23F0", Kind::ui},               {"ad", "\U0001F4FA", Kind::ui},
    {"video", "\U0001F4FA", Kind::ui},           {"option", "\u2699", Kind::ui},
    {"setting", "\u2699", Kind::ui},             {"store", "\U0001F3EA", Kind::ui},
    {"shop", "\U0001F3EA", Kind::ui},            {"quest", "\U0001F4DC", Kind::ui},
    {"hand", "\U0001F446", Kind::ui},           {"guide", "\u2B07", Kind::ui},  // after "quest": "Quest_Guide" stays a scroll
    {"dictionary", "\U0001F4D6", Kind::ui},      {"book", "\U0001F4D6", Kind::ui},
    {"report", "\U0001F4CA", Kind::ui},          {"bgm", "\U0001F3B5", Kind::ui},
    {"music", "\U0001F3B5", Kind::ui},           {"sfx", "\U0001F50A", Kind::ui},
    {"sound", "\U0001F50A", Kind::ui},           {"gift", "\U0001F381", Kind::ui},
    {"mail", "\u2709", Kind::ui},                {"night", "\U0001F319", Kind::ui},
    {"moon", "\U0001F319", Kind::ui},            {"sun", "\u2600", Kind::ui},
    {"boost", "\u26A1", Kind::ui},               {"notice", "\u2757", Kind::ui},
    {"cloud", "\u2601", Kind::ui},               {"share", "\U0001F4E4", Kind::ui},
    {"check", "\u2714", Kind::ui},               {"close", "\u2716", Kind::ui},
    {"exit", "\u2716", Kind::ui},
};

// Finds the text anywhere, inside longer words too: "sidebar" has "bar". The glyph lookup is
// stricter and compares whole words.
bool has_word(const std::string& lname, std::string_view word) { return lname.find(word) != std::string::npos; }

bool starts_with_any(const std::string& lname, std::initializer_list<std::string_view> prefixes) {
  return std::any_of(prefixes.begin(), prefixes.end(), [&](std::string_view p) { return lname.starts_with(p); });
}

// Expects h to be zero or more, and s and v within 0 to 1. The hue picks one of six 60-degree
// sectors; c is the spread between the strongest and weakest channel, x the middle channel, and m
// lifts all three so that the strongest equals v. For h 120, s 0.2, v 1: c is 0.2, hp is 2, x is 0
// and m is 0.8, which gives 204, 255, 204.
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
    // Empty runs are dropped, so doubled or trailing separators add no empty words.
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
      // cur.back() is the previous character of the same word. A new word starts where lower case
      // turns to upper case, or between a digit and a non-digit. A run of capitals is not split,
      // so "UIButton" stays one word.
      const unsigned char p = static_cast<unsigned char>(cur.back());
      if ((upper && std::islower(p)) || (digit != (std::isdigit(p) != 0))) flush();
    }
    cur.push_back(static_cast<char>(c));
  }
  flush();
  return out;
}

// Builds a caption from the words that say something about the sprite: "Btn_Level12" gives "Level
// 12". The result is empty when the name holds nothing but filler words, as "Btn_Icon" does.
std::string short_label(std::string_view name) {
  static const char* const kNoise[] = {"btn", "button", "icon", "img", "image", "ui", "sprite", "spr", "bg", "obj", "object"};
  std::vector<std::string> words;
  for (auto& w : words_of(name)) {
    const std::string lw = lower(w);
    if (std::none_of(std::begin(kNoise), std::end(kNoise), [&](const char* n) { return lw == n; })) words.push_back(w);
  }
  if (words.empty()) return {};
  std::string label = words[0].substr(0, 8);
  // The second word is added only if it is short, which mostly suits numbers. "Btn_StaffHire01"
  // stays "Staff", as "Hire" has four characters. With the space, a label has at most ten
  // characters.
  if (words.size() > 1 && words[1].size() <= 3 && label.size() + words[1].size() < 10) label += " " + words[1];
  return label;
}

}  // namespace

// This is 32-bit FNV-1a; the multiplication is meant to wrap. Letter case counts, and changing the
// function would recolour the sprites and reshuffle the shapes chosen at the end of look_for().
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
  // Glyphs go by whole words of the name ("Btn_Start" is no star), plurals included.
  std::vector<std::string> words;
  // The original name is split and the words lowercased afterwards, since the split needs the
  // capitals that lname has lost.
  for (const auto& w : words_of(sprite_name)) words.push_back(lower(w));
  Kind kind = Kind::ui;
  // Table order decides, not the order of words in the name: "Bed_Cat" gets the cat glyph because
  // "cat" is listed before "bed".
  for (const auto& k : kGlyphs) {
    const std::string kw = k.word;
    if (std::any_of(words.begin(), words.end(), [&](const std::string& w) { return w == kw || w == kw + "s" || w == kw + "es"; })) {
      look.glyph = k.glyph;
      kind = k.kind;
      break;
    }
  }
  // These shape tests run from the broadest surface to the smallest, and their order settles names
  // that fit several: "Panel_BG" becomes a backdrop although it also contains "panel".
  if (has_word(lname, "background") || lname.starts_with("bg") || has_word(lname, "_bg") || has_word(lname, "floor") ||
      has_word(lname, "wall") || has_word(lname, "room_") || has_word(lname, "title") || has_word(lname, "backdrop") ||
      has_word(lname, "overlay") || has_word(lname, "dim")) {
    look.shape = LookShape::backdrop;
    hsv(hue, 0.22, 0.93, look.r, look.g, look.b);
    // A glyph may already have been found from another word, as in "Pool_Floor"; backdrops, bars
    // and panels drop it and carry no label either.
    look.glyph.clear();
    return look;
  }
  // Tested before the panels, so "Progress_Frame" is a bar.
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
  // Only the start of the name counts here. "Btn_Shop" shows its glyph, while "Btn_Start" has none
  // and is labelled "Start".
  if (starts_with_any(lname, {"btn", "button"})) {
    look.shape = LookShape::pill;
    hsv(hue, 0.5, 0.9, look.r, look.g, look.b);
    if (look.glyph.empty()) look.label = short_label(sprite_name);
    return look;
  }
  // Names starting with "icon", "drop" or "item" are held back for the next test, which makes them
  // circles whatever their kind: "Bed_01" is a rounded rectangle, "Icon_Bed" a circle.
  if (!look.glyph.empty() && !starts_with_any(lname, {"icon", "drop", "item"})) {
    // Creatures and pick-ups are round, people six-sided, furniture and places square-ish.
    look.shape = kind == Kind::person                              ? LookShape::hexagon
                 : kind == Kind::furniture || kind == Kind::place ? LookShape::rounded_rect
                                                                  : LookShape::circle;
    hsv(hue, 0.35, 0.97, look.r, look.g, look.b);
    return look;
  }
  if (starts_with_any(lname, {"icon", "drop", "item"}) || !look.glyph.empty()) {
    look.shape = LookShape::circle;
    hsv(hue, 0.35, 0.97, look.r, look.g, look.b);
    // Three characters at most: "Icon_Map02" first gives "Map 02" and is then cut to "Map".
    if (look.glyph.empty()) look.label = short_label(sprite_name).substr(0, 3);
    return look;
  }
  static constexpr LookShape kOthers[] = {LookShape::rounded_rect, LookShape::hexagon, LookShape::diamond, LookShape::circle};
  // Dropping the low nine bits lets names with the same hue still differ in shape. A hash of 5000
  // has hue 320, and 5000 >> 9 is 9, which modulo 4 picks entry 1, the hexagon.
  look.shape = kOthers[(h >> 9) % 4];
  hsv(hue, 0.45, 0.9, look.r, look.g, look.b);
  look.label = short_label(sprite_name);
  return look;
}

}  // namespace desktop
