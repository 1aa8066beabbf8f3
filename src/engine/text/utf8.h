#pragma once
// UTF-8 helpers. Text in the game is held as UTF-8 bytes in std::string; these helpers count,
// check and walk it without any locale.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

// The no-break space U+00A0, as a code point and as its two UTF-8 bytes.
inline constexpr char32_t kNoBreakSpace = U'\u00A0';
inline constexpr std::string_view kNoBreakSpaceText = "\xC2\xA0";
// The replacement character U+FFFD.
inline constexpr char32_t kReplacement = U'\uFFFD';

// True when text is well-formed UTF-8: no stray continuation bytes, no overlong forms,
// no surrogate halves, nothing above U+10FFFF, no sequence cut off at the end.
bool valid(std::string_view text);

// Length in bytes of the UTF-8 encoding (what a byte limit on a name counts).
inline std::size_t byte_length(std::string_view text) { return text.size(); }

// Number of code points; nullopt when text is not valid UTF-8.
std::optional<std::size_t> code_point_count(std::string_view text);

// Decodes the code point that starts at byte offset pos. On success advances pos past it.
// On malformed input returns nullopt and leaves pos unchanged.
std::optional<char32_t> decode_at(std::string_view text, std::size_t& pos);

// All code points of text; nullopt when text is not valid UTF-8.
std::optional<std::vector<char32_t>> decode(std::string_view text);

// The text with every byte that does not belong to a well-formed character replaced by U+FFFD
// (text that is valid comes back as it is): for outside text that must become UTF-8.
std::string with_replacements(std::string_view text);

// Appends the UTF-8 bytes of cp. Surrogates and values above U+10FFFF append U+FFFD.
void append(std::string& out, char32_t cp);
std::string encode(const std::vector<char32_t>& cps);

// Every ordinary space (U+0020) replaced by the no-break space, so a label never wraps there.
std::string with_no_break_spaces(std::string_view text);

}  // namespace engine::utf8

namespace engine {
// Shorthand used by the cipher and by readers of outside text.
inline bool valid_utf8(std::string_view text) { return utf8::valid(text); }
}  // namespace engine
