/*
 * Checks, walks and builds UTF-8 byte strings. Validation, counting, decoding and repair all rest
 * on decode_at, which holds the rules for a well-formed sequence and moves the caller's offset
 * past it, so they agree on what is malformed. Writing goes through append, which encodes one code
 * point at a time. No state is kept between calls.
 */
#include "engine/text/utf8.h"

namespace engine::utf8 {

std::optional<char32_t> decode_at(std::string_view text, std::size_t& pos) {
  if (pos >= text.size()) return std::nullopt;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b0 = byte(pos);
  if (b0 < 0x80) {
    ++pos;
    return static_cast<char32_t>(b0);
  }
  std::size_t len = 0;
  char32_t cp = 0;
  // The smallest code point that needs this length; a lower result is an overlong form. For C0 80
  // the payload bits give 0, below 0x80, so it is refused.
  char32_t min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return std::nullopt;  // a continuation byte or 0xF8..0xFF where a sequence should start
  }
  // pos is below the size here, so the subtraction cannot wrap, and the check keeps the loop from
  // reading past the end.
  if (text.size() - pos < len) return std::nullopt;
  for (std::size_t i = 1; i < len; ++i) {
    const unsigned char b = byte(pos + i);
    if ((b & 0xC0) != 0x80) return std::nullopt;
    // Six payload bits per continuation byte: E2 82 AC goes 0x2, 0x82, 0x20AC.
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  pos += len;
  return cp;
}

bool valid(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Fast path for runs of ASCII.
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      ++pos;
      continue;
    }
    if (!decode_at(text, pos)) return false;
  }
  return true;
}

std::string with_replacements(std::string_view text) {
  if (valid(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() + 8);
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    if (decode_at(text, pos)) {
      out.append(text.substr(start, pos - start));
    } else {
      append(out, kReplacement);
      // A failed decode leaves pos where it was, so step over one byte or the loop would not end.
      // A cut-off E2 82 at the end therefore gives two replacement characters.
      ++pos;
    }
  }
  return out;
}

std::optional<std::size_t> code_point_count(std::string_view text) {
  std::size_t pos = 0;
  std::size_t n = 0;
  while (pos < text.size()) {
    if (!decode_at(text, pos)) return std::nullopt;
    ++n;
  }
  return n;
}

std::optional<std::vector<char32_t>> decode(std::string_view text) {
  std::vector<char32_t> out;
  // A code point takes at least one byte, so the byte count is enough room.
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const auto cp = decode_at(text, pos);
    if (!cp) return std::nullopt;
    out.push_back(*cp);
  }
  return out;
}

void append(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    // U+00E9 gives 0xC0 | 0x03 and 0x80 | 0x29, the bytes C3 A9.
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string encode(const std::vector<char32_t>& cps) {
  std::string out;
  out.reserve(cps.size());
  for (char32_t cp : cps) append(out, cp);
  return out;
}

std::string with_no_break_spaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // 0x20 does not occur inside a multi-byte sequence, so going byte by byte cannot split a
    // character.
    if (c == ' ') {
      out += kNoBreakSpaceText;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace engine::utf8
