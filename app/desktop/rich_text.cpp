/*
 * Turns a label's tagged text into pieces in reading order, each a run of text or one sprite, with
 * its colour. parse_rich_text scans from '<' to '>' and keeps a stack of colours that the colour
 * tags push and pop; text and sprites take the colour on top.
 */
#include "desktop/rich_text.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace desktop {

namespace {

// An alpha in the value is multiplied by the base's: #ff000080 on a base alpha of 0.5 gives
// 128/255 * 0.5, about 0.25. Named colours and the forms without alpha take the base's alpha as it
// is.
std::optional<Color> parse_color(std::string v, Color base) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  for (auto& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  struct Named {
    const char* name;
    Color c;
  };
  static const Named kNamed[] = {{"red", {1, 0, 0, 1}},      {"green", {0, 0.5, 0, 1}}, {"blue", {0, 0, 1, 1}},
                                 {"white", {1, 1, 1, 1}},    {"black", {0, 0, 0, 1}},   {"yellow", {1, 0.92, 0.016, 1}},
                                 {"orange", {1, 0.5, 0, 1}}, {"purple", {0.63, 0.13, 0.94, 1}}};
  for (const auto& n : kNamed)
    if (v == n.name) return Color{n.c.r, n.c.g, n.c.b, base.a};
  if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9 && v.size() != 4)) return std::nullopt;
  std::string hex = v.substr(1);
  // Each digit of the short form is doubled: f80 becomes ff8800.
  if (hex.size() == 3) hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
  unsigned value = 0;
  auto [p, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
  // Reading stops at the first character that is no hex digit, so 12g456 is refused here rather
  // than taken as 0x12.
  if (ec != std::errc() || p != hex.data() + hex.size()) return std::nullopt;
  if (hex.size() == 6) value = (value << 8) | 0xFF;
  return Color{((value >> 24) & 255) / 255.0, ((value >> 16) & 255) / 255.0, ((value >> 8) & 255) / 255.0,
               (value & 255) / 255.0 * base.a};
}

std::string unquote(std::string v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

}  // namespace

std::vector<TextPiece> parse_rich_text(const std::string& text, Color base, const std::vector<std::string>& sprite_set,
                                       bool rich) {
  std::vector<TextPiece> out;
  std::vector<Color> colors{base};
  auto add_text = [&](std::string_view s) {
    if (s.empty()) return;
    // Text on both sides of a dropped tag joins into one run; a sprite or another colour starts a
    // new one.
    if (!out.empty() && out.back().sprite.empty() && out.back().color == colors.back()) out.back().text += s;
    else out.push_back({std::string(s), {}, colors.back()});
  };
  if (!rich) {
    add_text(text);
    return out;
  }
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t lt = text.find('<', i);
    if (lt == std::string::npos) {
      add_text(std::string_view(text).substr(i));
      break;
    }
    add_text(std::string_view(text).substr(i, lt - i));
    const std::size_t gt = text.find('>', lt);
    const std::size_t next_lt = text.find('<', lt + 1);
    // In "a < b <br>" the first '<' meets another before any '>', so it is text and the scan
    // resumes just after it.
    if (gt == std::string::npos || (next_lt != std::string::npos && next_lt < gt)) {
      add_text("<");
      i = lt + 1;
      continue;
    }
    const std::string tag = text.substr(lt + 1, gt - lt - 1);
    i = gt + 1;
    // Lower case serves only to recognise the tag; values are cut from `tag`, at the same offsets,
    // so sprite names keep their case.
    std::string lt_tag = tag;
    for (auto& c : lt_tag) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lt_tag.starts_with("color=")) {
      // An unreadable colour repeats the current one, so that its </color> does not pop an outer
      // colour.
      if (auto c = parse_color(tag.substr(6), base)) colors.push_back(*c);
      else colors.push_back(colors.back());
    } else if (lt_tag == "/color") {
      // The base colour stays at the bottom, which keeps colors.back() valid after a stray
      // </color>.
      if (colors.size() > 1) colors.pop_back();
    } else if (lt_tag == "br") {
      add_text("\n");
    } else if (lt_tag.starts_with("sprite")) {
      std::string name;
      if (const auto p = lt_tag.find("name="); p != std::string::npos) {
        std::string v = tag.substr(p + 5);
        if (const auto sp = v.find(' '); sp != std::string::npos && v.front() != '"') v = v.substr(0, sp);
        name = unquote(v);
        if (const auto q = name.find('"'); q != std::string::npos) name = name.substr(0, q);
      } else if (lt_tag.starts_with("sprite=")) {
        int n = -1;
        const std::string v = unquote(tag.substr(7));
        auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        if (ec == std::errc() && n >= 0 && static_cast<std::size_t>(n) < sprite_set.size()) name = sprite_set[n];
      }
      if (!name.empty()) out.push_back({{}, name, colors.back()});
    }
    // any other tag is dropped
  }
  return out;
}

}  // namespace desktop
