/*
 * Splits label text into runs of plain text and icons, each carrying the colour in force where it
 * stands. parse_rich_text() walks the text and asks read_tag() at each '<'; a recognised tag ends
 * the text gathered so far, and anything else stays in it as ordinary characters.
 * strip_rich_text() uses the same parser, so both agree on what counts as a tag.
 */
#include "engine/ui/rich_text.h"

#include <charconv>

namespace engine {

namespace {

struct Tag {
  enum class Kind { none, sprite_name, sprite_index, color_open, color_close } kind = Kind::none;
  std::string name;
  int index = -1;
  Color color;
  std::size_t length = 0;
};

// Reads the tag starting at text[0] == '<'.
Tag read_tag(std::string_view text) {
  Tag t;
  const auto close = text.find('>');
  if (close == std::string_view::npos) return t;
  const std::string_view body = text.substr(1, close - 1);
  t.length = close + 1;
  constexpr std::string_view kSpriteName = "sprite name=";
  constexpr std::string_view kSpriteIndex = "sprite=";
  constexpr std::string_view kColor = "color=";
  if (body.starts_with(kSpriteName)) {
    std::string_view v = body.substr(kSpriteName.size());
    // Quotes are optional but must come as a pair; one left over makes the next check reject the
    // tag.
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (v.empty() || v.find('"') != std::string_view::npos) return t;
    t.kind = Tag::Kind::sprite_name;
    t.name = std::string(v);
  } else if (body.starts_with(kSpriteIndex)) {
    const std::string_view v = body.substr(kSpriteIndex.size());
    int n = -1;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The number must fill the whole value: "12" is accepted, while "12a", "-1", an empty value or
    // one too large for an int is not.
    if (ec != std::errc() || p != v.data() + v.size() || n < 0) return t;
    t.kind = Tag::Kind::sprite_index;
    t.index = n;
  } else if (body.starts_with(kColor)) {
    std::string_view v = body.substr(kColor.size());
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    auto c = parse_hex_color(v);
    if (!c || v.empty() || v.front() != '#') return t;
    t.kind = Tag::Kind::color_open;
    t.color = *c;
  } else if (body == "/color") {
    t.kind = Tag::Kind::color_close;
  }
  return t;
}

}  // namespace

std::vector<RichRun> parse_rich_text(std::string_view text) {
  std::vector<RichRun> runs;
  std::vector<Color> colors;
  std::string pending;
  auto flush = [&] {
    if (pending.empty()) return;
    RichRun r;
    r.text = std::move(pending);
    // A moved-from string has unspecified contents, so it is cleared before reuse.
    pending.clear();
    if (!colors.empty()) {
      r.colored = true;
      r.color = colors.back();
    }
    runs.push_back(std::move(r));
  };
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      const Tag t = read_tag(text.substr(i));
      if (t.kind != Tag::Kind::none) {
        // Flushing before the tag takes effect gives the earlier text the colour that applied to
        // it.
        flush();
        switch (t.kind) {
          case Tag::Kind::sprite_name:
          case Tag::Kind::sprite_index: {
            RichRun r;
            r.kind = RichRun::Kind::sprite;
            r.sprite_name = t.name;
            r.sprite_index = t.index;
            if (!colors.empty()) {
              r.colored = true;
              r.color = colors.back();
            }
            runs.push_back(std::move(r));
            break;
          }
          case Tag::Kind::color_open: colors.push_back(t.color); break;
          case Tag::Kind::color_close:
            // A closing tag with no open colour is dropped from the text and changes nothing else.
            if (!colors.empty()) colors.pop_back();
            break;
          case Tag::Kind::none: break;
        }
        i += t.length;
        continue;
      }
    }
    // Only one character is taken after a failed tag, so a real one further on is still found:
    // "a<b<sprite=3>" gives the text "a<b" and then icon 3.
    pending += text[i++];
  }
  flush();
  return runs;
}

std::string strip_rich_text(std::string_view text) {
  std::string out;
  for (const auto& r : parse_rich_text(text))
    if (r.kind == RichRun::Kind::text) out += r.text;
  return out;
}

}  // namespace engine
