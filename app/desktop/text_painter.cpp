/*
 * Turns a label into atoms, breaks them into lines, places them in a box and draws them with SDL.
 * Text goes through atoms_of, which picks a font per character and marks where a line may end,
 * then through layout, which measures, wraps and aligns. draw, measure and lines all start from
 * that same layout, so what is measured matches what is drawn. Only draw touches the texture
 * cache, whose entries are stamped with the current frame number; end_frame has to run once a
 * frame, since both ways of dropping old entries compare against that number.
 */
#include "desktop/text_painter.h"

#include <algorithm>
#include <cmath>

#include "desktop/sprite_textures.h"

namespace desktop {

namespace {

// Decodes one UTF-8 code point at s[i]; advances i. Bad bytes read as U+FFFD.
char32_t next_code_point(const std::string& s, std::size_t& i) {
  // Needs i < s.size(). Each path moves i forward by at least one byte, so the loops that call
  // this end on any input. A stray continuation byte or a sequence cut off by the end of the
  // string gives length 0 or too long and costs one byte.
  const unsigned char c = static_cast<unsigned char>(s[i]);
  int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + len > s.size()) {
    ++i;
    return 0xFFFD;
  }
  // The lead byte gives its low bits and each following byte six more: C3 A9 starts as 3, then (3
  // << 6) | 0x29 = 0xE9.
  char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
  for (int k = 1; k < len; ++k) {
    const unsigned char cc = static_cast<unsigned char>(s[i + k]);
    // Only the lead byte is skipped here, so the byte that broke the sequence is read again as a
    // possible start of its own.
    if ((cc >> 6) != 2) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  i += len;
  return cp;
}

// Hangul, kana, CJK ideographs and the full-width forms. atoms_of makes each one an atom of its
// own with a possible line end on either side.
bool is_wide(char32_t cp) {
  return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

// Marks drawn on the character before them (accents, Thai vowels and tones, kana voicing).
bool is_combining(char32_t cp) {
  return (cp >= 0x0300 && cp <= 0x036F) || cp == 0x0E31 || (cp >= 0x0E34 && cp <= 0x0E3A) ||
         (cp >= 0x0E47 && cp <= 0x0E4E) || (cp >= 0x1AB0 && cp <= 0x1AFF) || (cp >= 0x20D0 && cp <= 0x20FF) ||
         cp == 0x3099 || cp == 0x309A;
}

// Thai vowels written after their consonant (sara a, aa, am, lakkhangyao): a line never starts
// with one.
bool is_thai_following_vowel(char32_t cp) { return cp == 0x0E30 || cp == 0x0E32 || cp == 0x0E33 || cp == 0x0E45; }
// Thai vowels written before their consonant (sara e to sara ai maimalai): a line never ends
// with one.
bool is_thai_leading_vowel(char32_t cp) { return cp >= 0x0E40 && cp <= 0x0E44; }

// The text cut into its characters, each with the marks that sit on it (and a Thai syllable's
// vowels written before or after its consonant).
std::vector<std::string> clusters_of(const std::string& text) {
  std::vector<std::string> out;
  bool glue_next = false;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t start = i;
    const char32_t cp = next_code_point(text, i);
    // The sequence U+0E40, U+0E01, U+0E32 comes out as one cluster: the leading vowel sets
    // glue_next for the consonant, and the last vowel joins by itself. A mark at the very start
    // has nothing to join and opens a cluster.
    const bool joins = is_combining(cp) || is_thai_following_vowel(cp) || glue_next;
    if (joins && !out.empty()) {
      out.back() += text.substr(start, i - start);
    } else {
      out.push_back(text.substr(start, i - start));
    }
    glue_next = is_thai_leading_vowel(cp);
  }
  return out;
}

// The text cut after each no-break space ("a\u00A0cat" -> "a\u00A0", "cat").
std::vector<std::string> no_break_words_of(const std::string& text) {
  static const std::string kNbsp = "\xC2\xA0";
  std::vector<std::string> out;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t at = text.find(kNbsp, from);
    // The no-break space stays at the end of the word before it, so the pieces put together give
    // the text back unchanged.
    const std::size_t end = at == std::string::npos ? text.size() : at + kNbsp.size();
    out.push_back(text.substr(from, end - from));
    from = end;
  }
  return out;
}

bool is_emoji(char32_t cp) { return (cp >= 0x1F300 && cp <= 0x1FAFF) || (cp >= 0x2600 && cp <= 0x27BF); }

}  // namespace

// Characters are gathered into runs as long as font, colour and composing state stay the same and
// no line may end between them. Spaces and wide characters stand alone; icons and emoji are
// squares with side line_h and a null font, which the later steps use to tell them from text.
std::vector<TextPainter::Atom> TextPainter::atoms_of(const std::vector<TextPiece>& pieces, FontChain& chain,
                                                     int line_h) {
  std::vector<Atom> atoms;
  for (const auto& piece : pieces) {
    if (!piece.sprite.empty()) {
      Atom a;
      a.sprite = piece.sprite;
      a.color = piece.color;
      a.w = line_h;
      a.break_after = true;
      atoms.push_back(a);
      continue;
    }
    std::size_t i = 0;
    while (i < piece.text.size()) {
      const std::size_t start = i;
      const char32_t cp = next_code_point(piece.text, i);
      const std::string ch = piece.text.substr(start, i - start);
      if (cp == U'\n') {
        Atom a;
        a.newline = true;
        a.color = piece.color;
        atoms.push_back(a);
        continue;
      }
      // Dropping the joiner means a joined emoji sequence comes out as its separate emoji, side by
      // side.
      if (cp == 0xFE0F || cp == 0x200D) continue;  // emoji presentation marks
      TTF_Font* font = chain.font_for(cp);
      // From U+1F300 up the emoji font is preferred even when a text font has the character. The
      // older symbols, such as U+2665, go to it only when no text font in the chain covers them.
      if (is_emoji(cp) && (!font || cp >= 0x1F300) && fonts_.emoji() &&
          TTF_GlyphIsProvided32(fonts_.emoji(), static_cast<Uint32>(cp))) {
        Atom a;
        a.emoji = ch;
        a.color = piece.color;
        a.w = line_h;
        a.break_after = true;
        atoms.push_back(a);
        continue;
      }
      if (!font) font = chain.front();
      const bool space = cp == U' ' || cp == 0x3000;
      const bool wide = is_wide(cp);
      // This points into atoms, so the break mark below must be set through it before push_back,
      // which may move the elements.
      Atom* last = atoms.empty() ? nullptr : &atoms.back();
      // An atom with break_after set is closed. In "ab" followed by an ideograph and "c", the
      // ideograph closes "ab" and then itself, which leaves three atoms and two places to break.
      const bool joins = last && last->font == font && last->color == piece.color && !last->break_after &&
                         !last->newline && last->space == space && !wide && last->composing == piece.composing;
      if (joins) {
        last->text += ch;
      } else {
        Atom a;
        a.text = ch;
        a.font = font;
        a.color = piece.color;
        a.space = space;
        a.composing = piece.composing;
        // A word may end before a space or a wide character.
        if (last && (space || wide) && !last->newline) last->break_after = true;
        atoms.push_back(a);
      }
      if (space || wide) atoms.back().break_after = true;
    }
  }
  // Widths are taken once the runs are complete, because kerning can make a run's width differ
  // from the sum of its characters.
  for (auto& a : atoms) {
    if (a.font) {
      int w = 0, h = 0;
      TTF_SizeUTF8(a.font, a.text.c_str(), &w, &h);
      a.w = w;
    }
  }
  return atoms;
}

// Works in window pixels. The placed entries point into the atoms of the same Layout: moving the
// result keeps them valid, but a copy would still point at the source's atoms, and atoms must not
// grow or shrink once placing has begun.
TextPainter::Layout TextPainter::layout(const DrawLabel& label, const Rect& box, double font_px) {
  Layout out;
  auto chain = fonts_.chain(label.font, label.language, static_cast<int>(std::lround(font_px)));
  // With no font there is no line height, so the result stays empty and draw, measure and lines
  // have nothing to show.
  if (chain.empty()) return out;
  out.line_h = TTF_FontLineSkip(chain.front());
  out.ascent = TTF_FontAscent(chain.front());
  std::vector<TextPiece> pieces =
      label.pieces.empty() ? parse_rich_text(label.text, label.color, label.sprite_set, label.rich) : label.pieces;
  if (!label.composition.empty())
    pieces.push_back(TextPiece{.text = label.composition, .color = label.color, .composing = true});
  // Icons and emoji take nine tenths of the line, rounded down: a 25 px line gives 22 px squares.
  out.atoms = atoms_of(pieces, chain, static_cast<int>(out.line_h * 0.9));
  // A run wider than the box is broken where it may be: no-break spaces keep a sentence together
  // only while it fits, so such a run breaks after them first; only a single word wider than the
  // box is broken between its characters, so wrapped text never runs out of its box.
  if (label.wrap && box.w > 0) {
    std::vector<Atom> split;
    // Copies the run's font, colour and flags for a part of it and measures that part anew.
    auto piece = [&](const Atom& from, std::string text, bool break_after) {
      Atom c = from;
      c.text = std::move(text);
      int w = 0, h = 0;
      TTF_SizeUTF8(c.font, c.text.c_str(), &w, &h);
      c.w = w;
      c.break_after = break_after;
      return c;
    };
    for (auto& a : out.atoms) {
      // Icons, emoji and forced line ends have no font and pass through whole, as does a single
      // byte, which cannot be cut.
      if (!a.font || a.w <= box.w || a.text.size() < 2) {
        split.push_back(std::move(a));
        continue;
      }
      const auto words = no_break_words_of(a.text);
      for (std::size_t wi = 0; wi < words.size(); ++wi) {
        const bool last_word = wi + 1 == words.size();
        // The last part inherits the run's own flag, so splitting adds no line end between this
        // run and the next atom.
        Atom word = piece(a, words[wi], last_word ? a.break_after : true);
        if (word.w <= box.w) {
          split.push_back(std::move(word));
          continue;
        }
        const auto chars = clusters_of(words[wi]);
        for (std::size_t ci = 0; ci < chars.size(); ++ci)
          split.push_back(piece(a, chars[ci], ci + 1 < chars.size() || word.break_after));
      }
    }
    out.atoms = std::move(split);
  }
  // Lines: indices into atoms.
  std::vector<std::pair<std::size_t, std::size_t>> lines;
  std::size_t line_start = 0;
  double x = 0;
  std::size_t last_break = std::string::npos;
  // With a box of 100 and widths 60, 5 (space) and 50, x is 65 at the third atom and 115 would not
  // fit. The last break is the space, so the first line takes atoms 0 and 1 and the second starts
  // with x = 50.
  for (std::size_t k = 0; k < out.atoms.size(); ++k) {
    const Atom& a = out.atoms[k];
    if (a.newline) {
      lines.push_back({line_start, k});
      line_start = k + 1;
      x = 0;
      last_break = std::string::npos;
      continue;
    }
    // The x > 0 test keeps an atom wider than the box on its line instead of putting an empty line
    // before it. Spaces may hang over the edge, since line_width leaves them out at the end of a
    // line.
    if (label.wrap && x + a.w > box.w && x > 0 && !a.space) {
      // Without an earlier break on this line, the cut falls right before the atom that does not
      // fit.
      const std::size_t cut = last_break != std::string::npos && last_break >= line_start ? last_break + 1 : k;
      lines.push_back({line_start, cut});
      line_start = cut;
      x = 0;
      // Atoms after the cut move down with the current one, so their widths and any break among
      // them must be counted again for the new line.
      for (std::size_t j = cut; j <= k; ++j) x += out.atoms[j].w;
      last_break = std::string::npos;
      for (std::size_t j = cut; j < k; ++j)
        if (out.atoms[j].break_after) last_break = j;
    } else {
      x += a.w;
    }
    if (a.break_after) last_break = k;
  }
  // Added even when empty, so a label without text still has one line and a place for its caret.
  lines.push_back({line_start, out.atoms.size()});

  auto line_width = [&](std::pair<std::size_t, std::size_t> l) {
    std::size_t e = l.second;
    while (e > l.first && (out.atoms[e - 1].space || out.atoms[e - 1].newline)) --e;
    double w = 0;
    for (std::size_t j = l.first; j < e; ++j) w += out.atoms[j].w;
    return w;
  };
  // Three lines of 20 in a box 100 high, set in the middle, start 20 below its top. Text taller
  // than the box sticks out equally at both ends.
  const double total_h = out.line_h * lines.size();
  double y = box.y;
  if (label.v_align == VAlign::middle) y = box.y + (box.h - total_h) / 2;
  else if (label.v_align == VAlign::bottom) y = box.y + box.h - total_h;
  double ink_l = 1e18, ink_r = -1e18;
  for (const auto& l : lines) {
    const double w = line_width(l);
    double lx = box.x;
    if (label.h_align == HAlign::center) lx = box.x + (box.w - w) / 2;
    else if (label.h_align == HAlign::right) lx = box.x + box.w - w;
    double cx = lx;
    // Set again for each line, so after the loop the caret belongs to the last one.
    out.caret_x = lx;
    out.caret_y = y;
    for (std::size_t j = l.first; j < l.second; ++j) {
      const Atom& a = out.atoms[j];
      if (a.newline) continue;
      if (!a.space) {
        ink_l = std::min(ink_l, cx);
        ink_r = std::max(ink_r, cx + a.w);
      }
      out.placed.push_back({&a, cx, y});
      cx += a.w;
    }
    out.caret_x = cx;
    y += out.line_h;
  }
  // The width runs from the first to the last visible atom, but the height is that of the full
  // lines, not of the glyphs. A label of only spaces keeps the default rectangle.
  if (ink_r > ink_l) out.ink = {ink_l, y - total_h, ink_r - ink_l, total_h};
  return out;
}

SDL_Texture* TextPainter::cached(const std::string& key, TTF_Font* font, const std::string& text, int& w, int& h) {
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    Entry e;
    if (font) {
      // Rendered in white, so that draw can tint it and one texture serves every colour of the
      // same text.
      SurfacePtr s(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
      if (s) {
        e.texture.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
        e.w = s->w;
        e.h = s->h;
      }
    }
    // An entry is stored even when rendering failed. It counts as 0 bytes, returns null, and
    // spares a new attempt on each draw while it is kept.
    cache_bytes_ += e.bytes();
    it = cache_.emplace(key, std::move(e)).first;
    // Stamped before trimming, because trim_cache passes over entries of the current frame;
    // otherwise the entry about to be returned could be erased.
    it->second.last_used = frame_;
    if (cache_bytes_ > cache_cap_) trim_cache();
  }
  it->second.last_used = frame_;
  w = it->second.w;
  h = it->second.h;
  return it->second.texture.get();
}

void TextPainter::trim_cache() {
  // Down to three quarters of the cap, so the next texts do not trim again at once.
  std::vector<std::pair<std::uint64_t, std::string>> by_age;
  for (const auto& [key, e] : cache_)
    if (e.last_used != frame_) by_age.emplace_back(e.last_used, key);
  std::sort(by_age.begin(), by_age.end());
  for (const auto& [used, key] : by_age) {
    // With a cap of 16 MiB this stops at 12 MiB or below. If the rest was all used this frame, the
    // total stays higher until a later trim or sweep.
    if (cache_bytes_ <= cache_cap_ / 4 * 3) break;
    auto it = cache_.find(key);
    cache_bytes_ -= it->second.bytes();
    cache_.erase(it);
  }
}

SDL_Texture* TextPainter::text_texture(TTF_Font* font, const std::string& text, int& w, int& h) {
  // The font counts by its address, so a cached text holds good only while that font stays open.
  return cached(std::to_string(reinterpret_cast<std::uintptr_t>(font)) + '\n' + text, font, text, w, h);
}

SDL_Texture* TextPainter::emoji_texture(const std::string& emoji, int& w, int& h) {
  return cached("emoji\n" + emoji, fonts_.emoji(), emoji, w, h);
}

Rect TextPainter::measure(const DrawLabel& label, const Rect& box_px, double font_px) {
  return layout(label, box_px, font_px).ink;
}

std::vector<std::string> TextPainter::lines(const DrawLabel& label, const Rect& box_px, double font_px) {
  const Layout lay = layout(label, box_px, font_px);
  std::vector<std::string> out;
  double y = -1e18;
  for (const auto& p : lay.placed) {
    // Atoms of one line share the same y, so a larger y means a new line. Blank lines place no
    // atoms and get no entry.
    if (out.empty() || p.y > y + 0.5) out.emplace_back();
    y = p.y;
    out.back() += p.atom->font ? p.atom->text : std::string("\xEF\xBF\xBC");
  }
  auto is_space_at = [](const std::string& t, std::size_t i) {
    return t.compare(i, 1, " ") == 0 || t.compare(i, 2, "\xC2\xA0") == 0;
  };
  for (auto& l : out) {
    while (!l.empty() && l.back() == ' ') l.pop_back();
    while (l.size() >= 2 && l.compare(l.size() - 2, 2, "\xC2\xA0") == 0) l.resize(l.size() - 2);
    std::size_t start = 0;
    while (start < l.size() && is_space_at(l, start)) start += l[start] == ' ' ? 1 : 2;
    l.erase(0, start);
  }
  return out;
}

void TextPainter::draw(const DrawLabel& label, const Rect& box, double font_px, double alpha, double seconds) {
  // The layout is worked out anew on each call; only the rendered textures are kept between
  // frames.
  const Layout lay = layout(label, box, font_px);
  const auto u8 = [](double v) { return static_cast<Uint8>(std::clamp(std::lround(v * 255), 0L, 255L)); };
  const double stroke = std::max(1.0, font_px / 16);
  auto bar = [&](double x, double y, double w, double h, const Color& c) {
    SDL_SetRenderDrawColor(renderer_, u8(c.r), u8(c.g), u8(c.b), u8(c.a * alpha));
    const SDL_FRect r{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderFillRectF(renderer_, &r);
  };
  // The caret shows half of every second, after the last character.
  if (label.caret && std::fmod(seconds, 1.0) < 0.5 && lay.line_h > 0)
    bar(lay.caret_x, lay.caret_y + lay.line_h * 0.1, stroke, lay.line_h * 0.8, label.color);
  for (const auto& p : lay.placed) {
    const Atom& a = *p.atom;
    if (a.space) continue;
    if (!a.sprite.empty() || !a.emoji.empty()) {
      const double side = a.w;
      const SDL_FRect dst{static_cast<float>(p.x), static_cast<float>(p.y + (lay.line_h - side) / 2),
                          static_cast<float>(side), static_cast<float>(side)};
      int tw = 0, th = 0;
      SDL_Texture* t = a.sprite.empty() ? emoji_texture(a.emoji, tw, th)
                                        : sprites_.get(a.sprite, static_cast<int>(side), static_cast<int>(side));
      if (!t) continue;
      // Colour and alpha modulation stay on a cached texture after drawing, so they are set before
      // each copy. White leaves icons and emoji in their own colours.
      SDL_SetTextureColorMod(t, 255, 255, 255);
      SDL_SetTextureAlphaMod(t, u8(alpha * a.color.a));
      SDL_RenderCopyF(renderer_, t, nullptr, &dst);
      continue;
    }
    int tw = 0, th = 0;
    SDL_Texture* t = text_texture(a.font, a.text, tw, th);
    if (!t) continue;
    // Text still being composed in the input method is underlined.
    if (a.composing) bar(p.x, p.y + lay.line_h - stroke * 1.5, a.w, stroke, a.color);
    // Align the atom's baseline with the line's (fallback fonts have other ascents).
    const double y = p.y + lay.ascent - TTF_FontAscent(a.font);
    const SDL_FRect dst{static_cast<float>(p.x), static_cast<float>(y), static_cast<float>(tw), static_cast<float>(th)};
    SDL_SetTextureColorMod(t, u8(a.color.r), u8(a.color.g), u8(a.color.b));
    SDL_SetTextureAlphaMod(t, u8(a.color.a * alpha));
    SDL_RenderCopyF(renderer_, t, nullptr, &dst);
  }
}

void TextPainter::end_frame() {
  ++frame_;
  // Sweeps every 60th frame. A text last used in frame 100 survives the sweep at 180, being 80
  // frames old, and goes at 240.
  if (frame_ % 60 != 0) return;
  std::erase_if(cache_, [&](const auto& kv) {
    if (frame_ - kv.second.last_used <= 120) return false;
    cache_bytes_ -= kv.second.bytes();
    return true;
  });
}

}  // namespace desktop
